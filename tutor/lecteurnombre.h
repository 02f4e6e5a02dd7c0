// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A number as a person writes it by hand or types it: spaces around it mean nothing, and
// the thousands may stand apart, as French writes them ("4 063"). Used for the child's
// answers and the teacher's divisions alike.
class LecteurNombre
{
public:
    // The text without the spaces around it and with its thousands joined: "4063" for
    // " 4 063 ". Any other text comes back as it is, less the spaces around it, for the
    // caller to find it wrong; nothing else is changed, a leading zero included.
    static QString lire(const QString &texte);

    // The space, and the no-break spaces a word processor puts between thousands.
    static bool espace(QChar c) { return c == u' ' || c == u'\u00a0' || c == u'\u202f'; }

    // The thousands of `texte` joined, each group after the first exactly three digits apart
    // by one space; any other text comes back as it is.
    static QString sansMilliers(const QString &texte);
};
