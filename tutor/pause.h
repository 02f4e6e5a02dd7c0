// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

// The blocking wait while the quotient's boxes are pointed out; tests skip it.
class Pause
{
public:
    virtual ~Pause() = default;
    virtual void attendre(std::chrono::milliseconds duree) = 0;
};
