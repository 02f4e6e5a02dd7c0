// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

// Keeps the keys meant for a window that has just closed out of the one that opens after it:
// the second press of a double Enter, a key still held. The whole program is deaf to the
// keyboard until it has been quiet for the time that tells two presses apart
// (QStyleHints::keyboardInputInterval); then this goes, and deletes itself.
class Sourdine : public QObject
{
    Q_OBJECT
public:
    // Starts at once, owned by the application.
    Sourdine();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QTimer calme;
};
