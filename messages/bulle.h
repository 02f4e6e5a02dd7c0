// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messages/message.h"

#include <QCoreApplication>
#include <QString>

// The owl's speech bubble: the words of each message, from the numbers of the
// step under way. Saying it, and what goes with saying it, is the tutor's.
class Bulle
{
    Q_DECLARE_TR_FUNCTIONS(Bulle)

public:
    // The text of `code` for the partial dividend `partiel` and the divisor `diviseur`.
    static QString texte(Message code, quint32 partiel, quint32 diviseur);

    // Whether the message tells the child of a mistake, which the score counts.
    static bool erreur(Message code);
    // Whether it asks for something new, typed or clicked, in place of what was asked.
    static bool question(Message code);

    // Texts written outside the numbered messages.
    static QString invitation();
    static QString scoreErreurs(quint32 erreurs);
    static QString scoreAides(quint32 aides);

private:
    static QString consigne(Message code, quint32 partiel, quint32 diviseur);
};
