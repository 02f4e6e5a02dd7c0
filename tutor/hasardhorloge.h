// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tutor/hasard.h"

#include <random>

// Uniform draws from a generator seeded from the clock, so each run differs.
class HasardHorloge : public Hasard
{
public:
    HasardHorloge();
    quint32 random(quint32 n) override;

private:
    std::mt19937 generateur;
};
