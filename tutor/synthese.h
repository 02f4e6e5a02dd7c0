// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/partie.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <vector>

// What a set of divisions comes to, for the report window, the spreadsheet and paper alike.
class Synthese
{
    Q_DECLARE_TR_FUNCTIONS(Synthese)

public:
    // "Souvent : le zéro oublié au quotient, 3 fois"; empty without a wrong answer.
    static QString souvent(const std::vector<Partie> &parties);
    // "Divisions : 3 (terminées : 2) ; erreurs : 5 ; aides : 1"
    static QString totaux(const std::vector<Partie> &parties);
    // Each wrong answer of a division, its kind of step first, one per line.
    static QStringList fautes(const Partie &p);

    // One row per division under a header row, in the language installed, UTF-8.
    static QByteArray csv(const std::vector<Partie> &parties);
};
