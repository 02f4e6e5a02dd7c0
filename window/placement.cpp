// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/placement.h"

#include "messages/bulle.h"
#include "window/accessible.h"
#include "window/annonce.h"
#include "window/barre.h"
#include "window/geometrie.h"
#include "window/icone.h"
#include "window/image.h"
#include "window/moins.h"
#include "window/plateaufenetre.h"
#include "window/police.h"
#include "window/style.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using G = Geometrie;

constexpr int texteChiffre = G::policeChiffre, texteNiveau = 11, texteScore = 16, texteSigne = 19;
// The equality's boxes, and the signs between them.
constexpr int hauteurEgalite = 26;
// Room between the word oui or non and its frame, at least.
constexpr int margeOuiNon = 8;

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

// Qt centres a line editor's text with room kept on its right for the cursor and the font's
// overhang: this much more on its left puts the digits in the middle.
void centrer(QLineEdit *e)
{
    e->setAlignment(Qt::AlignHCenter);
    e->setTextMargins(2, 0, 0, 0);
}

// A box the child types a number in: digits only, and the spaces French writes between
// thousands. A letter is refused as it is typed; nothing is counted for it.
QLineEdit *boiteNombre(QWidget *parent, const QString &nom, const QRect &place)
{
    QLineEdit *e = boite(parent, nom, place, Police::comic(Police::texteFenetre));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9 \u00a0\u202f]*"_s), e));
    return e;
}

// A digit box of the board: no one types in it, and it is never a tab stop, so that a
// click on it does not pull the focus out of the answer box.
QLineEdit *boiteChiffre(QWidget *parent, Case c, const QRect &place, const QString &nomAccessible)
{
    QLineEdit *e = boite(parent, c.nom(), place, Police::comic(texteChiffre));
    e->setAccessibleName(nomAccessible);
    e->setReadOnly(true);
    centrer(e);
    e->setFocusPolicy(Qt::NoFocus);
    Accessible::doter(e, false);
    return e;
}

QPushButton *bouton(QWidget *parent, const QString &nom, const QRect &place, const QString &texte)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setFont(Police::comic(Police::texteFenetre));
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
    r->setFont(Police::comic(texteNiveau));
    r->setToolTip(aide);
    r->setToolTipDuration(Style::dureeBulleAide);
    return r;
}

// Where a board cell stands, as a screen reader says it: "reste, ligne 1, colonne 5".
QString place(const QString &quoi, int ligne, int colonne)
{
    const QString L = QString::number(ligne), C = QString::number(colonne);
    //: %1 names a cell of the board (the remainder, a product), %2 is its row and %3 its column.
    if (ligne > 0 && colonne > 0)
        return Placement::tr("%1, ligne %2, colonne %3").arg(quoi, L, C);
    if (ligne > 0)
        return Placement::tr("%1, ligne %2").arg(quoi, L);
    if (colonne > 0)
        return Placement::tr("%1, colonne %2").arg(quoi, C);
    return quoi;
}

} // namespace

Placement::Placement(QWidget *client, PlateauFenetre &board) : client(client), board(board)
{
    creerBulle();
    creerProduits(1, 3);
    creerArcs();
    creerProduits(4, 4);
    creerSignes();
    creerOuiNon();
    creerScore();
    creerReponse();
    creerBoites();
    creerDiviseurEtQuotient();
    creerNiveaux();
    creerBoutons();
    creerEgalite();
    ordreTabulation();
}

// The owl and its bubble, and the picture of the division frame.
void Placement::creerBulle()
{
    Image1 = new Image(u":/image1.png"_s, QRect(24, 32, 457, 281), client);
    Image1->setObjectName(u"Image1"_s);
    Label1 = new Annonce(Bulle::texte(Message::accueil), Annonce::Taille::fixe, client);
    placer(Label1, u"Label1"_s, QRect(56, 64, 329, 113), Police::comic(Police::texteFenetre));
    Label1->setWordWrap(true);
    Label1->setAccessibleDescription(tr("bulle de la chouette"));
    Image2 = new Image(u":/image2.png"_s, G::cadre, client);
    Image2->setObjectName(u"Image2"_s);
}

void Placement::creerProduits(int premiereLigne, int derniereLigne)
{
    for (int ligne = premiereLigne; ligne <= derniereLigne; ++ligne) {
        for (int colonne = Case::premiereColonneProduit(ligne); colonne <= Case::nbColonnes; ++colonne) {
            const Case c = Case::produit(ligne, colonne);
            QLabel *l = etiquette(client, c.nom(), G::produit(ligne, colonne), QString(), Police::comic(texteChiffre));
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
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

void Placement::creerArcs()
{
    for (int chiffres = 1; chiffres <= G::nbArcs; ++chiffres) {
        const QString nom = u"arc"_s + QString::number(chiffres);
        auto *arc = new Image(u":/"_s + nom + u".png"_s, G::arc(1, chiffres), client);
        arc->setObjectName(nom);
        arc->hide();
        board.placerArc(chiffres, arc);
    }
}

// The signs of the equality, then the minus signs and bars of the product rows.
void Placement::creerSignes()
{
    // Each sign fills the gap between its two boxes, centred there, all four in one font: the
    // font's own design puts them on one line, at the middle of the boxes' text.
    const QFont signe = Police::sansSerif(texteSigne);
    const auto entre = [](int gauche, int droite, int haut) { return QRect(gauche, haut, droite - gauche, hauteurEgalite); };
    egal = etiquette(client, u"egal"_s, entre(113, 136, 144), u"="_s, signe);
    fois = etiquette(client, u"fois"_s, entre(193, 216, 144), u"×"_s, signe);
    plus = etiquette(client, u"plus"_s, entre(273, 296, 144), u"+"_s, signe);
    for (QLabel *l : {egal, fois, plus}) {
        l->setAlignment(Qt::AlignCenter);
        l->setAccessibleDescription(tr("égalité"));
    }

    for (int ligne = 1; ligne <= Case::nbLignes; ++ligne) {
        const QRect r = G::moins(ligne);
        QLabel *moins = placer(new Moins(u"-"_s, r.top() - G::hautProduit(ligne), client), Case::moins(ligne).nom(), r,
                               Police::comic(texteChiffre));
        moins->setAccessibleDescription(place(tr("signe moins"), ligne, 0));
        Accessible::doterCase(moins, tr("moins"));
        moins->hide();
        board.placer(Case::moins(ligne), moins);
    }
    for (int ligne = 1; ligne <= Case::nbLignes; ++ligne) {
        QLabel *barre = placer(new Barre(QString(G::traitsBarre(ligne), u'_'), client), Case::barre(ligne).nom(),
                               G::barre(ligne), Police::comic(texteChiffre));
        //: The line drawn under a product, before its remainder is written.
        barre->setAccessibleDescription(place(tr("trait"), ligne, 0));
        Accessible::doterCase(barre, tr("trait"));
        // The bars are see-through so the digits of their row show under them.
        barre->setAutoFillBackground(false);
        barre->hide();
        board.placer(Case::barre(ligne), barre);
    }

    inf = etiquette(client, u"inf"_s, entre(153, 168, 184), u"<"_s, signe);
    inf->setAlignment(Qt::AlignCenter);
    inf->setAccessibleDescription(tr("inégalité"));
}

// Targets for a finger: each word in the middle of a frame, the whole frame taking the click and
// the focus ring drawn around it. The words stand where the layout has always put them.
void Placement::creerOuiNon()
{
    oui = etiquette(client, u"oui"_s, QRect(140, 108, 42, 26), tr("oui"), Police::comic(Police::texteFenetre));
    non = etiquette(client, u"non"_s, QRect(221, 108, 43, 26), tr("non"), Police::comic(Police::texteFenetre));
    for (QLabel *l : {egal, fois, plus, inf, oui, non})
        l->hide();
    for (QLabel *l : {oui, non}) {
        l->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        l->setAlignment(Qt::AlignCenter);
        l->setBackgroundRole(QPalette::Base);
        // A longer word than the French one gets room for all its ink.
        const int voulue = l->fontMetrics().boundingRect(l->text()).width() + 2 * margeOuiNon;
        if (voulue > l->width())
            l->setGeometry(l->x() - (voulue - l->width()) / 2, l->y(), voulue, l->height());
        l->setCursor(Qt::PointingHandCursor);
        l->setAccessibleDescription(tr("réponse à la question de la bulle"));
    }
}

void Placement::creerScore()
{
    Label19 = new Annonce(QString(), Annonce::Taille::ajustee, client);
    Label20 = new Annonce(QString(), Annonce::Taille::ajustee, client);
    placer(Label19, u"Label19"_s, QRect(560, 523, 0, 0), Police::comic(texteScore));
    placer(Label20, u"Label20"_s, QRect(560, 555, 0, 0), Police::comic(texteScore));
    for (QLabel *l : {Label19, Label20})
        l->adjustSize();
}

void Placement::creerReponse()
{
    reponse = boiteNombre(client, u"reponse"_s, QRect(288, 184, 57, 26));
    reponse->setAccessibleName(tr("réponse"));
    valid = bouton(client, u"valid"_s, QRect(136, 264, 65, 25), tr("valider"));
    valid->setToolTip(tr("Clique ici pour valider tes réponses"));
    valid->setToolTipDuration(Style::dureeBulleAide);
    valid->hide();
}

// The dividend, then the remainder rows with the digits brought down.
void Placement::creerBoites()
{
    for (int colonne = 1; colonne <= Case::nbColonnes; ++colonne) {
        QLineEdit *e = boiteChiffre(client, Case::dividende(colonne), G::dividende(colonne),
                                    place(tr("dividende"), 0, colonne));
        e->setCursor(Qt::PointingHandCursor);
        board.placer(Case::dividende(colonne), e);
    }
    for (int ligne = 1; ligne <= Case::nbLignes; ++ligne) {
        for (int colonne = Case::premiereColonneReste(ligne); colonne <= Case::nbColonnes; ++colonne) {
            const Case c = Case::reste(ligne, colonne);
            board.placer(c, boiteChiffre(client, c, G::reste(ligne, colonne), place(tr("reste"), ligne, colonne)));
        }
    }
}

// Right of the division frame, in columns of their own.
void Placement::creerDiviseurEtQuotient()
{
    board.placer(Case::diviseurDizaines(),
                 boiteChiffre(client, Case::diviseurDizaines(), G::diviseur(1), tr("diviseur, dizaines")));
    board.placer(Case::diviseurUnites(),
                 boiteChiffre(client, Case::diviseurUnites(), G::diviseur(2), tr("diviseur, unités")));
    for (int rang = 1; rang <= Case::nbQuotient; ++rang)
        board.placer(Case::quotient(rang), boiteChiffre(client, Case::quotient(rang), G::quotient(rang),
                                                        tr("quotient, chiffre %1").arg(rang)));
}

void Placement::creerNiveaux()
{
    demarrer = bouton(client, u"demarrer"_s, QRect(272, 376, 121, 33), tr("Nouvelle division"));
    QPalette p = demarrer->palette();
    p.setColor(QPalette::ButtonText, Qt::black);
    demarrer->setPalette(p);
    demarrer->hide();

    RadioGroup1 = new QGroupBox(tr("Choisis le niveau de difficulté..."), client);
    RadioGroup1->setObjectName(u"RadioGroup1"_s);
    RadioGroup1->setGeometry(32, 336, 177, 101);
    RadioGroup1->setFont(Police::comic(texteNiveau));
    niv1 = niveau(client, u"niv1"_s, QRect(80, 356, 65, 25), tr("niveau 1"),
                  tr("dividende de 21 à 999 et diviseur de 2 à 9"));
    niv2 = niveau(client, u"niv2"_s, QRect(80, 380, 73, 25), tr("niveau 2"),
                  tr("dividende de 100 à 9999 et diviseur de 10 à 15"));
    niv3 = niveau(client, u"niv3"_s, QRect(80, 404, 65, 25), tr("niveau 3"),
                  tr("dividende de 1000 à 99999 et diviseur de 17 à 99"));
}

void Placement::creerBoutons()
{
    Button1 = bouton(client, u"Button1"_s, QRect(56, 576, 129, 33), tr("Quitter"));
    // For the teacher: beside "Quitter", away from what the child clicks, and out of the
    // child's round of Tab; Ctrl+B reaches it from the keyboard.
    bilan = bouton(client, u"boutonBilan"_s, QRect(208, 576, 129, 33), tr("Bilan"));
    bilan->setFocusPolicy(Qt::NoFocus);
    hilfe = bouton(client, u"hilfe"_s, QRect(272, 436, 121, 33), tr("À l'aide !"));
    hilfe->setToolTip(tr("Clique sur ce bouton si tu es bloqué"));
    hilfe->setToolTipDuration(Style::dureeBulleAide);
    hilfe->hide();
    // Beside the bubble's upper right corner, clear of the owl below it.
    voix = bouton(client, u"voix"_s, QRect(404, 44, 40, 40), QString());
    voix->setIcon(Icone::charger(u"voix"_s));
    voix->setIconSize(QSize(28, 28));
    voix->setAccessibleName(tr("Voix de la chouette"));
    voix->setToolTipDuration(Style::dureeBulleAide);
}

void Placement::creerEgalite()
{
    dd = boiteNombre(client, u"dd"_s, QRect(56, 144, 57, hauteurEgalite));
    dv = boiteNombre(client, u"dv"_s, QRect(136, 144, 57, hauteurEgalite));
    qt = boiteNombre(client, u"qt"_s, QRect(216, 144, 57, hauteurEgalite));
    rs = boiteNombre(client, u"rs"_s, QRect(296, 144, 57, hauteurEgalite));
    rs2 = boiteNombre(client, u"rs2"_s, QRect(96, 184, 57, hauteurEgalite));
    dv2 = boiteNombre(client, u"dv2"_s, QRect(168, 184, 57, hauteurEgalite));
    const std::pair<QLineEdit *, QString> nomsEgalite[] = {
        {dd, tr("égalité, dividende")}, {dv, tr("égalité, diviseur")},   {qt, tr("égalité, quotient")},
        {rs, tr("égalité, reste")},     {rs2, tr("inégalité, reste")}, {dv2, tr("inégalité, diviseur")}};
    for (const auto &[boiteEgalite, nom] : nomsEgalite) {
        boiteEgalite->setAccessibleName(nom);
        centrer(boiteEgalite);
    }
}

// As the child reads the screen and the owl's question: the level, then "Nouvelle division"; the
// answer or the equality, then "valider", then the help. "Quitter" comes last, out of the way.
void Placement::ordreTabulation()
{
    QWidget *ordre[] = {niv1, niv2, niv3, demarrer, dd, dv, qt, rs, rs2, dv2, reponse, valid, hilfe, voix, Button1};
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}
