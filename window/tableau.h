// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

#include <optional>

class QWidget;

// The board's arrangement, for a classroom's screen in full screen: the window's own controls
// stated a second time, in the same units, so that the zoom that fits them to the screen makes
// them readable from the back of the room. The division stands where the window has it, its
// digits larger and bolder; a taller bubble stands on its left, the owl under it; the
// buttons and the score stand under the quotient. At every screen shape the division takes
// the screen's height.
class Tableau
{
public:
    struct Place
    {
        std::optional<QRect> rect; // none: where the window has it, as the division's cells
        int police = 0;            // font size in pixels at 100 %, 0 for a control without one
        bool gras = false;
        QString dessin;            // a picture of its own, empty to keep the window's
    };
    // Where a control stands, whose font the window makes `police` pixels high at 100 %.
    static Place place(const QWidget *controle, int police);
};
