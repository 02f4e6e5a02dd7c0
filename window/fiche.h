// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/enonce.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// A worksheet in PDF, A4 portrait: a title, lines for the child's name and the date, the
// divisions posed in the French layout on a light Seyès ruling, with the room their rows take,
// then the answer key on pages of its own, each division worked in full as the board ends it.
class Fiche
{
    Q_DECLARE_TR_FUNCTIONS(Fiche)

public:
    static constexpr int nombreMax = 24;
    static constexpr int nombreParDefaut = 12; // drawn when the teacher does not say how many
    static constexpr int parPage = 6;

    // Writes the sheet of `divisions` (1 to nombreMax, checked) to `chemin`, whole or not at all.
    // `sousTitre` says what they are ("Niveau 2"). Empty when written, else what went wrong,
    // naming the file.
    static QString ecrire(const QString &chemin, const std::vector<Enonce> &divisions, const QString &sousTitre);
    // What a sheet of `niveau` says under its title, with `zero` for quotients holding a 0.
    static QString sousTitre(int niveau, bool zero);
    // Under the title of a sheet of the teacher's own divisions.
    static QString sousTitreDonnees();
};
