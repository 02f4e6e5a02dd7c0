// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// A division set by the teacher rather than drawn, once checked by LecteurEnonce.
struct Enonce
{
    quint32 dividende = 0;
    quint8 diviseur = 0;

    bool operator==(const Enonce &autre) const { return dividende == autre.dividende && diviseur == autre.diviseur; }
};
