// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The window's two families at a size in the layout's pixels: Comic Sans MS for nearly
// everything, and the sans serif the equality's signs were laid out in. Debian's free
// look-alikes stand in for them.
class Police
{
public:
    static constexpr int texteFenetre = 13; // the bubble, the buttons, the answer boxes

    // Once, before any text is laid out.
    static void substituer();
    static QFont comic(int pixels);
    static QFont sansSerif(int pixels);
};
