// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board as the tutor sees it: the numbered cell table, the few named
// controls it speaks to, and the two display groups. The window fills this in
// once; the tutor never needs the window class itself.

#include <array>

class QWidget;

class Plateau
{
public:
    static constexpr int nbCases = 51;
    // Ranges of the cell table.
    static constexpr int premiereBoite = 1, derniereBoite = 26;
    static constexpr int premiereEtiquette = 27, derniereEtiquette = 43;
    static constexpr int premierSigne = 44, dernierSigne = 51;
    static constexpr int diviseurDizaines = 20, diviseurUnites = 21;
    static constexpr int premierQuotient = 22, dernierQuotient = 26;
    static constexpr int nbColonnes = 5;

    // Board geometry in window pixels: columns sit 32 pixels apart.
    static constexpr int pasColonne = 32;
    static constexpr int gaucheBoite1 = 544;
    static constexpr int retraitArc = 8; // an arc starts this far left of its first digit box
    static int gaucheBoite(int colonne) { return gaucheBoite1 + pasColonne * (colonne - 1); }

    // Minus sign and bar of a product row.
    static int moins(int ligne) { return 42 + 2 * ligne; }
    static int barre(int ligne) { return 43 + 2 * ligne; }

    QWidget *operator[](int indice) const;
    void remplir(int indice, QWidget *controle);

    void montrerEgalite(bool montrer);
    void montrerNiveaux(bool montrer);

    // Named controls the tutor touches.
    QWidget *Label1 = nullptr; // the bubble
    QWidget *oui = nullptr, *non = nullptr;
    QWidget *arc1 = nullptr, *arc2 = nullptr, *arc3 = nullptr;
    QWidget *reponse = nullptr, *valid = nullptr, *hilfe = nullptr, *demarrer = nullptr;
    QWidget *dd = nullptr, *dv = nullptr, *qt = nullptr, *rs = nullptr, *rs2 = nullptr, *dv2 = nullptr;
    QWidget *egal = nullptr, *fois = nullptr, *plus = nullptr, *inf = nullptr;
    QWidget *Label19 = nullptr, *Label20 = nullptr;
    QWidget *RadioGroup1 = nullptr, *niv1 = nullptr, *niv2 = nullptr, *niv3 = nullptr;

private:
    std::array<QWidget *, nbCases> cases{};
};
