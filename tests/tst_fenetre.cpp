// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a child finds it: every control in its place and style, the
// hints, the keyboard, scrolling, and a board that does nothing before a level.

#include "banc.h"

#include <QFontDatabase>
#include "window/image.h"
#include "window/plateaufenetre.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

namespace {

// The two families are the names the window asks for. disposition() checks the name asked for with
// font().family() and the font really used with QFontInfo, so the two must stay apart.
const QString comic = u"Comic Sans MS"_s;
const QString sansSerif = u"MS Sans Serif"_s;

// The families the fonts asked for are mapped to on this system.
QString installee(const QString &famille)
{
    // Every family but comic gives the second name, so a third one used in disposition_data()
    // would need its own case here.
    return famille == comic ? u"Comic Neue"_s : u"Liberation Sans"_s;
}

// The caption is found by trying each control type in turn. Push buttons and radio buttons both go
// through QAbstractButton, and a control of none of these types gives an empty string, which is
// what the rows for the pictures expect.
QString legende(const QWidget *c)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(c))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(c))
        return g->title();
    if (auto *e = qobject_cast<const QLineEdit *>(c))
        return e->text();
    if (auto *l = qobject_cast<const QLabel *>(c))
        return l->text();
    return {};
}

// Everything a stray click could change, control by control.
QStringList photo(const Banc &b)
{
    // Two photos are equal only if the same named controls come in the same order, so a control
    // added or removed shows as well as one that changed. Unnamed widgets are left out.
    QStringList etat;
    for (const QWidget *c : b.fm.widget()->findChildren<QWidget *>()) {
        if (c->objectName().isEmpty())
            continue;
        const auto *bouton = qobject_cast<const QAbstractButton *>(c);
        const QRect g = c->geometry();
        // The first arg() fills %1 to %3 in one go, and each later call fills the lowest marker
        // left. The caption goes in last, so a percent sign in it can't be taken for a marker.
        // Only the position is noted, not the size, and it is relative to the parent.
        etat << u"%1 %2 %3 %4,%5 [%6]"_s.arg(c->objectName(), c->isHidden() ? u"cache"_s : u"montre"_s,
                                             bouton && bouton->isChecked() ? u"coche"_s : u"-"_s)
                    .arg(g.x())
                    .arg(g.y())
                    .arg(legende(c));
    }
    return etat;
}

// Keeps the read-only boxes of the cell table and drops the labels, which are the products, the
// minus signs and the bars.
QStringList boitesDuPlateau()
{
    QStringList noms;
    for (const QString &nom : nomsCellules())
        if (nom.startsWith(u"Edit"_s))
            noms << nom;
    return noms;
}

} // namespace

// Each test, and each row of a data-driven one, builds its own Banc, so no test depends on what
// another did to the window. Qt Test pairs a slot with the one of the same name ending in _data,
// which fills its table and isn't itself run as a test. Checks that depend on focus or window size
// wait with QTRY_ macros, because those changes arrive through the event loop.
class TestFenetre : public QObject
{
    Q_OBJECT
private slots:
    void disposition_data();
    void disposition();
    void fenetre();
    void proprietes();
    void tableDesCases();
    void images_data();
    void images();
    void blancTransparent();
    void coinsDesBoites();
    void bullesAide();
    void ordreTabulation();
    void niveauArretTabulation_data();
    void niveauArretTabulation();
    void quitter_data();
    void quitter();
    void clicAvantNiveau_data();
    void clicAvantNiveau();
    void defilement_data();
    void defilement();
};

void TestFenetre::disposition_data()
{
    QTest::addColumn<QString>("nom");
    // Positions are in the client's coordinates, even for a control that sits inside another one.
    QTest::addColumn<QRect>("place"); // an empty size: the control sizes itself to its text
    QTest::addColumn<QString>("famille");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("montre");

    // The row is named after its control, so a failure says which control is wrong. An empty
    // family skips the font checks, and the pixel size is then not used.
    auto ligne = [](const QString &nom, QRect place, const QString &famille, int pixels, const QString &texte,
                    bool montre) { QTest::newRow(qPrintable(nom)) << nom << place << famille << pixels << texte << montre; };

    ligne(u"Image1"_s, {24, 32, 457, 281}, {}, 0, {}, true);
    ligne(u"Label1"_s, {56, 64, 329, 113}, comic, 13,
          u"Bonjour ! Pour t'entraîner à faire des divisions euclidiennes, choisis un niveau de difficulté."_s, true);
    ligne(u"Image2"_s, {712, 64, 169, 441}, {}, 0, {}, true);
    ligne(u"arc1"_s, {536, 40, 41, 17}, {}, 0, {}, false);
    ligne(u"arc2"_s, {536, 40, 73, 17}, {}, 0, {}, false);
    ligne(u"arc3"_s, {536, 40, 105, 17}, {}, 0, {}, false);
    // The signs fill the gaps between the equality's boxes, all four in one font.
    ligne(u"egal"_s, {113, 144, 23, 26}, sansSerif, 19, u"="_s, false);
    // dv ends at 136 + 57 = 193, where this sign starts, and the sign ends at 193 + 23 = 216,
    // where qt starts. Moving a box means moving its neighbours too.
    ligne(u"fois"_s, {193, 144, 23, 26}, sansSerif, 19, u"×"_s, false);
    ligne(u"plus"_s, {273, 144, 23, 26}, sansSerif, 19, u"+"_s, false);
    // The second line closes up the same way: rs2 ends at 96 + 57 = 153, and this sign at 153 + 15
    // = 168, where dv2 starts.
    ligne(u"inf"_s, {153, 184, 15, 26}, sansSerif, 19, u"<"_s, false);
    // oui and non in frames for a finger, around where the words have always stood.
    ligne(u"oui"_s, {140, 108, 42, 26}, comic, 13, u"oui"_s, false);
    ligne(u"non"_s, {221, 108, 43, 26}, comic, 13, u"non"_s, false);
    // Label19 and Label20 are shown from the start but hold no text yet, so only their top left
    // corner is fixed.
    ligne(u"Label19"_s, {560, 523, 0, 0}, comic, 16, {}, true);
    ligne(u"Label20"_s, {560, 555, 0, 0}, comic, 16, {}, true);
    ligne(u"reponse"_s, {288, 184, 57, 26}, comic, 13, {}, false);
    ligne(u"valid"_s, {136, 264, 65, 25}, comic, 13, u"valider"_s, false);
    ligne(u"demarrer"_s, {272, 376, 121, 33}, comic, 13, u"Nouvelle division"_s, false);
    ligne(u"RadioGroup1"_s, {32, 336, 177, 101}, comic, 11, u"Choisis le niveau de difficulté..."_s, true);
    ligne(u"niv1"_s, {80, 356, 65, 25}, comic, 11, u"niveau 1"_s, true);
    ligne(u"niv2"_s, {80, 380, 73, 25}, comic, 11, u"niveau 2"_s, true);
    ligne(u"niv3"_s, {80, 404, 65, 25}, comic, 11, u"niveau 3"_s, true);
    ligne(u"Button1"_s, {56, 576, 129, 33}, comic, 13, u"Quitter"_s, true);
    ligne(u"hilfe"_s, {272, 436, 121, 33}, comic, 13, u"À l'aide !"_s, false);
    ligne(u"dd"_s, {56, 144, 57, 26}, comic, 13, {}, false);
    ligne(u"dv"_s, {136, 144, 57, 26}, comic, 13, {}, false);
    ligne(u"qt"_s, {216, 144, 57, 26}, comic, 13, {}, false);
    ligne(u"rs"_s, {296, 144, 57, 26}, comic, 13, {}, false);
    ligne(u"rs2"_s, {96, 184, 57, 26}, comic, 13, {}, false);
    ligne(u"dv2"_s, {168, 184, 57, 26}, comic, 13, {}, false);

    // The board: boxes and labels of column c stand 32 pixels right of column c - 1.
    for (int c = 1; c <= 5; ++c)
        ligne(nomDividende(c), {544 + 32 * (c - 1), 64, 25, 37}, comic, 21, {}, false);
    // Rows are 80 pixels apart, and each remainder stands 40 pixels below the product of the same
    // row: 104 then 144 for row 1, 344 then 384 for row 4.
    const int hautsRestes[] = {144, 224, 304, 384}, hautsProduits[] = {104, 184, 264, 344};
    for (int r = 1; r <= 4; ++r) {
        // Lower rows lack their leftmost cells, so the loop starts at the row's first column,
        // while x still counts from column 1. The cell in row 4, column 4 stands at 544 + 96 =
        // 640.
        for (int c = premiereColonneReste(r); c <= 5; ++c)
            ligne(nomReste(r, c), {544 + 32 * (c - 1), hautsRestes[r - 1], 25, 37}, comic, 21, {}, false);
        // Unlike the boxes, the product labels are shown from the start, with no text in them.
        for (int c = premiereColonneProduit(r); c <= 5; ++c)
            ligne(nomProduit(r, c), {544 + 32 * (c - 1), hautsProduits[r - 1], 25, 33}, comic, 21, {}, true);
    }
    ligne(Case::diviseurDizaines().nom(), {728, 64, 25, 37}, comic, 21, {}, false);
    ligne(Case::diviseurUnites().nom(), {760, 64, 25, 37}, comic, 21, {}, false);
    // The quotient keeps the 32-pixel step from the divisor's tens: its fifth box stands at 728 +
    // 128 = 856, the position defilement() checks again for Edit28.
    for (int k = 1; k <= 5; ++k)
        ligne(nomQuotient(k), {728 + 32 * (k - 1), 144, 25, 37}, comic, 21, {}, false);

    // Each minus sign stands 14 pixels left of the first column its bar covers and 4 pixels below
    // the top of its product: 544 - 14 = 530 and 104 + 4 = 108 here.
    ligne(u"Label21"_s, {530, 108, 9, 29}, comic, 21, u"-"_s, false);
    ligne(u"Label22"_s, {530, 188, 9, 29}, comic, 21, u"-"_s, false);
    ligne(u"Label23"_s, {562, 268, 9, 29}, comic, 21, u"-"_s, false);
    ligne(u"Label24"_s, {594, 348, 9, 29}, comic, 21, u"-"_s, false);
    // Until a product is written, the bars stand under their whole row, within the dividend's columns.
    ligne(u"Label26"_s, {544, 115, 153, 29}, comic, 21, QString(12, u'_'), false);
    ligne(u"Label27"_s, {544, 195, 153, 29}, comic, 21, QString(12, u'_'), false);
    // The bars shrink with their rows. This one starts at column 2 and covers four columns, 3 * 32
    // + 25 = 121 pixels; the next starts at column 3 and covers three, 2 * 32 + 25 = 89.
    ligne(u"Label28"_s, {576, 275, 121, 29}, comic, 21, QString(10, u'_'), false);
    ligne(u"Label29"_s, {608, 355, 89, 29}, comic, 21, QString(7, u'_'), false);
}

void TestFenetre::disposition()
{
    QFETCH(QString, nom);
    QFETCH(QRect, place);
    QFETCH(QString, famille);
    QFETCH(int, pixels);
    QFETCH(QString, texte);
    QFETCH(bool, montre);

    Banc b;
    QWidget *client = b.fm.widget();
    QWidget *c = b.w(nom);
    // mapTo() needs an ancestor of the control, so this is checked before any position is read.
    QVERIFY(client->isAncestorOf(c));

    QCOMPARE(c->mapTo(client, QPoint(0, 0)), place.topLeft());
    // isEmpty() is true as soon as the width or the height is zero, yet the rectangle keeps its
    // corner, so the position above is checked in both cases.
    if (place.isEmpty())
        QCOMPARE(c->size(), c->sizeHint());
    else
        QCOMPARE(c->size(), place.size());
    if (!famille.isEmpty()) {
        QCOMPARE(c->font().family(), famille);
        QCOMPARE(c->font().pixelSize(), pixels);
        // QFontInfo tells which font was really matched. This fails where the expected substitute
        // isn't installed, even if the right family was asked for.
        QCOMPARE(QFontInfo(c->font()).family(), installee(famille));
    }
    QCOMPARE(legende(c), texte);
    // isHidden() tells whether the control itself was hidden, whatever the state of its parents;
    // isVisible() would also depend on the window being shown.
    QCOMPARE(!c->isHidden(), montre);
}

void TestFenetre::fenetre()
{
    Banc b;
    QCOMPARE(b.fm.windowTitle(), u"KORALUME"_s);
    QWidget *client = b.fm.widget();
    QCOMPARE(client->objectName(), u"client"_s);
    QCOMPARE(client->font().family(), comic);
    QCOMPARE(client->font().pixelSize(), 13);
    QCOMPARE(QFontInfo(client->font()).family(), u"Comic Neue"_s);

    // No level yet, so nothing can be started.
    for (const QString &n : {u"niv1"_s, u"niv2"_s, u"niv3"_s})
        QVERIFY(!b.w<QRadioButton>(n)->isChecked());
    QVERIFY(!b.montre(u"demarrer"_s));
}

void TestFenetre::proprietes()
{
    Banc b;
    QVERIFY(b.w<QLabel>(u"Label1"_s)->wordWrap());
    QCOMPARE(b.w<QPushButton>(u"demarrer"_s)->palette().color(QPalette::ButtonText), QColor(Qt::black));

    for (const QString &n : {u"oui"_s, u"non"_s, u"Edit1"_s, u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s})
        QVERIFY2(b.w(n)->cursor().shape() == Qt::PointingHandCursor, qPrintable(n));

    for (const QString &n : boitesDuPlateau()) {
        auto *e = b.w<QLineEdit>(n);
        // Read-only and without focus, a board box can be clicked but neither typed in nor reached
        // with Tab, so the focus stays on the control the child is using.
        QVERIFY2(e->isReadOnly(), qPrintable(n));
        QVERIFY2(e->focusPolicy() == Qt::NoFocus, qPrintable(n));
    }

    // The bars are drawn over the digits of their row, so only they let them through.
    const QStringList barres{u"Label26"_s, u"Label27"_s, u"Label28"_s, u"Label29"_s};
    const QList<QLabel *> etiquettes = b.fm.widget()->findChildren<QLabel *>();
    // Without this check, the loop below would pass on an empty list without testing anything.
    QVERIFY(!etiquettes.isEmpty());
    for (const QLabel *l : etiquettes)
        QVERIFY2(l->autoFillBackground() != barres.contains(l->objectName()), qPrintable(l->objectName()));
}

// The layout's cell table, entry by entry, and the meaning of each entry.
void TestFenetre::tableDesCases()
{
    // The order matters as much as the names, since the list is compared with Case::toutes() entry
    // by entry: dividend, remainders, divisor, quotient, products, then a minus sign and a bar for
    // each row in turn.
    const QStringList attendus = QStringLiteral(
        "Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Edit8 Edit9 Edit10 Edit11 Edit12 Edit13 Edit14 Edit15 "
        "Edit16 Edit17 Edit18 Edit19 Edit22 Edit23 Edit24 Edit25 Edit26 Edit27 Edit28 Label2 Label3 Label4 "
        "Label5 Label6 Label7 Label8 Label9 Label10 Label11 Label12 Label13 Label14 Label15 Label16 Label17 "
        "Label18 Label21 Label26 Label22 Label27 Label23 Label28 Label24 Label29").split(u' ');
    QCOMPARE(attendus.size(), Case::nombre);

    Banc b;
    const PlateauFenetre &p = b.fm.plateau();
    QStringList cases, noms;
    for (const Case c : Case::toutes()) {
        // An entry without a widget is written as "(rien)", so it fails the comparison at its
        // place in the list instead of crashing on a null pointer.
        cases << (p.cellule(c) ? p.cellule(c)->objectName() : u"(rien)"_s);
        noms << c.nom();
    }
    QCOMPARE(cases, attendus);
    QCOMPARE(noms, attendus);
    // The list above fixes the order; these pairs fix which row and column each entry means. They
    // lie mostly at the ends of rows, where a wrong first column would shift the names.
    const std::pair<Case, QString> sens[] = {
        {Case::dividende(1), u"Edit1"_s},    {Case::reste(1, 1), u"Edit6"_s},     {Case::reste(2, 2), u"Edit11"_s},
        {Case::reste(3, 5), u"Edit17"_s},    {Case::reste(4, 4), u"Edit18"_s},    {Case::diviseurDizaines(), u"Edit22"_s},
        {Case::diviseurUnites(), u"Edit23"_s}, {Case::quotient(1), u"Edit24"_s},  {Case::quotient(5), u"Edit28"_s},
        {Case::produit(1, 1), u"Label2"_s},  {Case::produit(2, 5), u"Label11"_s}, {Case::produit(3, 2), u"Label12"_s},
        {Case::produit(4, 5), u"Label18"_s}, {Case::moins(1), u"Label21"_s},      {Case::barre(1), u"Label26"_s},
        {Case::moins(4), u"Label24"_s},      {Case::barre(4), u"Label29"_s}};
    for (const auto &[c, nom] : sens)
        QCOMPARE(c.nom(), nom);
}

// These are the sizes of the drawings, not of the controls that hold them: arc1 is 17 pixels high
// but its drawing 12, and Image2 is 441 high but its drawing 422.
void TestFenetre::images_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QSize>("dessin");
    QTest::newRow("Image1") << u"Image1"_s << QSize(449, 281);
    QTest::newRow("Image2") << u"Image2"_s << QSize(169, 422);
    QTest::newRow("arc1") << u"arc1"_s << QSize(41, 12);
    QTest::newRow("arc2") << u"arc2"_s << QSize(73, 14);
    QTest::newRow("arc3") << u"arc3"_s << QSize(105, 15);
}

void TestFenetre::images()
{
    QFETCH(QString, nom);
    QFETCH(QSize, dessin);
    Banc b;
    QCOMPARE(b.w<Image>(nom)->tailleDessin(), dessin);
}

void TestFenetre::blancTransparent()
{
    Banc b;
    QWidget *client = b.fm.widget();
    const QColor fond = client->palette().color(QPalette::Window);
    QVERIFY(fond != QColor(Qt::white)); // else white paint would pass for transparency
    // Inside the bubble's outline, left of the text label: nothing but the picture here.
    const QPoint bulle(46, 116);
    // Label1 starts at x = 56, ten pixels to the right of this point. If a control were moved over
    // it, the colour read below would no longer be the picture's.
    QCOMPARE(client->childAt(bulle), b.w(u"Image1"_s));
    // The point is used both as a widget position and as an image pixel, which agree only when the
    // device pixel ratio is 1.
    const QImage rendu = client->grab().toImage();
    QCOMPARE(rendu.pixelColor(bulle), fond);
}

// Boxes and buttons paint their own rounded corners, in the window colour they stand on,
// and keep their inside in their own colour.
void TestFenetre::coinsDesBoites()
{
    Banc b;
    b.nouvelle(2, 4567, 12);
    // The answer box, "valider" and the help button are hidden at the start. The exercise has to
    // be taken past its partial dividend before they can be looked at.
    b.trouverPartiel(Division(2, 4567, 12));
    QWidget *client = b.fm.widget();
    const QColor fond = client->palette().color(QPalette::Window);
    const QImage rendu = client->grab().toImage();
    for (const char *nom : {"reponse", "valid", "hilfe", "Edit2", "Edit23", "Button1"}) {
        QWidget *c = b.w(QString::fromLatin1(nom));
        // A hidden control paints nothing, and its corners would match the window colour without
        // proving anything.
        QVERIFY2(c->isVisibleTo(client), nom);
        const QPoint coin = c->mapTo(client, QPoint(0, 0));
        QCOMPARE(rendu.pixelColor(coin), fond);
        // The last pixel lies at width - 1 and height - 1; one further would already be outside
        // the control.
        QCOMPARE(rendu.pixelColor(coin + QPoint(c->width() - 1, c->height() - 1)), fond);
        // Four pixels in from the left edge, at mid-height, is past the rounded corners and inside
        // the control.
        const QColor dedans = rendu.pixelColor(coin + QPoint(4, c->height() / 2));
        // A box is filled with its base colour; a button's face, in the style's shades of the
        // button colour, which is the window's own, is set off from the window all the same.
        if (qobject_cast<QLineEdit *>(c))
            QCOMPARE(dedans, c->palette().color(QPalette::Base));
        else
            QVERIFY2(dedans != fond, nom);
    }
}

void TestFenetre::bullesAide()
{
    // value() gives an empty string for a name that isn't here, so the loop below also checks that
    // every other widget of the window has no hint. A control given a hint must be added to this
    // table.
    const QHash<QString, QString> aides{
        {u"valid"_s, u"Clique ici pour valider tes réponses"_s},
        {u"hilfe"_s, u"Clique sur ce bouton si tu es bloqué"_s},
        {u"niv1"_s, u"dividende de 21 à 999 et diviseur de 2 à 9"_s},
        {u"niv2"_s, u"dividende de 100 à 9999 et diviseur de 10 à 15"_s},
        {u"niv3"_s, u"dividende de 1000 à 99999 et diviseur de 17 à 99"_s},
        {u"voix"_s, u"Clique pour que la chouette lise ses messages à voix haute (Ctrl+L) ; Ctrl+R fait réécouter "
                    u"le message."_s},
    };
    Banc b;
    // Both times are in milliseconds: half a second before a hint appears, then two and a half on
    // screen.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    for (const QWidget *c : b.fm.findChildren<QWidget *>()) {
        const QString nom = c->objectName();
        QCOMPARE(c->toolTip(), aides.value(nom));
        if (aides.contains(nom))
            QCOMPARE(c->toolTipDuration(), 2500);
    }
    // findChildren() doesn't return the window itself, so it is checked apart.
    QVERIFY(b.fm.toolTip().isEmpty());
    // Hints and the answer box's menu are in the desktop's font, the rest in the window's.
    for (const char *classe : {"QTipLabel", "QMenu"})
        QCOMPARE(QApplication::font(classe), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    QCOMPARE(b.fm.font().family(), u"Comic Sans MS"_s);
    QCOMPARE(b.fm.font().pixelSize(), 13);
}

void TestFenetre::ordreTabulation()
{
    const QStringList ordre{u"niv1"_s, u"niv2"_s, u"niv3"_s, u"demarrer"_s, u"dd"_s,    u"dv"_s,    u"qt"_s,    u"rs"_s,
                            u"rs2"_s,  u"dv2"_s,  u"reponse"_s,  u"valid"_s, u"hilfe"_s, u"voix"_s, u"Button1"_s};
    Banc b;
    QStringList vus;
    QWidget *premier = b.w(ordre.first());
    QWidget *c = premier;
    // The focus chain is a ring that also holds hidden widgets and ones Tab doesn't stop at. The
    // walk goes once round from niv1 and keeps only the listed names, so it checks their order
    // whatever is shown at the time.
    do {
        if (ordre.contains(c->objectName()))
            vus << c->objectName();
        c = c->nextInFocusChain();
    } while (c && c != premier);
    QCOMPARE(vus, ordre);

    // At start the focus is on the levels, not on "Quitter", which Tab reaches past the owl's
    // voice, and leaves for them.
    QTRY_COMPARE(QApplication::focusWidget(), b.w(u"niv1"_s));
    // The first Tab leaves the three levels at once, because only one of them is a Tab stop, and
    // passes over the controls that are still hidden.
    for (const QString &arret : {u"voix"_s, u"Button1"_s, u"niv1"_s}) {
        QTest::keyClick(b.fm.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b.w(arret));
    }

    // Through a step: the answer, "valider", the help, the voice, "Quitter", and round again.
    const Division d(2, 1987, 12);
    b.nouvelle(2, 1987, 12);
    b.trouverPartiel(d);
    // Once the partial dividend is found, the focus goes to the answer box by itself; the round
    // below starts from there.
    QTRY_COMPARE(QApplication::focusWidget(), b.w(u"reponse"_s));
    for (const QString &nom : {u"valid"_s, u"hilfe"_s, u"voix"_s, u"Button1"_s, u"reponse"_s}) {
        QTest::keyClick(b.fm.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b.w(nom));
    }
}

void TestFenetre::niveauArretTabulation_data()
{
    QTest::addColumn<int>("niveau");
    QTest::newRow("niveau 1") << 1;
    QTest::newRow("niveau 2") << 2;
    QTest::newRow("niveau 3") << 3;
}

void TestFenetre::niveauArretTabulation()
{
    QFETCH(int, niveau);
    Banc b;
    auto arret = [&](int n) {
        // Focus policies are sets of bits. Testing the Tab bit alone accepts StrongFocus, which
        // contains it, and refuses ClickFocus, which doesn't.
        return (b.w(u"niv"_s + QString::number(n))->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    };
    // Before any level is checked the first one is the stop; otherwise the keyboard couldn't reach
    // the group.
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(arret(n), n == 1);

    b.choisirNiveau(niveau);
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(arret(n), n == niveau);

    // From "Quitter", Tab stops on the checked level only, then on "Nouvelle division".
    QWidget *quitter = b.w(u"Button1"_s);
    quitter->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), quitter);
    QTest::keyClick(b.fm.windowHandle(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), b.w(u"niv"_s + QString::number(niveau)));
    QTest::keyClick(b.fm.windowHandle(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), b.w(u"demarrer"_s));

    // Gives a level other than the current one: 1 leads to 2, 2 to 3, and 3 back to 1. The stop
    // must follow a later choice as well as the first.
    const int autre = niveau % 3 + 1;
    b.choisirNiveau(autre);
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(arret(n), n == autre);
}

void TestFenetre::quitter_data()
{
    QTest::addColumn<int>("touche"); // 0: the window is closed by its own close button
    QTest::newRow("Entrée") << int(Qt::Key_Return);
    QTest::newRow("Entrée du pavé") << int(Qt::Key_Enter);
    QTest::newRow("Espace") << int(Qt::Key_Space);
    QTest::newRow("fermeture pendant un exercice") << 0;
}

void TestFenetre::quitter()
{
    QFETCH(int, touche);
    Banc b;
    if (touche) {
        // Tab from the levels, where the focus starts, past the owl's voice.
        QTRY_COMPARE(QApplication::focusWidget(), b.w(u"niv1"_s));
        // Two Tabs, as in ordreTabulation(): from the levels to voix, then to Button1.
        QTest::keyClick(b.fm.windowHandle(), Qt::Key_Tab);
        QTest::keyClick(b.fm.windowHandle(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), b.w(u"Button1"_s));
    } else {
        const Division d(2, 4567, 12);
        b.nouvelle(2, 4567, 12);
        b.trouverPartiel(d);
        // Makes sure an exercise is really under way, so that the window is closed in the middle
        // of a step.
        QVERIFY(b.montre(u"reponse"_s));
    }

    // exec() below doesn't return until the program ends, so the key or the closing is queued to
    // happen inside its loop. Done before exec(), the request to quit would have no effect.
    QTimer::singleShot(0, &b.fm, [&b, touche] {
        if (!touche)
            b.fm.close();
        else
            QTest::keyClick(b.fm.windowHandle(), Qt::Key(touche),
                            touche == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    });
    QTimer garde; // the program failed to end
    garde.setSingleShot(true);
    // If nothing ends the loop within five seconds, exec() returns 99 and the comparison with 0
    // fails, instead of the test hanging.
    connect(&garde, &QTimer::timeout, &garde, [] { QApplication::exit(99); });
    garde.start(5000);

    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(b.fm.isHidden());
}

void TestFenetre::clicAvantNiveau_data()
{
    QTest::addColumn<QPoint>("point"); // in the client area
    // The points are the centres of controls as placed in disposition_data(). Edit3 stands at 608,
    // 64 and measures 25 by 37, hence + 12 and + 18. The point for oui comes to 161, 121, the
    // middle of its frame at 140, 108.
    QTest::newRow("case du chiffre Edit3") << QPoint(608 + 12, 64 + 18);
    // Product labels are shown even when empty: the one in row 2, column 2 covers x from 576 to
    // 600, so this click lands on its last pixel column.
    QTest::newRow("plateau vide") << QPoint(600, 200);
    QTest::newRow("place de oui") << QPoint(152 + 9, 112 + 9);
    QTest::newRow("place de Nouvelle division") << QPoint(272 + 60, 376 + 16);
}

void TestFenetre::clicAvantNiveau()
{
    QFETCH(QPoint, point);
    Banc b;
    // The starting focus must have settled before the click, or the last check couldn't tell a
    // focus that stayed from one that arrived late.
    QTRY_COMPARE(QApplication::focusWidget(), b.w(u"niv1"_s));
    const QStringList avant = photo(b);
    const QString bulle = b.bulle();

    cliquerA(&b.fm, point);

    QCOMPARE(photo(b), avant);
    QCOMPARE(b.bulle(), bulle);
    // No random number was asked for, so the click didn't start drawing a division behind an
    // unchanged window.
    QVERIFY(b.hasard.bornes.empty());
    // The focus stays where the child starts.
    QCOMPARE(QApplication::focusWidget(), b.w(u"niv1"_s));
}

void TestFenetre::defilement_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<bool>("horizontale");
    QTest::addColumn<bool>("verticale");
    // The client needs 881 by 609 pixels, and a bar appears only in the direction that falls
    // short: 700 by 750 is too narrow but high enough, 1000 by 500 the reverse.
    QTest::newRow("assez grande") << QSize(1000, 700) << false << false;
    QTest::newRow("petite") << QSize(600, 400) << true << true;
    QTest::newRow("étroite") << QSize(700, 750) << true << false;
    QTest::newRow("basse") << QSize(1000, 500) << false << true;
}

void TestFenetre::defilement()
{
    QFETCH(QSize, taille);
    QFETCH(bool, horizontale);
    QFETCH(bool, verticale);
    Banc b;
    b.fm.resize(taille);
    QTRY_COMPARE(b.fm.size(), taille);
    QTRY_COMPARE(b.fm.horizontalScrollBar()->isVisibleTo(&b.fm), horizontale);
    QTRY_COMPARE(b.fm.verticalScrollBar()->isVisibleTo(&b.fm), verticale);

    // The client keeps its full drawing size; scrolling reaches its last pixel.
    const QWidget *vue = b.fm.viewport();
    QWidget *client = b.fm.widget();
    // 881 is the right edge of Image2, 712 + 169, and 609 the bottom of Button1, 576 + 33. The
    // bar's range is what the viewport can't show: 281 for a viewport 600 wide, and zero once
    // everything fits.
    QCOMPARE(b.fm.horizontalScrollBar()->maximum(), qMax(0, 881 - vue->width()));
    QCOMPARE(b.fm.verticalScrollBar()->maximum(), qMax(0, 609 - vue->height()));
    QVERIFY(client->width() >= 881 && client->height() >= 609);
    // Measured in the client and not in the viewport, so these positions must be the same at every
    // window size.
    QCOMPARE(b.w(u"Edit28"_s)->mapTo(client, QPoint(0, 0)), QPoint(856, 144));
    QCOMPARE(b.w(u"Button1"_s)->mapTo(client, QPoint(0, 0)), QPoint(56, 576));
}

KORALUME_TEST_MAIN(TestFenetre)
#include "tst_fenetre.moc"
