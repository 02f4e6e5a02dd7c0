// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board's colours, under the names of the original program.
enum class Couleur {
    clWindow,   // the system's box background, so a high-contrast theme is followed
    clSkyBlue,  // cells being pointed out
    clRed,      // answers the help filled in
    clBlack,    // ordinary digit text
};
