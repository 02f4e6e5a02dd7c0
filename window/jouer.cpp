// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/jouer.h"

#include "tutor/hasardhorloge.h"
#include "tutor/niveau.h"
#include "tutor/saisie.h"
#include "tutor/tuteur.h"
#include "window/accessible.h"
#include "window/attente.h"
#include "window/barre.h"
#include "window/clavier.h"
#include "window/clics.h"
#include "window/icone.h"
#include "window/image.h"
#include "window/moins.h"
#include "window/style.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusFrame>
#include <QFontDatabase>
#include <QGestureEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QFont police(int pixels, const QString &famille = u"Comic Sans MS"_s)
{
    QFont f(famille);
    f.setPixelSize(pixels);
    return f;
}

constexpr int texteFenetre = 13, texteChiffre = 21, texteNiveau = 11, texteScore = 16, texteSigne = 19,
              texteInferieur = 21;

// Digit boxes and labels of the board.
constexpr int largeurChiffre = 25, hauteurBoite = 37, hauteurEtiquette = 33;
constexpr int gaucheEtiquette1 = 546;
constexpr int gaucheDiviseur = 728;
constexpr int hautDiviseur = 64, hautQuotient = 144;
// The leading digit is never one to bring down: the first column takes no click.
constexpr int premiereColonneAbaissable = 2;

// The zooms Ctrl and + or - step through, as in document viewers.
constexpr qreal paliers[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4};
// A wheel's notch.
constexpr int crantMolette = 120;

// Top edges of the board's rows: the dividend and remainder rows 1 to 4, product rows 1 to 4.
constexpr int hautsBoites[] = {64, 144, 224, 304, 384};
constexpr int hautsProduits[] = {104, 184, 264, 344};

// The minus sign and the bar of each product row.
struct Signe
{
    int gaucheMoins, hautMoins;
    int largeurBarre, traits;
};
constexpr int largeurMoins = 9, hauteurSigne = 29, decalageBarre = 11, descenteBarre = 7;
constexpr Signe signes[] = {
    {530, 108, 156, 12},
    {530, 188, 156, 12},
    {562, 268, 130, 10},
    {594, 348, 91, 7},
};

// Paints its whole rectangle, the window colour first, so Qt repaints only the control when
// it changes, not the bubble, text or picture under it. Boxes and buttons fill their rounded
// corners with the colour they always stand on: they look the same.
void opaque(QWidget *c)
{
    c->setBackgroundRole(QPalette::Window);
    c->setAutoFillBackground(true);
}

// Places a label made by the caller, of whatever class, like every other.
QLabel *placer(QLabel *l, const QString &nom, const QRect &place, const QFont &font)
{
    l->setObjectName(nom);
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Like every label but the bars.
    opaque(l);
    return l;
}

QLabel *etiquette(QWidget *parent, const QString &nom, const QRect &place, const QString &texte, const QFont &font)
{
    return placer(new QLabel(texte, parent), nom, place, font);
}

QLineEdit *boite(QWidget *parent, const QString &nom, const QRect &place, const QFont &font)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(nom);
    e->setGeometry(place);
    e->setFont(font);
    opaque(e);
    e->hide();
    return e;
}

// A digit box of the board: no one types in it, and it is never a tab stop, so that a
// click on it does not pull the focus out of the answer box.
QLineEdit *boiteChiffre(QWidget *parent, Case c, const QRect &place, const QString &nomAccessible)
{
    QLineEdit *e = boite(parent, c.nom(), place, police(texteChiffre));
    e->setAccessibleName(nomAccessible);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    Accessible::doter(e, false);
    return e;
}

QPushButton *bouton(QWidget *parent, const QString &nom, const QRect &place, const QString &texte)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setFont(police(texteFenetre));
    opaque(b);
    // Outside dialogs Qt clicks a focused button on Space only; Enter must work too.
    b->setAutoDefault(true);
    return b;
}

// A level button stands on the group's frame, drawn under it.
QRadioButton *niveau(QWidget *parent, const QString &nom, const QRect &place, const QString &texte,
                     const QString &aide)
{
    auto *r = new QRadioButton(texte, parent);
    r->setObjectName(nom);
    r->setGeometry(place);
    r->setFont(police(texteNiveau));
    r->setToolTip(aide);
    r->setToolTipDuration(Style::dureeBulleAide);
    return r;
}

QRect placeChiffre(int colonne, int haut, int hauteur)
{
    return QRect(PlateauFenetre::gaucheBoite(colonne), haut, largeurChiffre, hauteur);
}

// Where a board cell stands, as a screen reader says it: "reste, ligne 1, colonne 5".
QString place(const QString &quoi, int ligne, int colonne)
{
    const QString L = QString::number(ligne), C = QString::number(colonne);
    //: %1 names a cell of the board (the remainder, a product), %2 is its row and %3 its column.
    if (ligne > 0 && colonne > 0)
        return Tfm::tr("%1, ligne %2, colonne %3").arg(quoi, L, C);
    if (ligne > 0)
        return Tfm::tr("%1, ligne %2").arg(quoi, L);
    if (colonne > 0)
        return Tfm::tr("%1, colonne %2").arg(quoi, C);
    return quoi;
}

} // namespace

// The controls are created in the order they are stacked: pictures and labels
// under every box and button.
Tfm::Tfm(Hasard *hasardInjecte, Pause *pauseInjectee) : hasard(hasardInjecte), pause(pauseInjectee)
{
    preparerApplication();
    preparerFenetre();
    QWidget *client = creerClient();
    creerBulle(client);
    creerProduits(client, 1, 3);
    creerArcs(client);
    creerProduits(client, 4, 4);
    creerSignes(client);
    creerOuiNon(client);
    creerScore(client);
    creerReponse(client);
    creerBoites(client);
    creerDiviseurEtQuotient(client);
    creerNiveaux(client);
    creerBoutons(client);
    creerEgalite(client);
    ordreTabulation();
    disposition.relever(client);
    setWidget(client);
    creerRaccourcis();
    clics = new Clics(this);
    clavier = new Clavier(this);
    FormCreate();
    relier();
    marquerFocus();
    Button1->setFocus(Qt::OtherFocusReason);
}

Tfm::~Tfm() = default;

void Tfm::preparerApplication()
{
    QFont::insertSubstitution(u"Comic Sans MS"_s, u"Comic Neue"_s);
    // Liberation Sans has the advance widths the equality signs were laid out for.
    QFont::insertSubstitution(u"MS Sans Serif"_s, u"Liberation Sans"_s);
    // The window's font is the program's: Qt's line editors first lay out their text in the
    // program's font, and a desktop font kept for that alone was one more family to load
    // before the first frame. Hints and menus keep the desktop's font, as in other programs.
    QApplication::setFont(police(texteFenetre));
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
    client->setMinimumSize(largeurDessin, hauteurDessin);
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Window);
    client->setFont(police(texteFenetre));
    return client;
}

// The owl and its bubble, and the picture of the division frame.
void Tfm::creerBulle(QWidget *client)
{
    Image1 = new Image(u":/image1.png"_s, QRect(24, 32, 457, 281), client);
    Image1->setObjectName(u"Image1"_s);
    Label1 = etiquette(client, u"Label1"_s, QRect(56, 64, 329, 113),
                       tr("Bonjour ! Pour t'entraîner à faire des divisions euclidiennes, choisis un niveau de difficulté."),
                       police(texteFenetre));
    Label1->setWordWrap(true);
    Label1->setAccessibleDescription(tr("bulle de la chouette"));
    // Every message is read out as it comes, wherever the keyboard focus is.
    Label1->setProperty("annonce", true);
    Accessible::doterAnnonce(Label1);
    Image2 = new Image(u":/image2.png"_s, QRect(712, 64, 169, 441), client);
    Image2->setObjectName(u"Image2"_s);
}

void Tfm::creerProduits(QWidget *client, int premiereLigne, int derniereLigne)
{
    for (int ligne = premiereLigne; ligne <= derniereLigne; ++ligne) {
        for (int colonne = Case::premiereColonneProduit(ligne); colonne <= Case::nbColonnes; ++colonne) {
            const Case c = Case::produit(ligne, colonne);
            QLabel *l = etiquette(client, c.nom(),
                                  QRect(gaucheEtiquette1 + PlateauFenetre::pasColonne * (colonne - 1),
                                        hautsProduits[ligne - 1], largeurChiffre, hauteurEtiquette),
                                  QString(), police(texteChiffre));
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            l->setPalette(p);
            //: A row of the division where the product of the divisor and a quotient digit is written.
            const QString produit = place(tr("produit"), ligne, colonne);
            l->setAccessibleDescription(produit);
            Accessible::doterCase(l, produit);
            board.placer(c, l);
        }
    }
}

void Tfm::creerArcs(QWidget *client)
{
    constexpr int haut = PlateauFenetre::hautArc;
    const QRect places[] = {QRect(536, haut, 41, 17), QRect(536, haut, 73, 17), QRect(536, haut, 105, 17)};
    for (int chiffres = 1; chiffres <= PlateauFenetre::nbArcs; ++chiffres) {
        const QString nom = u"arc"_s + QString::number(chiffres);
        auto *arc = new Image(u":/"_s + nom + u".png"_s, places[chiffres - 1], client);
        arc->setObjectName(nom);
        arc->hide();
        board.placerArc(chiffres, arc);
    }
}

// The signs of the equality, then the minus signs and bars of the product rows.
void Tfm::creerSignes(QWidget *client)
{
    const QFont signe = police(texteSigne, u"MS Sans Serif"_s);
    egal = etiquette(client, u"egal"_s, QRect(120, 144, 11, 24), u"="_s, signe);
    fois = etiquette(client, u"fois"_s, QRect(200, 144, 10, 24), u"x"_s, signe);
    plus = etiquette(client, u"plus"_s, QRect(280, 144, 11, 24), u"+"_s, signe);
    for (QLabel *l : {egal, fois, plus})
        l->setAccessibleDescription(tr("égalité"));

    for (int ligne = 1; ligne <= Case::nbLignes; ++ligne) {
        const Signe &s = signes[ligne - 1];
        QLabel *moins = placer(new Moins(u"-"_s, s.hautMoins - hautsProduits[ligne - 1], client), Case::moins(ligne).nom(),
                               QRect(s.gaucheMoins, s.hautMoins, largeurMoins, hauteurSigne), police(texteChiffre));
        moins->setAccessibleDescription(place(tr("signe moins"), ligne, 0));
        Accessible::doterCase(moins, tr("moins"));
        moins->hide();
        board.placer(Case::moins(ligne), moins);
    }
    for (int ligne = 1; ligne <= Case::nbLignes; ++ligne) {
        const Signe &s = signes[ligne - 1];
        QLabel *barre = placer(new Barre(QString(s.traits, u'_'), client), Case::barre(ligne).nom(),
                               QRect(s.gaucheMoins + decalageBarre, s.hautMoins + descenteBarre, s.largeurBarre,
                                     hauteurSigne),
                               police(texteChiffre));
        //: The line drawn under a product, before its remainder is written.
        barre->setAccessibleDescription(place(tr("trait"), ligne, 0));
        Accessible::doterCase(barre, tr("trait"));
        // The bars are see-through so the digits of their row show under them.
        barre->setAutoFillBackground(false);
        barre->hide();
        board.placer(Case::barre(ligne), barre);
    }

    // Comic Neue draws "<" wider than the 8 pixels the sign has between its two boxes.
    QFont inferieur = police(texteInferieur);
    inferieur.setStretch(QFont::Condensed);
    inf = etiquette(client, u"inf"_s, QRect(157, 181, 8, 29), u"<"_s, inferieur);
    inf->setAccessibleDescription(tr("inégalité"));
}

void Tfm::creerOuiNon(QWidget *client)
{
    oui = etiquette(client, u"oui"_s, QRect(152, 112, 18, 18), tr("oui"), police(texteFenetre));
    non = etiquette(client, u"non"_s, QRect(232, 112, 21, 18), tr("non"), police(texteFenetre));
    for (QLabel *l : {egal, fois, plus, inf, oui, non})
        l->hide();
    for (QLabel *l : {oui, non}) {
        // The layout's boxes hold the French words; a longer word gets room for all its ink.
        if (l->fontMetrics().horizontalAdvance(l->text()) > l->width())
            l->resize(std::max(l->width(), l->fontMetrics().boundingRect(l->text()).width()), l->height());
        l->setCursor(Qt::PointingHandCursor);
        l->setAccessibleDescription(tr("réponse à la question de la bulle"));
    }
}

void Tfm::creerScore(QWidget *client)
{
    Label19 = etiquette(client, u"Label19"_s, QRect(560, 523, 0, 0), QString(), police(texteScore));
    Label20 = etiquette(client, u"Label20"_s, QRect(560, 555, 0, 0), QString(), police(texteScore));
    for (QLabel *l : {Label19, Label20}) {
        l->setProperty("ajuste", true);
        l->setProperty("annonce", true);
        l->adjustSize();
        Accessible::doterAnnonce(l);
    }
}

void Tfm::creerReponse(QWidget *client)
{
    reponse = boite(client, u"reponse"_s, QRect(288, 184, 57, 26), police(texteFenetre));
    reponse->setAccessibleName(tr("réponse"));
    valid = bouton(client, u"valid"_s, QRect(136, 264, 65, 25), tr("valider"));
    valid->setToolTip(tr("Clique ici pour valider tes réponses"));
    valid->setToolTipDuration(Style::dureeBulleAide);
    valid->hide();
}

// The dividend, then the remainder rows with the digits brought down.
void Tfm::creerBoites(QWidget *client)
{
    for (int colonne = 1; colonne <= Case::nbColonnes; ++colonne) {
        QLineEdit *e = boiteChiffre(client, Case::dividende(colonne),
                                    placeChiffre(colonne, hautsBoites[0], hauteurBoite),
                                    place(tr("dividende"), 0, colonne));
        e->setCursor(Qt::PointingHandCursor);
        board.placer(Case::dividende(colonne), e);
    }
    for (int ligne = 1; ligne <= Case::nbLignes; ++ligne) {
        for (int colonne = Case::premiereColonneReste(ligne); colonne <= Case::nbColonnes; ++colonne) {
            const Case c = Case::reste(ligne, colonne);
            board.placer(c, boiteChiffre(client, c, placeChiffre(colonne, hautsBoites[ligne], hauteurBoite),
                                         place(tr("reste"), ligne, colonne)));
        }
    }
}

// Right of the division frame, in columns of their own.
void Tfm::creerDiviseurEtQuotient(QWidget *client)
{
    const auto placeADroite = [](int rang, int haut) {
        return QRect(gaucheDiviseur + PlateauFenetre::pasColonne * (rang - 1), haut, largeurChiffre, hauteurBoite);
    };
    board.placer(Case::diviseurDizaines(), boiteChiffre(client, Case::diviseurDizaines(), placeADroite(1, hautDiviseur),
                                                        tr("diviseur, dizaines")));
    board.placer(Case::diviseurUnites(), boiteChiffre(client, Case::diviseurUnites(), placeADroite(2, hautDiviseur),
                                                      tr("diviseur, unités")));
    for (int rang = 1; rang <= Case::nbQuotient; ++rang)
        board.placer(Case::quotient(rang), boiteChiffre(client, Case::quotient(rang), placeADroite(rang, hautQuotient),
                                                        tr("quotient, chiffre %1").arg(rang)));
}

void Tfm::creerNiveaux(QWidget *client)
{
    demarrer = bouton(client, u"demarrer"_s, QRect(272, 376, 121, 33), tr("Nouvelle division"));
    QPalette p = demarrer->palette();
    p.setColor(QPalette::ButtonText, Qt::black);
    demarrer->setPalette(p);
    demarrer->hide();

    RadioGroup1 = new QGroupBox(tr("Choisis le niveau de difficulté..."), client);
    RadioGroup1->setObjectName(u"RadioGroup1"_s);
    RadioGroup1->setGeometry(32, 336, 177, 101);
    RadioGroup1->setFont(police(texteNiveau));
    niv1 = niveau(client, u"niv1"_s, QRect(80, 356, 65, 25), tr("niveau 1"),
                  tr("dividende de 21 à 999 et diviseur de 2 à 9"));
    niv2 = niveau(client, u"niv2"_s, QRect(80, 380, 73, 25), tr("niveau 2"),
                  tr("dividende de 100 à 9999 et diviseur de 10 à 15"));
    niv3 = niveau(client, u"niv3"_s, QRect(80, 404, 65, 25), tr("niveau 3"),
                  tr("dividende de 1000 à 99999 et diviseur de 17 à 99"));
}

void Tfm::creerBoutons(QWidget *client)
{
    Button1 = bouton(client, u"Button1"_s, QRect(56, 576, 129, 33), tr("Quitter"));
    hilfe = bouton(client, u"hilfe"_s, QRect(272, 436, 121, 33), tr("A l'aide !"));
    hilfe->setToolTip(tr("Clique sur ce bouton si tu es bloqué"));
    hilfe->setToolTipDuration(Style::dureeBulleAide);
    hilfe->hide();
}

void Tfm::creerEgalite(QWidget *client)
{
    dd = boite(client, u"dd"_s, QRect(56, 144, 57, 26), police(texteFenetre));
    dv = boite(client, u"dv"_s, QRect(136, 144, 57, 26), police(texteFenetre));
    qt = boite(client, u"qt"_s, QRect(216, 144, 57, 26), police(texteFenetre));
    rs = boite(client, u"rs"_s, QRect(296, 144, 57, 26), police(texteFenetre));
    rs2 = boite(client, u"rs2"_s, QRect(96, 184, 57, 26), police(texteFenetre));
    dv2 = boite(client, u"dv2"_s, QRect(168, 184, 57, 26), police(texteFenetre));
    const std::pair<QLineEdit *, QString> nomsEgalite[] = {
        {dd, tr("égalité, dividende")}, {dv, tr("égalité, diviseur")},   {qt, tr("égalité, quotient")},
        {rs, tr("égalité, reste")},     {rs2, tr("inégalité, reste")}, {dv2, tr("inégalité, diviseur")}};
    for (const auto &[boiteEgalite, nom] : nomsEgalite)
        boiteEgalite->setAccessibleName(nom);
}

void Tfm::ordreTabulation()
{
    QWidget *ordre[] = {reponse, valid, demarrer, niv1, niv2, niv3, Button1, hilfe, dd, dv, qt, rs, rs2, dv2};
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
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
        {Element::bulle, Label1}, {Element::oui, oui},   {Element::non, non},
        {Element::reponse, reponse}, {Element::valid, valid}, {Element::hilfe, hilfe},
        {Element::demarrer, demarrer}, {Element::dd, dd}, {Element::dv, dv},
        {Element::qt, qt},         {Element::rs, rs},       {Element::rs2, rs2},
        {Element::dv2, dv2},       {Element::scoreErreurs, Label19}, {Element::scoreAides, Label20}};
    for (const auto &[element, controle] : elements)
        board.placer(element, controle);
    board.signesEgalite = {egal, fois, plus, inf};
    board.niveaux = {RadioGroup1, niv1, niv2, niv3, demarrer};
    board.boutonsNiveau = {niv1, niv2, niv3};
    for (int colonne = premiereColonneAbaissable; colonne <= Case::nbColonnes; ++colonne)
        board.chiffres.push_back(board.cellule(Case::dividende(colonne)));
    board.placerDisposition(&disposition);
    tutor = std::make_unique<Tuteur>(board, *hasard, *pause);
}

void Tfm::relier()
{
    const std::pair<QRadioButton *, void (Tuteur::*)()> niveaux[] = {
        {niv1, &Tuteur::niv1Click}, {niv2, &Tuteur::niv2Click}, {niv3, &Tuteur::niv3Click}};
    for (const auto &[bouton, handler] : niveaux) {
        connect(bouton, &QRadioButton::toggled, this, [this, handler = handler](bool coche) {
            if (coche)
                (tutor.get()->*handler)();
        });
    }
    // The levels are one stop, entered on the first while none is chosen.
    clavier->groupeChoix({niv1, niv2, niv3});
    // A screen reader's press reaches a hidden button too; only a shown one may act.
    const std::pair<QPushButton *, void (Tfm::*)()> boutons[] = {
        {demarrer, &Tfm::demarrerClick}, {valid, &Tfm::validClick}, {hilfe, &Tfm::hilfeClick}};
    for (const auto &[bouton, handler] : boutons) {
        connect(bouton, &QPushButton::clicked, this, [this, bouton = bouton, handler = handler] {
            if (!bouton->isHidden())
                (this->*handler)();
        });
    }
    connect(Button1, &QPushButton::clicked, this, &Tfm::Button1Click);

    // What takes a click also takes a screen reader's press, which clicks it.
    std::vector<QWidget *> cliquables{oui, non};
    for (int colonne = premiereColonneAbaissable; colonne <= Case::nbColonnes; ++colonne)
        cliquables.push_back(board.cellule(Case::dividende(colonne)));
    for (QWidget *c : cliquables) {
        clics->suivre(c);
        Accessible::doter(c, true);
    }
    connect(clics, &Clics::clique, this, &Tfm::cliqueSur);
    clavier->groupeTouches({oui, non});
    clavier->groupeTouches(board.chiffres);
    connect(clavier, &Clavier::presse, this, &Tfm::cliqueSur);
}

// One mark follows the focus over every control of the window, drawn by the program's style.
void Tfm::marquerFocus()
{
    auto *marque = new QFocusFrame(widget());
    marque->setObjectName(u"marqueFocus"_s);
    connect(qApp, &QApplication::focusChanged, this, [this, marque](QWidget *, QWidget *maintenant) {
        const bool ici = maintenant && maintenant != this && isAncestorOf(maintenant);
        marque->setWidget(ici ? maintenant : nullptr);
    });
}

void Tfm::poser(const std::vector<Enonce> &serie)
{
    if (serie.empty())
        return;
    tutor->donner(serie);
    QRadioButton *const niveaux[] = {niv1, niv2, niv3};
    niveaux[Niveau::pourDiviseur(serie.front().diviseur) - 1]->setChecked(true);
    // The focus leaves "Quitter" for oui, where the child acts: Enter cannot end the exercise just posed.
    demarrerClick();
}

void Tfm::demarrerClick() { tutor->demarrerClick(); }
void Tfm::hilfeClick() { tutor->hilfeClick(); }

// The tutor gets the texts typed; it never reads a box itself.
void Tfm::validClick()
{
    tutor->validClick({reponse->text(), dd->text(), dv->text(), qt->text(), rs->text(), rs2->text(), dv2->text()});
}

void Tfm::cliqueSur(QWidget *controle)
{
    if (controle == oui) {
        tutor->ouiClick();
        return;
    }
    if (controle == non) {
        tutor->nonClick();
        return;
    }
    for (int colonne = premiereColonneAbaissable; colonne <= Case::nbColonnes; ++colonne)
        if (controle == board.cellule(Case::dividende(colonne)))
            tutor->Edit2Click(colonne);
}

void Tfm::Button1Click() { close(); }

bool Tfm::event(QEvent *e)
{
    const bool traite = QScrollArea::event(e);
    // The greeting was written before any screen reader could hear it: it is said once the
    // window is there, as each later message is.
    if (e->type() == QEvent::WindowActivate && !accueilDit) {
        accueilDit = true;
        QAccessibleEvent montre(Label1, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&montre);
    }
    return traite;
}

// Zoom and full screen: Ctrl and + / - / 0, Ctrl and the wheel, a pinch, F11.
void Tfm::creerRaccourcis()
{
    const auto raccourci = [this](const QList<QKeySequence> &touches, auto action) {
        auto *r = new QShortcut(this);
        r->setKeys(touches);
        connect(r, &QShortcut::activated, this, action);
    };
    raccourci({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
              [this] { zoomerDUnPas(1); });
    raccourci({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { zoomerDUnPas(-1); });
    raccourci({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] {
        ajusteALEcran = false;
        zoomer(1);
    });
    raccourci({QKeySequence(Qt::Key_F11)}, [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    // Two fingers on a touch screen.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->grabGesture(Qt::PinchGesture);
}

// Places the whole layout at `z`; in full screen a layout smaller than the screen is centred.
void Tfm::zoomer(qreal z)
{
    z = std::clamp(z, Disposition::zoomMin, Disposition::zoomMax);
    const QSize taille(qRound(largeurDessin * z), qRound(hauteurDessin * z));
    QPoint origine;
    if (isFullScreen())
        origine = QPoint(std::max(0, (viewport()->width() - taille.width()) / 2),
                         std::max(0, (viewport()->height() - taille.height()) / 2));
    widget()->setMinimumSize(taille);
    disposition.appliquer(z, origine);
}

// To the next step up or down, from wherever a pinch or the screen left the zoom.
void Tfm::zoomerDUnPas(int sens)
{
    constexpr qreal presque = 0.001;
    ajusteALEcran = false;
    if (sens > 0) {
        for (qreal p : paliers)
            if (p > zoom() + presque)
                return zoomer(p);
    } else {
        for (auto p = std::rbegin(paliers); p != std::rend(paliers); ++p)
            if (*p < zoom() - presque)
                return zoomer(*p);
    }
}

// The largest zoom that shows the whole layout in the window.
qreal Tfm::zoomAjuste() const
{
    return std::min(qreal(viewport()->width()) / largeurDessin, qreal(viewport()->height()) / hauteurDessin);
}

void Tfm::changeEvent(QEvent *e)
{
    QScrollArea::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    const bool avant = static_cast<QWindowStateChangeEvent *>(e)->oldState() & Qt::WindowFullScreen;
    if (isFullScreen() && !avant) {
        zoomFenetre = zoom();
        ajusteALEcran = true;
        zoomer(zoomAjuste());
    } else if (!isFullScreen() && avant) {
        ajusteALEcran = false;
        zoomer(zoomFenetre);
    }
}

void Tfm::resizeEvent(QResizeEvent *e)
{
    QScrollArea::resizeEvent(e);
    zoomer(ajusteALEcran && isFullScreen() ? zoomAjuste() : zoom());
}

void Tfm::wheelEvent(QWheelEvent *e)
{
    if (!(e->modifiers() & Qt::ControlModifier)) {
        molette = 0;
        QScrollArea::wheelEvent(e);
        return;
    }
    molette += e->angleDelta().y();
    for (; molette >= crantMolette; molette -= crantMolette)
        zoomerDUnPas(1);
    for (; molette <= -crantMolette; molette += crantMolette)
        zoomerDUnPas(-1);
    e->accept();
}

bool Tfm::viewportEvent(QEvent *e)
{
    if (e->type() == QEvent::Gesture) {
        auto *geste = static_cast<QGestureEvent *>(e);
        if (auto *pince = static_cast<QPinchGesture *>(geste->gesture(Qt::PinchGesture))) {
            if (pince->state() == Qt::GestureStarted)
                zoomAuPincement = zoom();
            ajusteALEcran = false;
            zoomer(zoomAuPincement * pince->totalScaleFactor());
            geste->accept(pince);
            return true;
        }
    }
    // Scroll bars that come or go in full screen move the middle the layout is centred on.
    if (e->type() == QEvent::Resize && isFullScreen()) {
        const bool traite = QScrollArea::viewportEvent(e);
        zoomer(zoom());
        return traite;
    }
    // A touchpad's pinch, where the platform reports it as such.
    if (e->type() == QEvent::NativeGesture) {
        auto *geste = static_cast<QNativeGestureEvent *>(e);
        if (geste->gestureType() == Qt::ZoomNativeGesture) {
            ajusteALEcran = false;
            zoomer(zoom() * (1 + geste->value()));
            return true;
        }
    }
    return QScrollArea::viewportEvent(e);
}
