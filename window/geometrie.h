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
    // A product's digits stand a little right of the boxes above them.
    static constexpr int decalageEtiquette = 2;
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

    // The minus sign before each product row and the bar under it, 1 to 4.
    static constexpr int largeurMoins = 9, hauteurSigne = 29;
    static constexpr int decalageBarre = 11, descenteBarre = 7;
    static constexpr QRect moins(int ligne)
    {
        return QRect(signes[ligne - 1].gaucheMoins, hautProduit(ligne) + 4, largeurMoins, hauteurSigne);
    }
    static constexpr QRect barre(int ligne)
    {
        const Signe &s = signes[ligne - 1];
        return QRect(s.gaucheMoins + decalageBarre, hautProduit(ligne) + 4 + descenteBarre, s.largeurBarre,
                     hauteurSigne);
    }
    // How many underscores a bar's text holds, for what reads it rather than sees it.
    static constexpr int traitsBarre(int ligne) { return signes[ligne - 1].traits; }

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
    struct Signe
    {
        int gaucheMoins, largeurBarre, traits;
    };
    static constexpr Signe signes[Case::nbLignes] = {
        {530, 156, 12},
        {530, 156, 12},
        {562, 130, 10},
        {594, 91, 7},
    };
};
