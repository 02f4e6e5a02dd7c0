// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The controls of the window the tutor speaks to by name, besides the board's cells.
enum class Element {
    bulle,        // the owl's speech bubble (Label1)
    oui,
    non,
    reponse,      // the answer box
    valid,        // "valider"
    hilfe,        // "A l'aide !"
    demarrer,     // "Nouvelle division"
    dd,           // the equality: dividend = divisor x quotient + remainder
    dv,
    qt,
    rs,
    rs2,          // the inequality: remainder < divisor
    dv2,
    scoreErreurs, // the score lines (Label19, Label20)
    scoreAides,
};
