// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tutor/case.h"
#include "tutor/etape.h"

#include <QtGlobal>

// The state of the exercise under way, all zero before the first one.
struct Exercice
{
    quint8 niveau = 0;      // 1 to 3 once chosen
    quint32 dividende = 0;
    quint8 diviseur = 0;    // 2 to 99
    quint8 nbchiffres = 0;  // digits of the dividend, 2 to 5
    quint8 sousArc = 0;     // dividend digits under the arc, 1 to 3
    quint8 nbquotient = 0;  // quotient digits, known once the arc is accepted
    quint8 restants = 0;    // quotient digits still to find, the current one included
    Etape etape = Etape::aucune;
    quint8 ligne = 0;       // board row taking the next product and remainder, 1 to 4
    quint32 partiel = 0;    // current partial dividend
    quint32 reste = 0;
    // Wide enough that a child hammering a button is never told a wrapped-around count.
    quint32 erreurs = 0;
    quint32 aides = 0;
    bool aideencours = false; // true only while the help writes an answer
    bool aideutilisee = false;
    bool enCours = false;     // posed, and neither finished nor left

    quint32 quotientPartiel() const { return partiel / diviseur; }
    quint32 produit() const { return quotientPartiel() * diviseur; }
    quint32 quotient() const { return dividende / diviseur; }
    quint32 resteFinal() const { return dividende % diviseur; }

    // The dividend is written right-aligned: its units digit is in the last column.
    int premiereColonne() const { return Case::nbColonnes + 1 - nbchiffres; }
    // The column of the current partial dividend's units digit: the last for the last quotient digit.
    int colonneEnCours() const { return Case::nbColonnes + 1 - restants; }
    // Which quotient digit is being found, 1 for the first.
    int rangQuotient() const { return nbquotient - restants + 1; }
    quint32 chiffreDividende(int colonne) const
    {
        constexpr quint32 base = 10;
        quint32 n = dividende;
        for (int c = colonne; c < Case::nbColonnes; ++c)
            n /= base;
        return n % base;
    }
};
