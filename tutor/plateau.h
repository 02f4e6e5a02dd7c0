// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as the tutor writes on it: cells named by what they hold, the named
// controls, and the two display groups. The window implements it with its
// widgets; the tutor never reads anything back from it.

#include "messages/attendu.h"
#include "tutor/case.h"
#include "tutor/couleur.h"
#include "tutor/element.h"

#include <QString>

class Plateau
{
public:
    virtual ~Plateau() = default;

    virtual void montrer(Case c, bool montre) = 0;
    virtual void ecrire(Case c, const QString &texte) = 0;
    virtual void fond(Case c, Couleur couleur) = 0;  // a box's background
    virtual void encre(Case c, Couleur couleur) = 0; // a label's text

    virtual void montrer(Element e, bool montre) = 0;
    virtual void ecrire(Element e, const QString &texte) = 0;
    virtual void fond(Element e, Couleur couleur) = 0;
    // What the child is to do next. Told before the question that asks for it is
    // written, and before the controls it needs are shown.
    virtual void attendre(Attendu quoi) = 0;
    // The box of the equality the child is to mend, once the owl has said what is wrong.
    virtual void aCorriger(Element e) = 0;

    // The arc over the `chiffres` dividend digits from `colonne` on; no arc for 0 digits.
    virtual void arc(int colonne, int chiffres) = 0;

    // The equality panel; shown, its boxes are emptied.
    virtual void montrerEgalite(bool montre) = 0;
    // The level group with "Nouvelle division".
    virtual void montrerNiveaux(bool montre) = 0;
};
