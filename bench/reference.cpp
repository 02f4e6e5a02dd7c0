// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the start-up figures: a window with the same kinds and
// numbers of controls as KORALUME's, at the same fixed places and with the same
// texts and pictures, shown or hidden alike at start, maximised, and created
// the plain way: no fonts, style, palette or picture work of its own.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// The picture is shrunk or stretched to fit inside place with its proportions kept, then pinned to
// the top left, so any spare room falls on the right or below: a square picture in 457 x 281
// becomes 281 x 281 and leaves 176 pixels free at its right.
QLabel *image(QWidget *parent, const QString &ressource, const QRect &place)
{
    auto *l = new QLabel(parent);
    l->setGeometry(place);
    l->setPixmap(QPixmap(ressource).scaled(place.size(), Qt::KeepAspectRatio));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLabel *etiquette(QWidget *parent, const QRect &place, const QString &texte = QString())
{
    auto *l = new QLabel(texte, parent);
    l->setGeometry(place);
    return l;
}

QLineEdit *boite(QWidget *parent, const QRect &place)
{
    auto *e = new QLineEdit(parent);
    e->setGeometry(place);
    return e;
}

QPushButton *bouton(QWidget *parent, const QRect &place, const QString &texte)
{
    auto *b = new QPushButton(texte, parent);
    b->setGeometry(place);
    return b;
}

// A row of digit cells: first column, number of cells, top edge.
struct Rangee
{
    // colonne counts from 1, so cell k sits at the left origin + pas * (colonne + k - 1).
    int colonne, nombre, haut;
};
// These rows interleave with those of restes, 40 pixels apart (64, 104, 144...), and each row in
// both tables ends at column 5: {2, 4, 264} covers columns 2 to 5.
constexpr Rangee produits[] = {{1, 5, 104}, {1, 5, 184}, {2, 4, 264}, {3, 3, 344}};
constexpr Rangee restes[] = {{1, 5, 64}, {1, 5, 144}, {2, 4, 224}, {3, 3, 304}, {4, 2, 384}};
constexpr int pas = 32, gaucheEtiquettes = 546, gaucheBoites = 544, largeurChiffre = 25;
constexpr int hauteurEtiquette = 33, hauteurBoite = 37, gaucheDiviseur = 728;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(u"Référence"_s);
    // This is the size outside the maximised state; some controls lie beyond it, such as the
    // buttons at y = 576.
    fenetre.resize(746, 529);

    // Holds plain pointers to the controls hidden before the window is shown; fenetre, their
    // parent, owns them.
    QList<QWidget *> caches;
    // Siblings created later are stacked above earlier ones, so the pictures come before the text
    // and boxes that overlap them.
    image(&fenetre, u":/image1.png"_s, QRect(24, 32, 457, 281));
    auto *bulle = etiquette(&fenetre, QRect(56, 64, 329, 113),
                            u"Bonjour ! Pour t'entraîner à faire des divisions euclidiennes, choisis un niveau de difficulté."_s);
    bulle->setWordWrap(true);
    image(&fenetre, u":/image2.png"_s, QRect(712, 64, 169, 441));
    for (const Rangee &r : produits)
        for (int k = 0; k < r.nombre; ++k)
            etiquette(&fenetre, QRect(gaucheEtiquettes + pas * (r.colonne + k - 1), r.haut, largeurChiffre,
                                      hauteurEtiquette));
    // The three arcs share a corner, and each is one column step (32) wider than the last.
    caches << image(&fenetre, u":/arc1.png"_s, QRect(536, 40, 41, 17))
           << image(&fenetre, u":/arc2.png"_s, QRect(536, 40, 73, 17))
           << image(&fenetre, u":/arc3.png"_s, QRect(536, 40, 105, 17));
    caches << etiquette(&fenetre, QRect(120, 144, 11, 24), u"="_s) << etiquette(&fenetre, QRect(200, 144, 10, 24), u"x"_s)
           << etiquette(&fenetre, QRect(280, 144, 11, 24), u"+"_s);
    // These arrays are read in parallel by row r: each sign is 4 pixels below the top of its row
    // in produits and 16 left of its first label, as 562 = 546 + 32 - 16.
    const int hautsSignes[] = {108, 188, 268, 348}, gauchesSignes[] = {530, 530, 562, 594};
    const int traits[] = {12, 12, 10, 7}, largeursBarres[] = {156, 156, 130, 91};
    for (int r = 0; r < 4; ++r)
        caches << etiquette(&fenetre, QRect(gauchesSignes[r], hautsSignes[r], 9, 29), u"-"_s);
    // The bar is text, a run of underscores given 13 pixels each: 10 of them for a width of 130.
    for (int r = 0; r < 4; ++r)
        caches << etiquette(&fenetre, QRect(gauchesSignes[r] + 11, hautsSignes[r] + 7, largeursBarres[r], 29),
                            QString(traits[r], u'_'));
    caches << etiquette(&fenetre, QRect(157, 181, 8, 29), u"<"_s) << etiquette(&fenetre, QRect(152, 112, 18, 18), u"oui"_s)
           << etiquette(&fenetre, QRect(232, 112, 21, 18), u"non"_s);
    // With an empty rectangle these two labels exist as controls but paint nothing.
    etiquette(&fenetre, QRect(560, 523, 0, 0));
    etiquette(&fenetre, QRect(560, 555, 0, 0));

    caches << boite(&fenetre, QRect(288, 184, 57, 26)) << bouton(&fenetre, QRect(136, 264, 65, 25), u"valider"_s);
    for (const Rangee &r : restes)
        for (int k = 0; k < r.nombre; ++k)
            caches << boite(&fenetre, QRect(gaucheBoites + pas * (r.colonne + k - 1), r.haut, largeurChiffre,
                                            hauteurBoite));
    for (int k = 0; k < 2; ++k)
        caches << boite(&fenetre, QRect(gaucheDiviseur + pas * k, 64, largeurChiffre, hauteurBoite));
    for (int k = 0; k < 5; ++k)
        caches << boite(&fenetre, QRect(gaucheDiviseur + pas * k, 144, largeurChiffre, hauteurBoite));
    caches << bouton(&fenetre, QRect(272, 376, 121, 33), u"Nouvelle division"_s);
    auto *groupe = new QGroupBox(u"Choisis le niveau de difficulté..."_s, &fenetre);
    groupe->setGeometry(32, 336, 177, 101);
    const int largeursNiveaux[] = {65, 73, 65};
    // The radio buttons are children of the window, not of groupe, so their coordinates are the
    // window's; sharing a parent is enough to make them mutually exclusive.
    for (int k = 0; k < 3; ++k)
        (new QRadioButton(u"niveau "_s + QString::number(k + 1), &fenetre))
            ->setGeometry(80, 356 + 24 * k, largeursNiveaux[k], 25);
    bouton(&fenetre, QRect(56, 576, 129, 33), u"Quitter"_s);
    bouton(&fenetre, QRect(208, 576, 129, 33), u"Bilan"_s);
    caches << bouton(&fenetre, QRect(272, 436, 121, 33), u"A l'aide !"_s);
    // The first four boxes leave gaps for the signs made above: one ends at x = 113, "=" sits at
    // 120, the next starts at 136. The last two stand either side of "<".
    const QRect egalite[] = {{56, 144, 57, 26}, {136, 144, 57, 26}, {216, 144, 57, 26},
                             {296, 144, 57, 26}, {96, 184, 57, 26}, {168, 184, 57, 26}};
    for (const QRect &place : egalite)
        caches << boite(&fenetre, place);
    // An explicit hide() before the window is shown keeps a child hidden when its parent appears;
    // children not in the list appear with it.
    for (QWidget *c : caches)
        c->hide();

    fenetre.showMaximized();
    return QApplication::exec();
}
