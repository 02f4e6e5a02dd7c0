// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/jouer.h"

#include "tutor/hasardhorloge.h"
#include "tutor/tuteur.h"
#include "window/accessible.h"
#include "window/attente.h"
#include "window/barre.h"
#include "window/bouton.h"
#include "window/cadreniveaux.h"
#include "window/choixniveau.h"
#include "window/clics.h"
#include "window/icone.h"
#include "window/image.h"
#include "window/moins.h"
#include "window/style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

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

// Paints its whole rectangle, the window colour first, so Qt repaints only the control when
// it changes, not the bubble, text or picture under it. Boxes fill their rounded corners with
// the colour they always stand on: they look the same. (Buttons draw their whole picture.)
void opaque(QWidget *c)
{
    c->setBackgroundRole(QPalette::Window);
    c->setAutoFillBackground(true);
}

// Places a label made by the caller, of whatever class, like every other.
QLabel *placer(QLabel *l, const char *nom, const QRect &place, const QFont &font)
{
    l->setObjectName(QLatin1StringView(nom));
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Like every label but the bars.
    opaque(l);
    return l;
}

QLabel *etiquette(QWidget *parent, const char *nom, const QRect &place, const QString &texte, const QFont &font)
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

QPushButton *bouton(QWidget *parent, const char *nom, const QRect &place, const QString &texte)
{
    auto *b = new Bouton(texte, parent);
    b->setObjectName(QLatin1StringView(nom));
    b->setGeometry(place);
    b->setFont(police(texteFenetre));
    // Outside dialogs Qt clicks a focused button on Space only; Enter must work too.
    b->setAutoDefault(true);
    return b;
}

QRadioButton *niveau(QWidget *parent, CadreNiveaux *cadre, const char *nom, const QRect &place,
                     const QString &texte, const QString &aide)
{
    auto *r = new ChoixNiveau(texte, cadre, parent);
    r->setObjectName(QLatin1StringView(nom));
    r->setGeometry(place);
    r->setFont(police(texteNiveau));
    r->setToolTip(aide);
    r->setToolTipDuration(Style::dureeBulleAide);
    // A level is a tab stop only while it is the checked one; none is at start.
    r->setFocusPolicy(Qt::ClickFocus);
    return r;
}

// Rows of the board: first cell index, first column, number of cells and top edge.
struct Rangee
{
    int premierIndice;
    int premierNumero; // EditN / LabelN of the first cell
    int premiereColonne;
    int nombre;
    int haut;
};

constexpr Rangee rangeesBoites[] = {
    {1, 1, 1, 5, 64}, {6, 6, 1, 5, 144}, {11, 11, 2, 4, 224}, {15, 15, 3, 3, 304}, {18, 18, 4, 2, 384},
};
constexpr Rangee rangeesProduits[] = {
    {27, 2, 1, 5, 104}, {32, 7, 1, 5, 184}, {37, 12, 2, 4, 264}, {41, 16, 3, 3, 344},
};

struct Signe
{
    int numeroMoins, gaucheMoins, hautMoins;
    int numeroBarre, largeurBarre, traits;
};
constexpr int largeurMoins = 9, hauteurSigne = 29, decalageBarre = 11, descenteBarre = 7;
constexpr Signe signes[] = {
    {21, 530, 108, 26, 156, 12},
    {22, 530, 188, 27, 156, 12},
    {23, 562, 268, 28, 130, 10},
    {24, 594, 348, 29, 91, 7},
};

QString nomLabel(int n) { return u"Label"_s + QString::number(n); }
QString nomEdit(int n) { return u"Edit"_s + QString::number(n); }

// Where a board cell stands, as a screen reader says it: "reste, ligne 1, colonne 5".
QString place(const QString &quoi, int ligne, int colonne)
{
    QString p = quoi;
    if (ligne > 0)
        p += u", ligne "_s + QString::number(ligne);
    if (colonne > 0)
        p += u", colonne "_s + QString::number(colonne);
    return p;
}

} // namespace

Tfm::Tfm(Hasard *hasardInjecte, Pause *pauseInjectee) : hasard(hasardInjecte), pause(pauseInjectee)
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

    auto *client = new QWidget;
    client->setObjectName(u"client"_s);
    client->setMinimumSize(largeurDessin, hauteurDessin);
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Window);
    client->setFont(police(texteFenetre));

    // Pictures and labels first, in the order they are stacked, under every box and button.
    Image1 = new Image(u":/image1.png"_s, QRect(24, 32, 457, 281), client);
    Image1->setObjectName(u"Image1"_s);
    Label1 = etiquette(client, "Label1", QRect(56, 64, 329, 113),
                       u"Bonjour ! Pour t'entraîner à faire des divisions euclidiennes, choisis un niveau de difficulté."_s,
                       police(texteFenetre));
    Label1->setWordWrap(true);
    Label1->setAccessibleDescription(u"bulle de la chouette"_s);
    // Every message is read out as it comes, wherever the keyboard focus is.
    Label1->setProperty("annonce", true);
    Accessible::doter(Label1, false);
    Image2 = new Image(u":/image2.png"_s, QRect(712, 64, 169, 441), client);
    Image2->setObjectName(u"Image2"_s);

    auto etiquettesProduit = [&](const Rangee &r, int ligne) {
        for (int k = 0; k < r.nombre; ++k) {
            const int colonne = r.premiereColonne + k;
            QLabel *l = etiquette(client, "", QRect(gaucheEtiquette1 + Plateau::pasColonne * (colonne - 1), r.haut,
                                                    largeurChiffre, hauteurEtiquette),
                                  QString(), police(texteChiffre));
            l->setObjectName(nomLabel(r.premierNumero + k));
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            l->setPalette(p);
            l->setAccessibleDescription(place(u"produit"_s, ligne, colonne));
            cellules.at(r.premierIndice + k - 1) = l;
        }
    };
    for (int i = 0; i < 3; ++i)
        etiquettesProduit(rangeesProduits[i], i + 1);

    arc1 = new Image(u":/arc1.png"_s, QRect(536, 40, 41, 17), client);
    arc2 = new Image(u":/arc2.png"_s, QRect(536, 40, 73, 17), client);
    arc3 = new Image(u":/arc3.png"_s, QRect(536, 40, 105, 17), client);
    arc1->setObjectName(u"arc1"_s);
    arc2->setObjectName(u"arc2"_s);
    arc3->setObjectName(u"arc3"_s);
    for (Image *arc : {arc1, arc2, arc3})
        arc->hide();

    etiquettesProduit(rangeesProduits[3], 4);

    egal = etiquette(client, "egal", QRect(120, 144, 11, 24), u"="_s, police(texteSigne, u"MS Sans Serif"_s));
    fois = etiquette(client, "fois", QRect(200, 144, 10, 24), u"x"_s, police(texteSigne, u"MS Sans Serif"_s));
    plus = etiquette(client, "plus", QRect(280, 144, 11, 24), u"+"_s, police(texteSigne, u"MS Sans Serif"_s));
    for (QLabel *l : {egal, fois, plus})
        l->setAccessibleDescription(u"égalité"_s);

    for (std::size_t r = 0; r < std::size(signes); ++r) {
        const Signe &s = signes[r];
        QLabel *moins = placer(new Moins(u"-"_s, s.hautMoins - rangeesProduits[r].haut, client), "",
                               QRect(s.gaucheMoins, s.hautMoins, largeurMoins, hauteurSigne), police(texteChiffre));
        moins->setObjectName(nomLabel(s.numeroMoins));
        moins->setAccessibleDescription(place(u"signe moins"_s, int(r) + 1, 0));
        moins->hide();
        cellules.at(Plateau::moins(static_cast<int>(r) + 1) - 1) = moins;
    }
    for (std::size_t r = 0; r < std::size(signes); ++r) {
        const Signe &s = signes[r];
        QLabel *barre = placer(new Barre(QString(s.traits, u'_'), client), "",
                               QRect(s.gaucheMoins + decalageBarre, s.hautMoins + descenteBarre, s.largeurBarre,
                                     hauteurSigne),
                               police(texteChiffre));
        barre->setObjectName(nomLabel(s.numeroBarre));
        barre->setAccessibleDescription(place(u"trait"_s, int(r) + 1, 0));
        // The bars are see-through so the digits of their row show under them.
        barre->setAutoFillBackground(false);
        barre->hide();
        cellules.at(Plateau::barre(static_cast<int>(r) + 1) - 1) = barre;
    }

    {
        // Comic Neue draws "<" wider than the 8 pixels the sign has between its two boxes.
        QFont f = police(texteInferieur);
        f.setStretch(QFont::Condensed);
        inf = etiquette(client, "inf", QRect(157, 181, 8, 29), u"<"_s, f);
        inf->setAccessibleDescription(u"inégalité"_s);
    }
    oui = etiquette(client, "oui", QRect(152, 112, 18, 18), u"oui"_s, police(texteFenetre));
    non = etiquette(client, "non", QRect(232, 112, 21, 18), u"non"_s, police(texteFenetre));
    for (QLabel *l : {egal, fois, plus, inf, oui, non})
        l->hide();
    oui->setCursor(Qt::PointingHandCursor);
    non->setCursor(Qt::PointingHandCursor);
    oui->setAccessibleDescription(u"réponse à la question de la bulle"_s);
    non->setAccessibleDescription(u"réponse à la question de la bulle"_s);

    Label19 = etiquette(client, "Label19", QRect(560, 523, 0, 0), QString(), police(texteScore));
    Label20 = etiquette(client, "Label20", QRect(560, 555, 0, 0), QString(), police(texteScore));
    for (QLabel *l : {Label19, Label20}) {
        l->setAccessibleDescription(u"score"_s);
        l->setProperty("ajuste", true);
        l->adjustSize();
    }

    // Boxes and buttons.
    reponse = boite(client, u"reponse"_s, QRect(288, 184, 57, 26), police(texteFenetre));
    reponse->setAccessibleName(u"réponse"_s);
    valid = bouton(client, "valid", QRect(136, 264, 65, 25), u"valider"_s);
    valid->setToolTip(u"Clique ici pour valider tes réponses"_s);
    valid->setToolTipDuration(Style::dureeBulleAide);
    valid->hide();

    for (std::size_t ligne = 0; ligne < std::size(rangeesBoites); ++ligne) {
        const Rangee &r = rangeesBoites[ligne];
        for (int k = 0; k < r.nombre; ++k) {
            QLineEdit *e = boite(client, nomEdit(r.premierNumero + k),
                                 QRect(Plateau::gaucheBoite(r.premiereColonne + k), r.haut, largeurChiffre, hauteurBoite),
                                 police(texteChiffre));
            // The first row is the dividend, the others remainders with the digits brought down.
            e->setAccessibleName(ligne == 0 ? place(u"dividende"_s, 0, r.premiereColonne + k)
                                            : place(u"reste"_s, int(ligne), r.premiereColonne + k));
            cellules.at(r.premierIndice + k - 1) = e;
        }
    }
    for (int k = 0; k < 2; ++k) {
        QLineEdit *e = boite(client, nomEdit(22 + k),
                             QRect(gaucheDiviseur + Plateau::pasColonne * k, 64, largeurChiffre, hauteurBoite),
                             police(texteChiffre));
        e->setAccessibleName(k == 0 ? u"diviseur, dizaines"_s : u"diviseur, unités"_s);
        cellules.at(Plateau::diviseurDizaines + k - 1) = e;
    }
    for (int k = 0; k < Plateau::dernierQuotient - Plateau::premierQuotient + 1; ++k) {
        QLineEdit *e = boite(client, nomEdit(24 + k),
                             QRect(gaucheDiviseur + Plateau::pasColonne * k, 144, largeurChiffre, hauteurBoite),
                             police(texteChiffre));
        e->setAccessibleName(u"quotient, chiffre "_s + QString::number(k + 1));
        cellules.at(Plateau::premierQuotient + k - 1) = e;
    }
    for (int i = Plateau::premiereBoite; i <= Plateau::derniereBoite; ++i) {
        auto *e = static_cast<QLineEdit *>(cellules.at(i - 1));
        e->setReadOnly(true);
        // Never a tab stop, and a click must not pull the focus out of the answer box.
        e->setFocusPolicy(Qt::NoFocus);
    }
    for (int c = 1; c <= Plateau::nbColonnes; ++c)
        cellules.at(c - 1)->setCursor(Qt::PointingHandCursor);

    demarrer = bouton(client, "demarrer", QRect(272, 376, 121, 33), u"Nouvelle division"_s);
    {
        QPalette p = demarrer->palette();
        p.setColor(QPalette::ButtonText, Qt::black);
        demarrer->setPalette(p);
    }
    demarrer->hide();

    auto *cadre = new CadreNiveaux(u"Choisis le niveau de difficulté..."_s, client);
    RadioGroup1 = cadre;
    RadioGroup1->setObjectName(u"RadioGroup1"_s);
    RadioGroup1->setGeometry(32, 336, 177, 101);
    RadioGroup1->setFont(police(texteNiveau));
    niv1 = niveau(client, cadre, "niv1", QRect(80, 356, 65, 25), u"niveau 1"_s,
                  u"dividende de 21 à 999 et diviseur de 2 à 9"_s);
    niv2 = niveau(client, cadre, "niv2", QRect(80, 380, 73, 25), u"niveau 2"_s,
                  u"dividende de 100 à 9999 et diviseur de 10 à 15"_s);
    niv3 = niveau(client, cadre, "niv3", QRect(80, 404, 65, 25), u"niveau 3"_s,
                  u"dividende de 1000 à 99999 et diviseur de 17 à 99"_s);

    Button1 = bouton(client, "Button1", QRect(56, 576, 129, 33), u"Quitter"_s);
    hilfe = bouton(client, "hilfe", QRect(272, 436, 121, 33), u"A l'aide !"_s);
    hilfe->setToolTip(u"Clique sur ce bouton si tu es bloqué"_s);
    hilfe->setToolTipDuration(Style::dureeBulleAide);
    hilfe->hide();

    dd = boite(client, u"dd"_s, QRect(56, 144, 57, 26), police(texteFenetre));
    dv = boite(client, u"dv"_s, QRect(136, 144, 57, 26), police(texteFenetre));
    qt = boite(client, u"qt"_s, QRect(216, 144, 57, 26), police(texteFenetre));
    rs = boite(client, u"rs"_s, QRect(296, 144, 57, 26), police(texteFenetre));
    rs2 = boite(client, u"rs2"_s, QRect(96, 184, 57, 26), police(texteFenetre));
    dv2 = boite(client, u"dv2"_s, QRect(168, 184, 57, 26), police(texteFenetre));
    const std::pair<QLineEdit *, QString> nomsEgalite[] = {
        {dd, u"égalité, dividende"_s}, {dv, u"égalité, diviseur"_s},   {qt, u"égalité, quotient"_s},
        {rs, u"égalité, reste"_s},     {rs2, u"inégalité, reste"_s}, {dv2, u"inégalité, diviseur"_s}};
    for (const auto &[boiteEgalite, nom] : nomsEgalite)
        boiteEgalite->setAccessibleName(nom);

    QWidget *ordre[] = {reponse, valid, demarrer, niv1, niv2, niv3, Button1, hilfe, dd, dv, qt, rs, rs2, dv2};
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);

    setWidget(client);
    clics = new Clics(this);
    FormCreate();
    relier();
    Button1->setFocus(Qt::OtherFocusReason);
}

Tfm::~Tfm() = default;

void Tfm::FormCreate()
{
    if (!hasard) {
        hasardPropre = std::make_unique<HasardHorloge>();
        hasard = hasardPropre.get();
    }
    if (!pause)
        pause = new Attente(this);
    for (int i = 1; i <= Plateau::nbCases; ++i)
        board.remplir(i, cellules.at(i - 1));

    board.Label1 = Label1;
    board.oui = oui;
    board.non = non;
    board.arc1 = arc1;
    board.arc2 = arc2;
    board.arc3 = arc3;
    board.reponse = reponse;
    board.valid = valid;
    board.hilfe = hilfe;
    board.demarrer = demarrer;
    board.dd = dd;
    board.dv = dv;
    board.qt = qt;
    board.rs = rs;
    board.rs2 = rs2;
    board.dv2 = dv2;
    board.egal = egal;
    board.fois = fois;
    board.plus = plus;
    board.inf = inf;
    board.Label19 = Label19;
    board.Label20 = Label20;
    board.RadioGroup1 = RadioGroup1;
    board.niv1 = niv1;
    board.niv2 = niv2;
    board.niv3 = niv3;
    tutor = std::make_unique<Tuteur>(board, *hasard, *pause);
}

void Tfm::relier()
{
    const std::pair<QRadioButton *, void (Tuteur::*)()> niveaux[] = {
        {niv1, &Tuteur::niv1Click}, {niv2, &Tuteur::niv2Click}, {niv3, &Tuteur::niv3Click}};
    for (const auto &[bouton, handler] : niveaux) {
        connect(bouton, &QRadioButton::toggled, this, [this, bouton = bouton, handler = handler](bool coche) {
            bouton->setFocusPolicy(coche ? Qt::StrongFocus : Qt::ClickFocus);
            if (coche)
                (tutor.get()->*handler)();
        });
    }
    // A screen reader's press reaches a hidden button too; only a shown one may act.
    const std::pair<QPushButton *, void (Tuteur::*)()> boutons[] = {
        {demarrer, &Tuteur::demarrerClick}, {valid, &Tuteur::validClick}, {hilfe, &Tuteur::hilfeClick}};
    for (const auto &[bouton, handler] : boutons) {
        connect(bouton, &QPushButton::clicked, this, [this, bouton = bouton, handler = handler] {
            if (!bouton->isHidden())
                (tutor.get()->*handler)();
        });
    }
    connect(Button1, &QPushButton::clicked, this, &Tfm::Button1Click);

    // What takes a click also takes a screen reader's press, which clicks it.
    std::vector<QWidget *> cliquables{oui, non};
    for (int c = 2; c <= Plateau::nbColonnes; ++c)
        cliquables.push_back(board[c]);
    for (QWidget *c : cliquables) {
        clics->suivre(c);
        Accessible::doter(c, true);
    }
    connect(clics, &Clics::clique, this, [this](QWidget *controle) {
        if (controle == oui)
            tutor->ouiClick();
        else if (controle == non)
            tutor->nonClick();
        else
            tutor->Edit2Click(controle);
    });
}

void Tfm::Button1Click() { close(); }
