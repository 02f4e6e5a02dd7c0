// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/case.h"

#include <QRect>

// The written division in the French layout, in the layout's units (the board's pixels at
// 100 %): where each digit, minus sign, bar and arc stands, and the frame's two strokes. The
// board places its cells from it; whatever draws a division on paper draws from it too.
class Geometrie
{
public:
    // Columns of the dividend, 1 to 5, sit this far apart; the digits are boxes this wide.
    static constexpr int pasColonne = 32;
    static constexpr int largeurChiffre = 25;
    static constexpr int hauteurBoite = 37;     // the dividend, remainders, divisor and quotient
    static constexpr int hauteurEtiquette = 33; // the digits of a product, written without a box
    static constexpr int gaucheBoite1 = 544;
    // A product's digits stand in the columns of the boxes above them, centred alike.
    static constexpr int decalageEtiquette = 0;
    // The digits' font size, in the same units.
    static constexpr int policeChiffre = 21;

    static constexpr int gaucheBoite(int colonne) { return gaucheBoite1 + pasColonne * (colonne - 1); }
    // The top of the dividend's row (0) and of each remainder row (1 to 4).
    static constexpr int hautBoites(int ligne) { return hautDividende + pasLigne * ligne; }
    // The top of each product row, 1 to 4, between the rows of boxes.
    static constexpr int hautProduit(int ligne) { return hautDividende + pasLigne * ligne - pasLigne / 2; }

    static constexpr QRect dividende(int colonne)
    {
        return QRect(gaucheBoite(colonne), hautBoites(0), largeurChiffre, hauteurBoite);
    }
    static constexpr QRect reste(int ligne, int colonne)
    {
        return QRect(gaucheBoite(colonne), hautBoites(ligne), largeurChiffre, hauteurBoite);
    }
    static constexpr QRect produit(int ligne, int colonne)
    {
        return QRect(gaucheBoite(colonne) + decalageEtiquette, hautProduit(ligne), largeurChiffre, hauteurEtiquette);
    }

    // Right of the frame's vertical stroke: the divisor's tens and units (1, 2) and the
    // quotient's digits (1 to 5), in columns of their own.
    static constexpr int gaucheDiviseur = 728, hautDiviseur = 64, hautQuotient = 144;
    static constexpr QRect diviseur(int rang)
    {
        return QRect(gaucheDiviseur + pasColonne * (rang - 1), hautDiviseur, largeurChiffre, hauteurBoite);
    }
    static constexpr QRect quotient(int rang)
    {
        return QRect(gaucheDiviseur + pasColonne * (rang - 1), hautQuotient, largeurChiffre, hauteurBoite);
    }

    // The minus sign just left of a product whose first digit is in `colonne`, and the bar
    // under a row from column `de` to column `a`: under those boxes, never past the dividend's.
    // Without columns, where they stand before anything is written: the whole row.
    static constexpr int largeurMoins = 9, hauteurSigne = 29;
    static constexpr int retraitMoins = 14, descenteBarre = 7;
    static constexpr QRect moins(int ligne, int colonne)
    {
        return QRect(gaucheBoite(colonne) - retraitMoins, hautProduit(ligne) + 4, largeurMoins, hauteurSigne);
    }
    static constexpr QRect barre(int ligne, int de, int a)
    {
        return QRect(gaucheBoite(de), hautProduit(ligne) + 4 + descenteBarre,
                     gaucheBoite(a) + largeurChiffre - gaucheBoite(de), hauteurSigne);
    }
    // Where a row's signs go once its product is written: the product's first and last
    // columns, and the first column of the number it is taken from, which may be a digit
    // longer. `ecrite(c)` says whether cell c holds a digit; nothing written gives zeros.
    struct Colonnes
    {
        int premiere = 0, debut = 0, derniere = 0;
    };
    template <typename Ecrite> static Colonnes colonnesSignes(int ligne, Ecrite ecrite)
    {
        Colonnes r;
        for (int colonne = Case::premiereColonneProduit(ligne); colonne <= nbColonnes; ++colonne)
            if (ecrite(Case::produit(ligne, colonne))) {
                r.premiere = r.premiere ? r.premiere : colonne;
                r.derniere = colonne;
            }
        if (r.premiere == 0)
            return r;
        r.debut = r.premiere;
        const int premiereAuDessus = ligne == 1 ? 1 : Case::premiereColonneReste(ligne - 1);
        for (int colonne = r.premiere - 1; colonne >= premiereAuDessus; --colonne)
            if (ecrite(ligne == 1 ? Case::dividende(colonne) : Case::reste(ligne - 1, colonne)))
                r.debut = colonne;
        return r;
    }
    static constexpr QRect moins(int ligne) { return moins(ligne, premiereColonne[ligne - 1]); }
    static constexpr QRect barre(int ligne) { return barre(ligne, premiereColonne[ligne - 1], nbColonnes); }
    // How many underscores a bar's text holds, for what reads it rather than sees it.
    static constexpr int traitsBarre(int ligne) { return traits[ligne - 1]; }

    // The arc over one, two or three digits of the dividend, from a column's box on.
    static constexpr int nbArcs = 3;
    static constexpr int retraitArc = 8; // an arc starts this far left of its first digit box
    static constexpr int hautArc = 40;
    static constexpr QRect arc(int colonne, int chiffres)
    {
        return QRect(gaucheBoite(colonne) - retraitArc, hautArc, largeurArc[chiffres - 1], hauteurArc);
    }

    // The frame: a vertical stroke left of the divisor, down the whole board, and a
    // horizontal one over the quotient's place; both this thick.
    static constexpr QRect cadre = QRect(712, 64, 169, 441);
    static constexpr int epaisseurCadre = 3;
    static constexpr int hautTraitQuotient = 130;

private:
    static constexpr int hautDividende = 64, pasLigne = 80;
    static constexpr int largeurArc[nbArcs] = {41, 73, 105};
    static constexpr int hauteurArc = 17;
    static constexpr int nbColonnes = Case::nbColonnes;
    // A product row's first column, as Case numbers them, and its bar's underscores.
    static constexpr int premiereColonne[Case::nbLignes] = {1, 1, 2, 3};
    static constexpr int traits[Case::nbLignes] = {12, 12, 10, 7};
};
