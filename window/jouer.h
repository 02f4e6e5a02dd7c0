// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// KORALUME's one window.
//
//   Tfm (this file)    owns every control, lays them out at fixed pixels, and
//                      hands each click to a tutor handler with what it needs:
//                      the level, the column clicked, the texts typed.
//   PlateauFenetre     the board the tutor writes on, shown by these widgets.
//   Tuteur             the exercise state and the step machine.
//   Bulle              the owl's texts.
//
// Names kept from the original layout:
//   Tfm          the window class ("form" fm)
//   FormCreate   the start-up step that wires the board and the tutor
//   Label1       the owl's speech bubble
//   Label19/20   the two score lines, errors then help requests
//   Button1      "Quitter"
//   RadioGroup1  the frame of the three levels niv1, niv2, niv3
//   hilfe        "A l'aide !"
//   Edit2Click   a click on a dividend digit, columns 2 to 5
//   EditN/LabelN the board's numbered cells (see tutor/case.h)
//   clWindow...  the colours (see tutor/couleur.h)

#include "tutor/enonce.h"
#include "window/disposition.h"
#include "window/plateaufenetre.h"

#include <QScrollArea>

#include <memory>
#include <vector>

class Clavier;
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
    // Divisions set by the teacher: the first is posed at once, with its level checked, as if
    // the child had clicked "Nouvelle division"; each later click poses the next.
    void poser(const std::vector<Enonce> &serie);
    const PlateauFenetre &plateau() const { return board; }

    // Client-area size the layout needs at 100 %; a smaller window scrolls.
    static constexpr int largeurDessin = 881, hauteurDessin = 609;
    // Everything drawn is this many times its size in the layout.
    qreal zoom() const { return disposition.zoom(); }

protected:
    bool event(QEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    static void preparerApplication();
    void preparerFenetre();
    QWidget *creerClient();
    void creerBulle(QWidget *client);
    void creerProduits(QWidget *client, int premiereLigne, int derniereLigne);
    void creerArcs(QWidget *client);
    void creerSignes(QWidget *client);
    void creerOuiNon(QWidget *client);
    void creerScore(QWidget *client);
    void creerReponse(QWidget *client);
    void creerBoites(QWidget *client);
    void creerDiviseurEtQuotient(QWidget *client);
    void creerNiveaux(QWidget *client);
    void creerBoutons(QWidget *client);
    void creerEgalite(QWidget *client);
    void ordreTabulation();
    void creerRaccourcis();
    void zoomer(qreal z);
    void zoomerDUnPas(int sens);
    qreal zoomAjuste() const;
    void FormCreate();
    void relier();
    void marquerFocus();
    void demarrerClick();
    void validClick();
    void hilfeClick();
    void cliqueSur(QWidget *controle);
    void Button1Click();

    Image *Image1, *Image2;
    QLabel *Label1, *egal, *fois, *plus, *inf, *oui, *non, *Label19, *Label20;
    QLineEdit *reponse, *dd, *dv, *qt, *rs, *rs2, *dv2;
    QPushButton *valid, *demarrer, *Button1, *hilfe;
    QGroupBox *RadioGroup1;
    QRadioButton *niv1, *niv2, *niv3;

    PlateauFenetre board;
    Disposition disposition;
    // In full screen the zoom fits the layout to the screen until the user picks one; the
    // window's own zoom comes back when it leaves full screen.
    bool ajusteALEcran = false;
    qreal zoomFenetre = 1;
    qreal zoomAuPincement = 1;
    int molette = 0; // wheel angle not yet turned into a zoom step
    std::unique_ptr<Hasard> hasardPropre;
    Hasard *hasard;
    Pause *pause;
    Clics *clics;
    Clavier *clavier;
    std::unique_ptr<Tuteur> tutor;
    bool accueilDit = false;
};
