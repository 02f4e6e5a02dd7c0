// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <array>

// The ranges a level draws from: the smallest value and how many values follow it.
struct Niveau
{
    quint32 dividendeMin;
    quint32 dividendeNombre;
    quint32 diviseurMin;
    quint32 diviseurNombre;

    quint32 dividendeMax() const { return dividendeMin + dividendeNombre - 1; }
    quint32 diviseurMax() const { return diviseurMin + diviseurNombre - 1; }

    static const Niveau &de(quint8 niveau)
    {
        static constexpr std::array<Niveau, 3> niveaux{{
            {21, 979, 2, 8},       // 21 to 999, 2 to 9
            {100, 9900, 10, 6},    // 100 to 9999, 10 to 15
            {1000, 99000, 17, 83}, // 1000 to 99999, 17 to 99
        }};
        if (niveau < 1 || niveau > niveaux.size())
            qFatal("no level %d", int(niveau));
        return niveaux.at(niveau - 1);
    }
    static constexpr quint8 nombre = 3;

    // The level a divisor set by the teacher belongs to: the one whose range holds it, else the
    // nearest, the lower one on a tie (16 lies between levels 2 and 3).
    static quint8 pourDiviseur(quint32 diviseur)
    {
        quint8 meilleur = 1;
        quint32 ecartMin = UINT32_MAX;
        for (quint8 n = 1; n <= nombre; ++n) {
            const Niveau &nv = de(n);
            const quint32 ecart = diviseur < nv.diviseurMin   ? nv.diviseurMin - diviseur
                                  : diviseur > nv.diviseurMax() ? diviseur - nv.diviseurMax()
                                                                : 0;
            if (ecart < ecartMin) {
                ecartMin = ecart;
                meilleur = n;
            }
        }
        return meilleur;
    }
};
