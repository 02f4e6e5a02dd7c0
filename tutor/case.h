// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cell of the board, named by what it holds. This is the one place that knows
// the layout's numbering: where each cell stands in the 51-entry cell table and
// the name of the control that shows it.

#include <QString>

#include <vector>

class Case
{
public:
    static constexpr int nbColonnes = 5;  // of the dividend, 1 on the left to 5 for the units
    static constexpr int nbLignes = 4;    // product and remainder rows under the dividend
    static constexpr int nbQuotient = 5;  // quotient digits
    static constexpr int nombre = 51;     // entries of the cell table

    enum class Nature {
        boite,     // a digit box: dividend, remainder, divisor or quotient
        etiquette, // a digit label of a product row
        signe,     // a minus sign or a bar
    };

    static Case dividende(int colonne);
    static Case reste(int ligne, int colonne);
    static Case produit(int ligne, int colonne);
    static Case quotient(int rang); // 1 for the first digit
    static Case moins(int ligne);
    static Case barre(int ligne);
    static Case diviseurDizaines();
    static Case diviseurUnites();
    // The entry of the cell table, 1 to 51.
    static Case entree(int indice);
    static std::vector<Case> toutes();

    // Rows grow shorter down the board: the leftmost column each one has.
    static int premiereColonneReste(int ligne);
    static int premiereColonneProduit(int ligne);

    int indice() const { return numero; }
    Nature nature() const;
    // The control's name in the layout: "Edit9", "Label12".
    QString nom() const;

    bool operator==(const Case &autre) const { return numero == autre.numero; }
    bool operator!=(const Case &autre) const { return numero != autre.numero; }

private:
    explicit Case(int indice);
    int numero;
};
