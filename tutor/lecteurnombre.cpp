// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tutor/lecteurnombre.h"

#include <algorithm>

QString LecteurNombre::lire(const QString &texte) { return sansMilliers(texte.trimmed()); }

QString LecteurNombre::sansMilliers(const QString &texte)
{
    if (std::none_of(texte.begin(), texte.end(), espace))
        return texte;
    QString n;
    qsizetype groupe = 0, groupes = 0;
    for (qsizetype i = 0; i <= texte.size(); ++i) {
        if (i == texte.size() || espace(texte[i])) {
            // The first group has one to three digits, each next one exactly three.
            if (groupe == 0 || groupe > 3 || (groupes > 0 && groupe != 3))
                return texte;
            ++groupes;
            groupe = 0;
        } else if (texte[i] >= u'0' && texte[i] <= u'9') {
            n += texte[i];
            ++groupe;
        } else {
            return texte;
        }
    }
    return n;
}
