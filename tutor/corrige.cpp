// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/corrige.h"

#include "tutor/tuteur.h"

Releve Corrige::de(const Enonce &enonce)
{
    Corrige moyens;
    Releve releve;
    Tuteur tuteur(releve, moyens, moyens);
    tuteur.donner({enonce});
    tuteur.niv1Click();
    tuteur.demarrerClick();
    // The arc grows until it holds the divisor; from there the help answers every step.
    while (tuteur.etat().etape == Etape::partiel) {
        if (tuteur.etat().diviseur > tuteur.etat().partiel)
            tuteur.nonClick();
        else
            tuteur.ouiClick();
    }
    while (tuteur.etat().etape != Etape::finie)
        tuteur.hilfeClick();
    // A key is written as the teacher writes it, not as the help fills it in.
    for (const Case c : Case::toutes())
        releve.encre(c, Couleur::clBlack);
    for (const Element e : {Element::dd, Element::dv, Element::qt, Element::rs, Element::rs2, Element::dv2})
        releve.fond(e, Couleur::clWindow);
    return releve;
}
