// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tableau.h"

#include "window/barre.h"
#include "window/geometrie.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The board's fonts. At 1920x1080 the zoom is about 2.25: the dividend's digits have some
// 48 pixels of ink, the bubble's capitals 32, and no control is under 54 pixels across.
constexpr int chiffre = 32, barre = 26;
constexpr int bulle = 20, bouton = 18, niveau = 16, score = 14, egalite = 15, signe = 16;

struct Nommee
{
    const char *nom;
    QRect rect;
    int police;
};

// Left of the division (its arcs start at x 536), from the arcs' top to the frame's foot: the
// bubble's picture, 267 x 320, with the text and its boxes inside, two rows of boxes under
// five lines of text; under the bubble "valider", and the voice by the owl; then the levels and
// the score. Right of the frame, under the quotient, the other buttons.
constexpr Nommee nommees[] = {
    {"Image1", {254, 40, 267, 320}, 0},
    {"Label1", {270, 57, 235, 198}, bulle},
    // The equality in the first row of boxes, the inequality and the answer in the second.
    {"dd", {270, 182, 56, 30}, egalite},
    {"egal", {326, 182, 14, 30}, signe},
    {"dv", {340, 182, 38, 30}, egalite},
    {"fois", {378, 182, 14, 30}, signe},
    {"qt", {392, 182, 56, 30}, egalite},
    {"plus", {448, 182, 14, 30}, signe},
    {"rs", {462, 182, 40, 30}, egalite},
    {"rs2", {340, 222, 40, 30}, egalite},
    {"inf", {380, 222, 14, 30}, signe},
    {"dv2", {394, 222, 40, 30}, egalite},
    {"oui", {290, 222, 70, 32}, bulle},
    {"non", {372, 222, 70, 32}, bulle},
    {"reponse", {412, 222, 90, 32}, bulle},
    {"valid", {262, 286, 110, 34}, bouton},
    // Between the bubble's tail and the owl.
    {"voix", {404, 318, 40, 40}, 0},
    {"RadioGroup1", {254, 364, 267, 100}, niveau},
    {"niv1", {276, 386, 130, 24}, niveau},
    {"niv2", {276, 410, 130, 24}, niveau},
    {"niv3", {276, 434, 130, 24}, niveau},
    {"Label19", {262, 468, 0, 0}, score},
    {"Label20", {262, 486, 0, 0}, score},
    {"demarrer", {728, 214, 153, 38}, bouton},
    {"hilfe", {728, 262, 153, 38}, bouton},
    {"Button1", {728, 420, 153, 36}, bouton},
    {"boutonBilan", {728, 466, 153, 36}, bouton},
};

} // namespace

Tableau::Place Tableau::place(const QWidget *controle, int police)
{
    const QString nom = controle->objectName();
    for (const Nommee &n : nommees)
        if (nom == QLatin1StringView(n.nom))
            return {n.rect, n.police, false, nom == u"Image1"_s ? u":/image1-tableau.png"_s : QString()};
    // A bar is drawn under its row's digits, from its font's baseline: a smaller font than
    // theirs keeps it clear of the boxes below; bold, it is as heavy as they are.
    if (dynamic_cast<const Barre *>(controle))
        return {std::nullopt, barre, true, {}};
    if (police == Geometrie::policeChiffre)
        return {std::nullopt, chiffre, true, {}};
    return {std::nullopt, police, false, {}};
}
