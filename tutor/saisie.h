// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the child has typed when "valider" is clicked: the window reads its boxes,
// the tutor gets their texts.
struct Saisie
{
    QString reponse;
    // The equality and the inequality: dd = dv x qt + rs, rs2 < dv2.
    QString dd, dv, qt, rs, rs2, dv2;
};
