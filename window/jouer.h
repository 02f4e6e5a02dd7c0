// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// KORALUME's one window.
//
//   Tfm (this file)        owns every control, lays them out at fixed pixels,
//                          and wires each control's event to a tutor handler.
//   Plateau                the board as the tutor sees it: the 51-cell table
//                          `cases`, the named controls, the display groups.
//   Tuteur                 the exercise state and the step machine.
//   Bulle                  the owl's texts.
//
// One click, e.g. on "valider": QPushButton::clicked -> Tuteur::validClick,
// which compares `reponse` with the expected text and, through Plateau and
// the control operations, writes the answer on the board and asks, via
// Bulle::dire, the next question in `Label1`.

#include "window/plateau.h"

#include <QScrollArea>

#include <memory>

class Attente;
class Clics;
class Hasard;
class Image;
class Pause;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Tuteur;

class Tfm : public QScrollArea
{
    Q_OBJECT
public:
    // The program draws from the clock and really pauses; tests pass their own.
    explicit Tfm(Hasard *hasard = nullptr, Pause *pause = nullptr);
    ~Tfm() override;

    Tuteur &tuteur() { return *tutor; }
    const Plateau &plateau() const { return board; }

    // Client-area size the layout needs; a smaller window scrolls.
    static constexpr int largeurDessin = 881, hauteurDessin = 609;

    // Controls, under the names the board and the tests use.
    Image *Image1, *Image2, *arc1, *arc2, *arc3;
    QLabel *Label1, *egal, *fois, *plus, *inf, *oui, *non, *Label19, *Label20;
    QLineEdit *reponse, *dd, *dv, *qt, *rs, *rs2, *dv2;
    QPushButton *valid, *demarrer, *Button1, *hilfe;
    QGroupBox *RadioGroup1;
    QRadioButton *niv1, *niv2, *niv3;

private:
    void FormCreate();
    void Button1Click();
    void creerPlateau(QWidget *client);
    void relier();

    Plateau board;
    std::unique_ptr<Hasard> hasardPropre;
    Hasard *hasard;
    Pause *pause;
    Clics *clics;
    std::unique_ptr<Tuteur> tutor;
    // Board controls by table index, filled into `cases` by FormCreate.
    std::array<QWidget *, Plateau::nbCases> cellules{};
};
