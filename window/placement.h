// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

class Annonce;
class Image;
class PlateauFenetre;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Every control of the window, created where the layout puts it at 100 %, in the order
// they are stacked: pictures and labels under every box and button. The board's cells
// are handed to the board as they are made; the named controls stay here, under the
// names of the original layout (see jouer.h).
class Placement
{
    // Its texts are the window's, under the window's name for translators.
    Q_DECLARE_TR_FUNCTIONS(Tfm)

public:
    // Size of the whole layout at 100 %; a smaller window scrolls.
    static constexpr int largeurDessin = 881, hauteurDessin = 609;

    Placement(QWidget *client, PlateauFenetre &board);

    Image *Image1, *Image2;
    Annonce *Label1, *Label19, *Label20;
    QLabel *egal, *fois, *plus, *inf, *oui, *non;
    QLineEdit *reponse, *dd, *dv, *qt, *rs, *rs2, *dv2;
    QPushButton *valid, *demarrer, *Button1, *hilfe, *bilan;
    QPushButton *voix; // the owl's voice, beside the bubble
    QGroupBox *RadioGroup1;
    QRadioButton *niv1, *niv2, *niv3;

private:
    void creerBulle();
    void creerProduits(int premiereLigne, int derniereLigne);
    void creerArcs();
    void creerSignes();
    void creerOuiNon();
    void creerScore();
    void creerReponse();
    void creerBoites();
    void creerDiviseurEtQuotient();
    void creerNiveaux();
    void creerBoutons();
    void creerEgalite();
    void ordreTabulation();

    QWidget *client;
    PlateauFenetre &board;
};
