// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tutor/hasardhorloge.h"

#include <chrono>

HasardHorloge::HasardHorloge()
    : generateur(static_cast<std::mt19937::result_type>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

quint32 HasardHorloge::random(quint32 n)
{
    // With n at 0, n - 1 would wrap round to the largest quint32.
    if (n == 0)
        return 0;
    // Both bounds are included: n = 6 draws 0 to 5.
    std::uniform_int_distribution<quint32> loi(0, n - 1);
    return loi(generateur);
}
