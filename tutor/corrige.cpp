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
    for (const Case c : Case::toutes())
        releve.encre(c, Couleur::clBlack);
    return releve;
}
