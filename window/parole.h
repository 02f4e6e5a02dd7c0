// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

// A voice that reads texts aloud for the owl. It never waits on the speech server: a text is
// handed over and said while the window goes on.
class Parole : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Says `texte` in `langue`, cutting whatever is still being said. False when there is no
    // voice to say it, and empechement() tells why.
    virtual bool dire(const QString &texte, const QLocale &langue) = 0;
    virtual void taire() = 0;
    // What is missing for the voice to speak, naming what to install; empty while nothing is known
    // to be missing.
    virtual QString empechement() const = 0;

signals:
    // The voice stopped working after it had begun: the speech server went away or refused.
    void perdue();
};
