// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// KORALUME's one window.
//
// The parts, and where each lives:
//   Tfm (this file)    makes the parts below, wires them, and hands each click to a
//                      tutor handler with what it needs: the level, the column
//                      clicked, the texts typed.
//   Placement          every control, created where the layout puts it at 100 %.
//   Geometrie          the written division's places, shared with paper drawings.
//   Disposition        places every control at the zoom; Zoom picks the zoom and
//                      full screen from the keys, the wheel, a pinch, the screen.
//   Commandes          the window's commands as actions, with their keys.
//   Voix               the owl's messages read aloud, a listener of the tutor, through
//                      a Parole (speech-dispatcher); Reglages keeps the voice and zoom.
//   PlateauFenetre     the board the tutor writes on (tutor/plateau.h), shown by the
//                      controls; it also puts the keyboard focus where the tutor
//                      says the child acts next.
//   Clics, Clavier     clicks and keys on labels and digit boxes, which Qt's
//                      buttons do not need.
//   Tuteur             the exercise state and the step machine (tutor/), which
//                      tells its listeners what happens (tutor/observateur.h).
//   Bulle, Description the owl's words and what each message is (messages/).
//
// The path of one click, "À l'aide !" while the child is to type a quotient digit:
//   the button's clicked → its action, Commandes::aide (F1 triggers it too) →
//   Tfm::hilfeClick, which acts only while the button is shown → Tuteur::hilfeClick:
//   counts the help and tells every Observateur → Tuteur::quotientJuste writes the
//   digit in red through Plateau, here PlateauFenetre, onto the quotient's box →
//   Tuteur::dire(Message::combienFont): Description says the tutor now awaits an
//   answer, so PlateauFenetre puts the focus in the answer box, and the bubble (an
//   Annonce) shows the question and reads it out to screen readers; every
//   Observateur hears what the owl said.
//
// Names kept from the original layout:
//   Tfm          the window class ("form" fm)
//   FormCreate   the start-up step that wires the board and the tutor
//   Label1       the owl's speech bubble
//   Label19/20   the two score lines, errors then help requests
//   Button1      "Quitter"
//   RadioGroup1  the frame of the three levels niv1, niv2, niv3
//   hilfe        "À l'aide !"
//   Edit2Click   a click on a dividend digit, columns 2 to 5
//   EditN/LabelN the board's numbered cells (see tutor/case.h)
//   clWindow...  the colours (see tutor/couleur.h)

#include "tutor/carnet.h"
#include "tutor/enonce.h"
#include "window/disposition.h"
#include "window/echelle.h"
#include "window/plateaufenetre.h"

#include <QScrollArea>

#include <memory>
#include <vector>

class Clavier;
class Clics;
class Commandes;
class Hasard;
class Parole;
class Pause;
class Placement;
class Reglages;
class Tuteur;
class Voix;
class Zoom;

class Tfm : public QScrollArea, public Echelle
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
    // The teacher chose `niveau`, 1 to 3: it is checked, and the other level buttons are
    // disabled, saying why. Divisions posed afterwards keep it.
    void verrouillerNiveau(int niveau);
    const PlateauFenetre &plateau() const { return board; }
    const Commandes &commandes() const { return *actions; }
    // The teacher's record, which listens to the tutor; kept only in memory until given a file.
    Carnet &bilan() { return carnet; }

    // Everything drawn is this many times its size in the layout.
    qreal zoom() const override { return disposition.zoom(); }
    Voix &voix() { return *chouette; }

    // Takes the zoom kept from the last launch, and keeps from now on the child's choices: the
    // voice as it is switched, the window's zoom as the window closes.
    void retenir(Reglages &r);

protected:
    bool event(QEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    static void preparerApplication();
    void preparerFenetre();
    QWidget *creerClient();
    void FormCreate();
    void relier();
    void marquerFocus();
    void demarrerClick();
    void demanderDivision();
    void validClick();
    void hilfeClick();
    void cliqueSur(QWidget *controle);
    void Button1Click();
    void ouvrirBilan();

    PlateauFenetre board;
    Disposition disposition;
    std::unique_ptr<Placement> c; // the controls
    Commandes *actions;
    std::unique_ptr<Zoom> loupe;
    std::unique_ptr<Hasard> hasardPropre;
    Hasard *hasard;
    Pause *pause;
    Clics *clics;
    Clavier *clavier;
    Carnet carnet; // outlives the tutor, which tells it
    std::unique_ptr<Tuteur> tutor;
    std::unique_ptr<Parole> parole;
    std::unique_ptr<Voix> chouette; // listens to the tutor: goes before it
    Reglages *reglages = nullptr;
    bool accueilDit = false;
    int niveauImpose = 0;
};
