// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plateau.h"

#include "window/controle.h"

#include <QtGlobal>

// Keeps the table of numbered cells and switches the two display groups on and off. Cell numbers
// start at 1, so cell 51 sits in slot 50. A cell reads as null until remplir() stores its control.
QWidget *Plateau::operator[](int indice) const
{
    Q_ASSERT_X(indice >= 1 && indice <= nbCases, "Plateau", "cell index out of the board");
    return cases.at(static_cast<std::size_t>(indice - 1));
}

void Plateau::remplir(int indice, QWidget *controle)
{
    Q_ASSERT(indice >= 1 && indice <= nbCases);
    cases.at(static_cast<std::size_t>(indice - 1)) = controle;
}

void Plateau::montrerEgalite(bool montrer)
{
    QWidget *const boites[] = {dd, dv, qt, rs, dv2, rs2};
    for (QWidget *b : boites)
        controle::fond(b, Couleur::clWindow);
    for (QWidget *c : {dd, dv, qt, rs, dv2, rs2, egal, fois, plus, inf})
        controle::montrer(c, montrer);
    // Hiding leaves the typed texts in place; they are overwritten with an empty text at the next
    // showing.
    if (montrer) {
        for (QWidget *b : boites)
            controle::ecrire(b, QString());
        controle::focus(dd);
    }
}

void Plateau::montrerNiveaux(bool montrer)
{
    for (QWidget *c : {RadioGroup1, niv1, niv2, niv3, demarrer})
        controle::montrer(c, montrer);
}
