// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/tirage.h"

#include "tutor/hasard.h"
#include "tutor/niveau.h"

#include <algorithm>

bool Tirage::zeroAuQuotient(const Enonce &e)
{
    constexpr quint32 base = 10;
    for (quint32 q = e.dividende / e.diviseur; q != 0; q /= base) {
        if (q % base == 0)
            return true;
    }
    return false;
}

// Drawn again until it fits: at every level at least one division in ten has a 0 in its quotient.
Enonce Tirage::tirer(quint8 niveau, bool zero, Hasard &hasard)
{
    const Niveau &n = Niveau::de(niveau);
    Enonce e;
    do {
        e.dividende = n.dividendeMin + hasard.random(n.dividendeNombre);
        e.diviseur = static_cast<quint8>(n.diviseurMin + hasard.random(n.diviseurNombre));
    } while (zero && !zeroAuQuotient(e));
    return e;
}

std::optional<std::vector<Enonce>> Tirage::serie(quint8 niveau, bool zero, int nombre, Hasard &hasard)
{
    if (!suffit(niveau, zero, nombre))
        return std::nullopt;
    std::vector<Enonce> serie;
    while (int(serie.size()) < nombre) {
        const Enonce e = tirer(niveau, zero, hasard);
        if (std::find(serie.begin(), serie.end(), e) == serie.end())
            serie.push_back(e);
    }
    return serie;
}

// Counted until there are enough, which comes quickly at every level.
bool Tirage::suffit(quint8 niveau, bool zero, int nombre)
{
    const Niveau &n = Niveau::de(niveau);
    int trouvees = 0;
    for (quint32 diviseur = n.diviseurMin; diviseur <= n.diviseurMax(); ++diviseur) {
        for (quint32 dividende = n.dividendeMin; dividende <= n.dividendeMax(); ++dividende) {
            if (trouvees >= nombre)
                return true;
            if (!zero || zeroAuQuotient({dividende, static_cast<quint8>(diviseur)}))
                ++trouvees;
        }
    }
    return trouvees >= nombre;
}
