// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tutor waits for the child to do next. The window places the keyboard
// focus from it; the tutor itself knows nothing of focus.
enum class Attendu {
    niveau,      // a level, then "Nouvelle division"
    ouiNon,      // oui or non
    reponse,     // a number typed in the answer box
    abaissement, // a dividend digit to bring down
    egalite,     // the equality and the inequality
    rien,        // nothing: the quotient's boxes are being pointed out
};
