// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/enonce.h"
#include "tutor/hasard.h"
#include "tutor/pause.h"
#include "tutor/releve.h"

// A division worked in full by the tutor itself, as the board shows it at the end of an
// exercise: the arc, the quotient, each product with its minus sign and bar, each remainder
// with the digit brought down, the equality and the inequality. Nothing is red.
class Corrige : private Hasard, private Pause
{
public:
    // `enonce` has been checked by LecteurEnonce.
    static Releve de(const Enonce &enonce);

private:
    quint32 random(quint32) override { return 0; }
    void attendre(std::chrono::milliseconds) override {}
};
