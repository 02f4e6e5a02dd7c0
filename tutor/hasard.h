// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Source of the divisions drawn; tests put in one that draws what they need.
class Hasard
{
public:
    virtual ~Hasard() = default;
    // A whole number from 0 to n - 1, each equally likely.
    virtual quint32 random(quint32 n) = 0;
};
