// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/releve.h"

#include <QRectF>

class QPainter;

// The written division on paper, in the French layout: the dividend, the divisor behind the
// vertical stroke, the stroke over the quotient's place, and whatever the board holds under
// them (the arc, the quotient, each product with its minus sign and bar, each remainder with
// the digit brought down), each at the place Geometrie gives the board, so that paper and
// screen look alike. Below the frame, once written, the equality and the inequality.
//
// What is drawn is a Releve: Releve(enonce) for a division posed, Corrige::de(enonce) for one
// worked in full, or one a board was written into. Digits the help wrote are red. The digits
// are the board's font (Police::comic), once Police::substituer() has run, as the window and
// Fiche have it run.
class Papier
{
public:
    // What the division covers, in the layout's units: its frame down to the room `lignes`
    // rows of products and remainders need (a child's rows on a blank sheet), and the
    // equality's two lines below when `equations`.
    static QRectF emprise(int lignes, bool equations);
    // The room `releve` needs as it is written: its own rows, and the equality if written.
    static QRectF emprise(const Releve &releve);

    // Draws `releve` in `cible`, in the painter's coordinates, scaled so that emprise(lignes,
    // equations) fills it, its proportions kept, top left; the vertical stroke runs down the
    // room of `lignes` rows. Ink is black, red for what the help wrote, on whatever is under it.
    static void dessiner(QPainter &p, const QRectF &cible, const Releve &releve, int lignes, bool equations);
    // At the room `releve` needs as it is written.
    static void dessiner(QPainter &p, const QRectF &cible, const Releve &releve);

    // The equality and the inequality as written in the equality's boxes: "4063 = 10 × 406 + 3",
    // "3 < 10"; empty while not written.
    static QString egalite(const Releve &releve);
    static QString inegalite(const Releve &releve);
};
