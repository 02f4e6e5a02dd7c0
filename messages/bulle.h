// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messages/message.h"

#include <QCoreApplication>
#include <QString>

// The owl's speech bubble: the words of each message, from the numbers of the
// step under way. What each message is lives in description.h; saying it, and what
// goes with saying it, is the tutor's.
class Bulle
{
    Q_DECLARE_TR_FUNCTIONS(Bulle)

public:
    // The words of `code` for the partial dividend `partiel` and the divisor `diviseur`.
    static QString texte(Message code, quint32 partiel = 0, quint32 diviseur = 0);

    // The score lines, outside the bubble.
    static QString scoreErreurs(quint32 erreurs);
    static QString scoreAides(quint32 aides);
};
