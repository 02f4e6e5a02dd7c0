// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The division tutor: runs one exercise at a time, step by step, on the board.
// Each public handler is called by the window when its control is clicked and
// runs to completion; the only wait is the pointing-out of the quotient's boxes.

#include "messages/bulle.h"
#include "tutor/exercice.h"

#include <chrono>

class Hasard;
class Pause;
class Plateau;
class QWidget;

class Tuteur
{
public:
    Tuteur(Plateau &plateau, Hasard &hasard, Pause &pause);

    const Exercice &etat() const { return ex; }

    // Levels and the start of an exercise.
    void niv1Click();
    void niv2Click();
    void niv3Click();
    void demarrerClick();

    // First partial dividend.
    void ouiClick();
    void nonClick();

    // Digit cycle and final equality.
    void validClick();
    void Edit2Click(QWidget *sender);

    void hilfeClick();

    static constexpr std::chrono::milliseconds dureePointage{1000};

private:
    void niveauChoisi();
    void choisirNiveau(QWidget *bouton, quint8 niveau);
    void effacer();
    void tirer();
    void afficherNombres();
    void ecrireDividende(quint8 n);
    void afficherScore(bool montrer);

    void commencer();
    void allonger();
    void partielJuste();
    void pointer(int caseDividende, int caseQuotient);

    void quotientJuste();
    void produitJuste();
    void resteJuste();
    void ecrireProduit(int r, int b);
    void ecrireReste(int r, int b);
    void abaisser(int c);
    void apresAbaisser();

    void demanderEgalite();
    void egaliteJuste();

    void marquer(QWidget *boite);
    int colonneAbaissee() const;

    Plateau &plateau;
    Hasard &hasard;
    Pause &pause;
    Exercice ex;
    Bulle bulle;
};
