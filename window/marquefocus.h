// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QFocusFrame;
class QWidget;

// The ring around the control with the focus, shown once the child uses the keyboard and
// hidden while the mouse or a finger is used: to a child who points, a ring on one digit
// would read as the owl pointing there.
class MarqueFocus : public QObject
{
    Q_OBJECT
public:
    // The ring is drawn over `client`, for the controls of `fenetre`.
    MarqueFocus(QWidget *fenetre, QWidget *client);

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void suivre();

    QWidget *fenetre;
    QFocusFrame *marque;
    bool clavier = false;
};
