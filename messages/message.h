// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the owl can say. Each is described in description.h and worded in bulle.cpp.
enum class Message : int {
    assezGrand = 0,        // is the number under the arc big enough?
    combienDeFois = 1,     // how many times does the divisor go in?
    combienFont = 2,       // the product
    queResteTIl = 3,       // the remainder
    abaisser = 4,          // click the digit to bring down
    egalite = 5,           // complete the equality
    nonQuotient = 6,       // the four "Non, essaye à nouveau." repeats
    nonProduit = 7,
    nonReste = 8,
    nonAbaisser = 9,
    bravo = 10,
    plusPetit = 11,
    plusGrand = 12,
    inegaliteFausse = 13,
    resteFaux = 14,
    produitFaux = 15,      // neither factor of the equality is right
    dividendeFaux = 17,
    bienAvecAide = 18,
    voiciLaReponse = 19,
    invitation = 20,       // click "Nouvelle division", once a level is chosen
    accueil = 21,          // the greeting the window opens with
    quotientFaux = 22,     // the equality's divisor is right, its quotient is not
    diviseurFaux = 23,     // the equality's quotient is right, its divisor is not
};
