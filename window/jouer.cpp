// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/jouer.h"

#include "tutor/hasardhorloge.h"
#include "tutor/niveau.h"
#include "tutor/saisie.h"
#include "tutor/tuteur.h"
#include "window/accessible.h"
#include "window/annonce.h"
#include "window/attente.h"
#include "window/clavier.h"
#include "window/clics.h"
#include "window/commandes.h"
#include "window/dialogueposer.h"
#include "window/fenetrebilan.h"
#include "window/icone.h"
#include "window/marquefocus.h"
#include "window/parolespeechd.h"
#include "window/placement.h"
#include "window/reglages.h"
#include "window/sourdine.h"
#include "window/police.h"
#include "window/style.h"
#include "window/voix.h"
#include "window/zoom.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// The leading digit is never one to bring down: the first column takes no click.
constexpr int premiereColonneAbaissable = 2;

} // namespace

Tfm::Tfm(Hasard *hasardInjecte, Pause *pauseInjectee) : hasard(hasardInjecte), pause(pauseInjectee)
{
    preparerApplication();
    preparerFenetre();
    QWidget *client = creerClient();
    c = std::make_unique<Placement>(client, board);
    disposition.relever(client);
    setWidget(client);
    actions = new Commandes(this);
    loupe = std::make_unique<Zoom>(*this, disposition);
    clics = new Clics(this);
    clavier = new Clavier(this);
    FormCreate();
    relier();
    marquerFocus();
    // Where the child starts; on "Quitter" the first Enter would end the program.
    c->niv1->setFocus(Qt::OtherFocusReason);
}

Tfm::~Tfm() = default;

void Tfm::preparerApplication()
{
    Police::substituer();
    // The window's font is the program's: Qt's line editors first lay out their text in the
    // program's font, and a desktop font kept for that alone was one more family to load
    // before the first frame. Hints and menus keep the desktop's font, as in other programs.
    QApplication::setFont(Police::comic(Police::texteFenetre));
    for (const char *classe : {"QTipLabel", "QMenu"})
        QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont), classe);
    if (!qobject_cast<Style *>(QApplication::style()))
        QApplication::setStyle(new Style);
}

void Tfm::preparerFenetre()
{
    setObjectName(u"fm"_s);
    setWindowTitle(u"KORALUME"_s);
    setWindowIcon(Icone::charger(u"icone"_s));
    setFrameShape(QFrame::NoFrame);
    // The window itself is no stop for the keyboard: a click on the empty board
    // must not pull the focus out of the answer box.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    move(193, 118);
    resize(746, 529);
}

QWidget *Tfm::creerClient()
{
    auto *client = new QWidget;
    client->setObjectName(u"client"_s);
    client->setMinimumSize(Placement::largeurDessin, Placement::hauteurDessin);
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Window);
    client->setFont(Police::comic(Police::texteFenetre));
    return client;
}

// The board's named controls and groups, then the tutor that writes on it.
void Tfm::FormCreate()
{
    if (!hasard) {
        hasardPropre = std::make_unique<HasardHorloge>();
        hasard = hasardPropre.get();
    }
    if (!pause)
        pause = new Attente(this);
    const std::pair<Element, QWidget *> elements[] = {
        {Element::bulle, c->Label1},   {Element::oui, c->oui},     {Element::non, c->non},
        {Element::reponse, c->reponse}, {Element::valid, c->valid}, {Element::hilfe, c->hilfe},
        {Element::demarrer, c->demarrer}, {Element::dd, c->dd},   {Element::dv, c->dv},
        {Element::qt, c->qt},          {Element::rs, c->rs},       {Element::rs2, c->rs2},
        {Element::dv2, c->dv2},        {Element::scoreErreurs, c->Label19}, {Element::scoreAides, c->Label20}};
    for (const auto &[element, controle] : elements)
        board.placer(element, controle);
    board.signesEgalite = {c->egal, c->fois, c->plus, c->inf};
    board.niveaux = {c->RadioGroup1, c->niv1, c->niv2, c->niv3, c->demarrer};
    board.boutonsNiveau = {c->niv1, c->niv2, c->niv3};
    for (int colonne = premiereColonneAbaissable; colonne <= Case::nbColonnes; ++colonne)
        board.chiffres.push_back(board.cellule(Case::dividende(colonne)));
    board.placerDisposition(&disposition);
    tutor = std::make_unique<Tuteur>(board, *hasard, *pause);
    tutor->ecouter(carnet);
    parole = std::make_unique<ParoleSpeechd>();
    chouette = std::make_unique<Voix>(*tutor, *parole, actions->voix, actions->reecouter, c->voix);
}

void Tfm::relier()
{
    const std::pair<QRadioButton *, void (Tuteur::*)()> niveaux[] = {
        {c->niv1, &Tuteur::niv1Click}, {c->niv2, &Tuteur::niv2Click}, {c->niv3, &Tuteur::niv3Click}};
    for (const auto &[bouton, handler] : niveaux) {
        connect(bouton, &QRadioButton::toggled, this, [this, handler = handler](bool coche) {
            if (coche)
                (tutor.get()->*handler)();
        });
    }
    // The levels are one stop, entered on the first while none is chosen.
    clavier->groupeChoix({c->niv1, c->niv2, c->niv3});

    // A button triggers its command; a command acts only while its button is shown, for a
    // key or a screen reader's press reaches a hidden one too.
    const std::tuple<QPushButton *, QAction *, void (Tfm::*)()> boutons[] = {
        {c->demarrer, actions->nouvelle, &Tfm::demarrerClick},
        {c->hilfe, actions->aide, &Tfm::hilfeClick},
        {c->Button1, actions->quitter, &Tfm::Button1Click},
        {c->bilan, actions->bilan, &Tfm::ouvrirBilan}};
    for (const auto &[bouton, action, handler] : boutons) {
        connect(bouton, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::triggered, this, [this, bouton = bouton, handler = handler] {
            if (!bouton->isHidden())
                (this->*handler)();
        });
    }
    const auto valider = [this] {
        if (!c->valid->isHidden())
            validClick();
    };
    connect(c->valid, &QPushButton::clicked, this, valider);
    clavier->validation({c->reponse, c->dd, c->dv, c->qt, c->rs, c->rs2, c->dv2});
    connect(clavier, &Clavier::valide, this, valider);
    connect(actions->poser, &QAction::triggered, this, &Tfm::demanderDivision);
    connect(actions->zoomPlus, &QAction::triggered, this, [this] { loupe->agrandir(); });
    connect(actions->zoomMoins, &QAction::triggered, this, [this] { loupe->rapetisser(); });
    connect(actions->zoomNormal, &QAction::triggered, this, [this] { loupe->normal(); });
    connect(actions->pleinEcran, &QAction::triggered, this, [this] { loupe->basculerPleinEcran(); });

    // What takes a click also takes a screen reader's press, which clicks it.
    std::vector<QWidget *> cliquables{c->oui, c->non};
    for (int colonne = premiereColonneAbaissable; colonne <= Case::nbColonnes; ++colonne)
        cliquables.push_back(board.cellule(Case::dividende(colonne)));
    for (QWidget *w : cliquables) {
        clics->suivre(w);
        Accessible::doter(w, true);
    }
    connect(clics, &Clics::clique, this, &Tfm::cliqueSur);
    clavier->groupeTouches({c->oui, c->non});
    clavier->groupeTouches(board.chiffres);
    connect(clavier, &Clavier::presse, this, &Tfm::cliqueSur);
}

// One mark follows the focus over every control of the window, drawn by the program's style.
void Tfm::marquerFocus()
{
    new MarqueFocus(this, widget());
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *maintenant) {
        // In a zoomed window the focus is where the child acts next: it comes into view.
        if (maintenant && widget()->isAncestorOf(maintenant))
            ensureWidgetVisible(maintenant);
    });
}

void Tfm::poser(const std::vector<Enonce> &serie)
{
    if (serie.empty())
        return;
    tutor->donner(serie);
    QRadioButton *const niveaux[] = {c->niv1, c->niv2, c->niv3};
    if (niveauImpose == 0)
        niveaux[Niveau::pourDiviseur(serie.front().diviseur) - 1]->setChecked(true);
    // The focus goes to oui, where the child acts.
    demarrerClick();
}

void Tfm::verrouillerNiveau(int niveau)
{
    niveauImpose = niveau;
    QRadioButton *const niveaux[] = {c->niv1, c->niv2, c->niv3};
    for (int n = 1; n <= Niveau::nombre; ++n) {
        QRadioButton *bouton = niveaux[n - 1];
        if (n == niveau) {
            bouton->setChecked(true);
            continue;
        }
        bouton->setEnabled(false);
        bouton->setToolTip(tr("Ton enseignant a choisi le niveau %1 pour toi.").arg(niveau));
    }
}

void Tfm::demarrerClick() { tutor->demarrerClick(); }

// The teacher poses another division without leaving the program; "Annuler" leaves the
// exercise under way as it was.
void Tfm::demanderDivision()
{
    auto *dialogue = new DialoguePoser(this);
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialogue, &QDialog::accepted, this, [this, dialogue] {
        // The dialog closes on a key press, which must not answer for the child here.
        new Sourdine;
        poser({dialogue->enonce()});
    });
    dialogue->open();
}
void Tfm::hilfeClick() { tutor->hilfeClick(); }

// The tutor gets the texts typed; it never reads a box itself.
void Tfm::validClick()
{
    tutor->validClick({c->reponse->text(), c->dd->text(), c->dv->text(), c->qt->text(), c->rs->text(),
                       c->rs2->text(), c->dv2->text()});
}

void Tfm::cliqueSur(QWidget *controle)
{
    if (controle == c->oui) {
        tutor->ouiClick();
        return;
    }
    if (controle == c->non) {
        tutor->nonClick();
        return;
    }
    for (int colonne = premiereColonneAbaissable; colonne <= Case::nbColonnes; ++colonne)
        if (controle == board.cellule(Case::dividende(colonne)))
            tutor->Edit2Click(colonne);
}

void Tfm::Button1Click()
{
    tutor->laisser(Observateur::Sortie::quitter);
    close();
}

void Tfm::ouvrirBilan()
{
    FenetreBilan fenetre(carnet, zoom(), this);
    fenetre.exec();
}

void Tfm::retenir(Reglages &r)
{
    reglages = &r;
    loupe->zoomerA(r.zoom());
    connect(chouette.get(), &Voix::choisie, this, [this](bool allumee) { reglages->retenirVoix(allumee); });
}

void Tfm::closeEvent(QCloseEvent *e)
{
    if (reglages)
        reglages->retenirZoom(loupe->facteurFenetre());
    tutor->laisser(Observateur::Sortie::fermee);
    QScrollArea::closeEvent(e);
}

bool Tfm::event(QEvent *e)
{
    const bool traite = QScrollArea::event(e);
    // The greeting was written before any screen reader could hear it: it is said once the
    // window is there, as each later message is.
    if (e->type() == QEvent::WindowActivate && !accueilDit) {
        accueilDit = true;
        QAccessibleEvent montre(c->Label1, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&montre);
    }
    return traite;
}

void Tfm::changeEvent(QEvent *e)
{
    QScrollArea::changeEvent(e);
    if (loupe && e->type() == QEvent::WindowStateChange)
        loupe->etatChange();
}

void Tfm::resizeEvent(QResizeEvent *e)
{
    QScrollArea::resizeEvent(e);
    if (loupe)
        loupe->redimensionne();
}

void Tfm::wheelEvent(QWheelEvent *e)
{
    if (!loupe->molette(e))
        QScrollArea::wheelEvent(e);
}

bool Tfm::viewportEvent(QEvent *e)
{
    // Setting the application's style sends events here before the zoom exists.
    if (!loupe)
        return QScrollArea::viewportEvent(e);
    if (loupe->geste(e))
        return true;
    // Scroll bars that come or go in full screen move the middle the layout is centred on.
    if (e->type() == QEvent::Resize && isFullScreen()) {
        const bool traite = QScrollArea::viewportEvent(e);
        loupe->redimensionne();
        return traite;
    }
    return QScrollArea::viewportEvent(e);
}
