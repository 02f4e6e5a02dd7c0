// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messages/message.h"

#include <QString>

class Plateau;
struct Exercice;

// The owl's speech bubble: composes each question and remark from the
// exercise state and carries the few side effects that go with it.
class Bulle
{
public:
    Bulle(Plateau &plateau, Exercice &exercice);

    // The question of a step. Every question starts from an empty answer box.
    QString consigne(Message code);
    void dire(Message code);

    // Texts written outside the numbered messages.
    static QString invitation();
    static QString scoreErreurs(quint32 erreurs);
    static QString scoreAides(quint32 aides);

private:
    Plateau &plateau;
    Exercice &ex;
};
