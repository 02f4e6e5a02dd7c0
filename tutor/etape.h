// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// What the child is being asked for in the exercise under way.
enum class Etape : quint8 {
    aucune = 0,      // no exercise started yet
    partiel = 1,     // oui / non: do the digits under the arc contain the divisor?
    quotient = 2,    // type the next quotient digit
    produit = 3,     // type that digit times the divisor
    reste = 4,       // type what is left
    abaissement = 5, // click the dividend digit to bring down
    egalite = 6,     // complete the equality and the inequality
    finie = 7,       // the equality is right: nothing more is asked until a new division
};
