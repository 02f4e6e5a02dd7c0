// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/enonce.h"

#include <optional>
#include <vector>

class Hasard;

// The divisions drawn at a level, for the board and for a worksheet: the dividend, then the
// divisor, each uniform over the level's range (tutor/niveau.h); with `zero`, only those whose
// quotient has a 0 among its digits, the classic difficulty.
class Tirage
{
public:
    static bool zeroAuQuotient(const Enonce &e);
    static Enonce tirer(quint8 niveau, bool zero, Hasard &hasard);
    // `nombre` different divisions; none when the level has fewer than that.
    static std::optional<std::vector<Enonce>> serie(quint8 niveau, bool zero, int nombre, Hasard &hasard);
    // Whether the level holds at least `nombre` different divisions (with `zero`, of those).
    static bool suffit(quint8 niveau, bool zero, int nombre);
};
