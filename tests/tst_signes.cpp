// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The minus signs and bars of finished boards, read from the window's pixels, at three zooms and
// at whatever device pixel ratio the run has (CTest runs it at 1 and at 2).
#include "banc.h"

#include <algorithm>

namespace {

constexpr int encre = 128; // darker than this (0 white, 255 black): ink
constexpr int clair = 25;  // no darker than this over the background: no ink at all

int noirceur(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return (255 - qGray(p)) * qAlpha(p) / 255;
}

// The board in device pixels, and where a control stands in them.
struct Cliche
{
    QImage pixels;
    qreal ratio;
    QRect place(QWidget *c, QWidget *client) const
    {
        const QRect r(c->mapTo(client, QPoint(0, 0)), c->size());
        return QRect((QPointF(r.topLeft()) * ratio).toPoint(), (QSizeF(r.size()) * ratio).toSize());
    }
    // The ink of a box's text, inside its frame, which is no ink of the text.
    QRect encreDans(const QRect &boite) const;
};

Cliche prendre(QWidget *client)
{
    const QPixmap p = client->grab();
    return {p.toImage().convertToFormat(QImage::Format_ARGB32), p.devicePixelRatio()};
}

// The smallest rectangle holding every pixel of `r` plainly unlike the colour at its top-left
// corner: the ink of a text over its box's background, white or red.
QRect encreSur(const QImage &image, const QRect &r)
{
    const QRgb fond = image.pixel(r.topLeft());
    QRect encre;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qRed(p) - qRed(fond)) + qAbs(qGreen(p) - qGreen(fond)) + qAbs(qBlue(p) - qBlue(fond)) > 200)
                encre |= QRect(x, y, 1, 1);
        }
    return encre;
}

QRect Cliche::encreDans(const QRect &boite) const
{
    const int cadre = qRound(3 * ratio);
    return encreSur(pixels, boite.adjusted(cadre, cadre, -cadre, -cadre));
}

// First and last rows holding ink in the rectangle, or an empty pair.
std::pair<int, int> lignesEncrees(const QImage &image, const QRect &r)
{
    int haut = -1, bas = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (noirceur(image, x, y) > encre) {
                if (haut < 0)
                    haut = y;
                bas = y;
                break;
            }
    return {haut, bas};
}

// The division played up to its equality, filled in right or by the help, then zoomed.
// A zoom of the window, or with none, full screen on the board's arrangement: then the zoom
// that fits the screen.
constexpr qreal auTableau = 0;
constexpr qreal zooms[] = {1.0, 1.75, 2.5, auTableau};
// Where a row looks at the board, for its name.
QByteArray ou(qreal zoom)
{
    return zoom == auTableau ? " on the board" : " at " + QByteArray::number(qRound(zoom * 100)) + " %";
}
void agrandir(Banc &b, qreal &zoom)
{
    if (zoom != auTableau) {
        b.zoomer(zoom);
        return;
    }
    b.fm.showFullScreen();
    QVERIFY(QTest::qWaitFor([&] { return b.fm.isFullScreen() && b.fm.zoom() != 1.0; }));
    zoom = b.fm.zoom();
}

Cliche aLEgalite(Banc &b, const Division &d, bool aide, qreal &zoom)
{
    b.nouvelle(d.niveau, d.dividende, d.diviseur);
    b.trouverPartiel(d);
    b.jouerChiffres(d);
    const QString n = QString::number(d.dividende), v = QString::number(d.diviseur);
    const QString q = QString::number(d.quotient()), r = QString::number(d.reste());
    if (aide)
        b.cliquer(u"hilfe"_s);
    else
        b.remplirEgalite(n, v, q, r, r, v);
    agrandir(b, zoom);
    return prendre(b.w(u"client"_s));
}

} // namespace

class TestSignes : public QObject
{
    Q_OBJECT

private slots:
    void plateauxFinis_data();
    void plateauxFinis();
    void centrage_data();
    void centrage();
    void signesEgalite_data() { centrage_data(); }
    void signesEgalite();
    void ouiNon_data() { centrage_data(); }
    void ouiNon();
};

void TestSignes::plateauxFinis_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<quint32>("diviseur");
    QTest::addColumn<qreal>("zoom");
    for (qreal zoom : zooms) {
        const QByteArray z = ou(zoom);
        // Three product rows are the most a level 2 division has; level 3 fills all four.
        QTest::newRow("niveau 2, trois rangees" + z) << 2 << 9876u << 12u << zoom;
        QTest::newRow("niveau 3, quatre rangees" + z) << 3 << 98765u << 43u << zoom;
        QTest::newRow("niveau 3, restes de deux chiffres" + z) << 3 << 99999u << 17u << zoom;
    }
}

// Each bar is one stroke under its whole row over the digits, which show through; each minus sign
// sits at the middle height of its row's digits, at least as heavy as their strokes.
void TestSignes::plateauxFinis()
{
    QFETCH(int, niveau);
    QFETCH(quint32, dividende);
    QFETCH(quint32, diviseur);
    QFETCH(qreal, zoom);
    const Division d(niveau, dividende, diviseur);
    Banc b;
    b.jouer(d);
    agrandir(b, zoom);
    QCOMPARE(b.lirePlateauEntier(), d.entiere);
    QWidget *client = b.w(u"client"_s);
    const Cliche avec = prendre(client);
    const qreal ratio = avec.ratio;
    QCOMPARE(ratio, b.fm.devicePixelRatioF());

    for (int ligne = 1; ligne <= d.chiffresQuotient(); ++ligne) {
        const QString quelle = u"ligne "_s + QString::number(ligne);
        QWidget *moins = b.w(Case::moins(ligne).nom());
        QWidget *barre = b.w(Case::barre(ligne).nom());
        QList<QWidget *> chiffres;
        for (int c = premiereColonneProduit(ligne); c <= 5; ++c)
            chiffres << b.w(nomProduit(ligne, c));

        // The digits alone, to measure them and to see that the bar hides none of their ink.
        moins->hide();
        barre->hide();
        const Cliche sans = prendre(client);
        moins->show();
        barre->show();
        QRect rangee;
        for (QWidget *c : chiffres)
            rangee |= sans.place(c, client);
        const auto [hautChiffres, basChiffres] = lignesEncrees(sans.pixels, rangee);
        QVERIFY2(hautChiffres >= 0, qPrintable(quelle));
        // How heavy a digit's stroke is: the ink across a run of dark pixels, most often, over
        // the window's own grey, read in a corner no digit reaches.
        const int fond = noirceur(sans.pixels, rangee.left(), rangee.top());
        auto au = [fond](const QImage &image, int x, int y) { return std::max(0, noirceur(image, x, y) - fond); };
        std::vector<int> traits;
        for (int y = hautChiffres; y <= basChiffres; ++y) {
            int somme = 0;
            for (int x = rangee.left(); x <= rangee.right() + 1; ++x) {
                const int v = x <= rangee.right() ? au(sans.pixels, x, y) : 0;
                if (v > clair) {
                    somme += v;
                } else if (somme > 0) {
                    traits.push_back(somme);
                    somme = 0;
                }
            }
        }
        std::nth_element(traits.begin(), traits.begin() + traits.size() / 2, traits.end());
        const int traitChiffre = traits[traits.size() / 2];

        // The minus sign, the bar under it hidden: its ink between 30 % and 70 % of the digits'
        // height, as heavy as they are, and just left of the product's first digit.
        barre->hide();
        const Cliche moinsSeul = prendre(client);
        barre->show();
        const QRect m = avec.place(moins, client);
        const auto [hautMoins, basMoins] = lignesEncrees(moinsSeul.pixels, m);
        QVERIFY2(hautMoins >= 0, qPrintable(quelle));
        const qreal hauteur = basChiffres + 1 - hautChiffres;
        QVERIFY2((hautMoins - hautChiffres) / hauteur >= 0.3, qPrintable(quelle));
        QVERIFY2((basMoins + 1 - hautChiffres) / hauteur <= 0.7, qPrintable(quelle));
        int traitMoins = 0;
        for (int y = m.top(); y <= m.bottom(); ++y)
            traitMoins += au(moinsSeul.pixels, m.center().x(), y);
        QVERIFY2(traitMoins >= traitChiffre,
                 qPrintable(quelle + u": minus %1, digit %2"_s.arg(traitMoins).arg(traitChiffre)));
        const QRect encreMoins = encreSur(moinsSeul.pixels, m.adjusted(-1, -1, 1, 1));
        const QRect encreProduit = encreSur(sans.pixels, rangee);
        // In the half column before the first digit's place, clear of its ink.
        QRect premier;
        for (QWidget *c : chiffres)
            if (premier.isNull() && !b.texte(c->objectName()).isEmpty())
                premier = avec.place(c, client);
        const qreal pas = 32 * zoom * ratio;
        QVERIFY2(encreMoins.right() < encreProduit.left() && encreMoins.left() >= premier.left() - pas / 2,
                 qPrintable(u"%1: minus from %2 to %3, product's place from %4"_s.arg(quelle)
                                .arg(encreMoins.left())
                                .arg(encreMoins.right())
                                .arg(premier.left())));

        // The bar runs under the whole product, and never past the dividend's first or last box.
        const QRect dividende = avec.place(b.w(nomDividende(1)), client) | avec.place(b.w(nomDividende(5)), client);
        const QRect barreVue = avec.place(barre, client);
        QVERIFY2(barreVue.left() >= dividende.left() && barreVue.right() <= dividende.right(), qPrintable(quelle));
        QVERIFY2(barreVue.left() < encreProduit.left() && barreVue.right() > encreProduit.right(), qPrintable(quelle));

        // The bar: on one of its rows, ink from its left edge to within 3 pixels of its right edge.
        const QRect r = avec.place(barre, client);
        int meilleurDebut = -1, meilleureFin = -1;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            int x = r.left();
            while (x <= r.right() && noirceur(avec.pixels, x, y) <= encre)
                ++x;
            int fin = x;
            while (fin <= r.right() && noirceur(avec.pixels, fin, y) > encre)
                ++fin;
            if (fin - x > meilleureFin - meilleurDebut) {
                meilleurDebut = x;
                meilleureFin = fin;
            }
        }
        const QString etendue = u"%1: ink %2 to %3 of %4 to %5"_s.arg(quelle)
                                    .arg(meilleurDebut)
                                    .arg(meilleureFin)
                                    .arg(r.left())
                                    .arg(r.right() + 1);
        QVERIFY2(meilleurDebut == r.left(), qPrintable(etendue));
        QVERIFY2(meilleureFin >= r.right() + 1 - qRound(3 * ratio), qPrintable(etendue));
        // See-through: every pixel of ink under the bar is still ink with the bar drawn.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (noirceur(sans.pixels, x, y) > encre)
                    QVERIFY2(noirceur(avec.pixels, x, y) > encre, qPrintable(quelle));
    }
}

void TestSignes::centrage_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<bool>("aide");
    for (qreal zoom : zooms) {
        const QByteArray z = ou(zoom);
        QTest::newRow("tapee" + z) << zoom << false;
        QTest::newRow("par l'aide, en rouge" + z) << zoom << true;
    }
}

// The board's digits stand in the middle of their boxes, and the equality's numbers have as much
// room on their left as on their right, typed or written by the help in red.
void TestSignes::centrage()
{
    QFETCH(qreal, zoom);
    QFETCH(bool, aide);
    const Division d(3, 98765, 43);
    Banc b;
    QWidget *client = b.w(u"client"_s);
    const Cliche vu = aLEgalite(b, d, aide, zoom);
    const qreal ratio = vu.ratio;

    int vus = 0;
    for (const auto &[nom, texte] : b.lirePlateau().textes) {
        if (texte.isEmpty())
            continue;
        const QRect r = vu.place(b.w(nom), client);
        const QRect encre = vu.encreDans(r);
        const qreal decalage = (encre.left() + encre.right()) / 2.0 - (r.left() + r.right()) / 2.0;
        // A pixel and a half: the digits' own shapes sit a little apart in their widths.
        QVERIFY2(qAbs(decalage) <= 1.5 * ratio, qPrintable(u"%1 is %2 px off centre"_s.arg(nom).arg(decalage)));
        ++vus;
    }
    QVERIFY(vus > 25); // the digits of the board up to the equality

    for (const QString &nom : {u"dd"_s, u"dv"_s, u"qt"_s, u"rs"_s, u"rs2"_s, u"dv2"_s}) {
        auto *e = b.w<QLineEdit>(nom);
        QCOMPARE(e->palette().color(QPalette::Base) == QColor(Qt::red), aide);
        const QRect r = vu.place(e, client);
        const QRect encre = vu.encreDans(r);
        QVERIFY2(!encre.isEmpty(), qPrintable(nom));
        const int gauche = encre.left() - r.left(), droite = r.right() - encre.right();
        QVERIFY2(qAbs(gauche - droite) <= 3 * ratio,
                 qPrintable(u"%1: %2 px left, %3 px right"_s.arg(nom).arg(gauche).arg(droite)));
    }
}

// "=", "×", "+" and "<" in one font, each in the middle of the gap between its boxes and at the
// middle height of their text.
void TestSignes::signesEgalite()
{
    QFETCH(qreal, zoom);
    QFETCH(bool, aide);
    const Division d(2, 9876, 12);
    Banc b;
    QWidget *client = b.w(u"client"_s);
    const Cliche vu = aLEgalite(b, d, aide, zoom);
    const qreal ratio = vu.ratio;
    QCOMPARE(b.texte(u"fois"_s), u"×"_s);

    // Each sign with the boxes on either side of it.
    const std::tuple<QString, QString, QString> signes[] = {{u"egal"_s, u"dd"_s, u"dv"_s},
                                                            {u"fois"_s, u"dv"_s, u"qt"_s},
                                                            {u"plus"_s, u"qt"_s, u"rs"_s},
                                                            {u"inf"_s, u"rs2"_s, u"dv2"_s}};
    std::vector<qreal> milieux;
    std::map<QString, int> hauteurs;
    for (const auto &[nom, avant, apres] : signes) {
        QCOMPARE(b.w(nom)->font(), b.w(u"egal"_s)->font());
        const QRect gauche = vu.place(b.w(avant), client), droite = vu.place(b.w(apres), client);
        const QRect entre(QPoint(gauche.right() + 1, gauche.top()), QPoint(droite.left() - 1, gauche.bottom()));
        const QRect encre = encreSur(vu.pixels, entre);
        QVERIFY2(!encre.isEmpty(), qPrintable(nom));
        const int aGauche = encre.left() - entre.left(), aDroite = entre.right() - encre.right();
        QVERIFY2(qAbs(aGauche - aDroite) <= 1 + qRound(ratio),
                 qPrintable(u"%1: %2 px left, %3 px right"_s.arg(nom).arg(aGauche).arg(aDroite)));
        // Where the sign's middle stands against the middle of the text in the box beside it.
        const QRect texte = vu.encreDans(gauche);
        milieux.push_back((encre.top() + encre.bottom()) / 2.0 - (texte.top() + texte.bottom()) / 2.0);
        hauteurs[nom] = encre.height();
    }
    const auto [bas, haut] = std::minmax_element(milieux.begin(), milieux.end());
    QVERIFY2(*haut - *bas <= 1 + ratio, qPrintable(u"middles from %1 to %2 px"_s.arg(*bas).arg(*haut)));
    // "<", "+" and "×" stand as tall as one another, to a fifth; "=" is lower by its design.
    for (const QString &nom : {u"plus"_s, u"fois"_s})
        QVERIFY2(qAbs(hauteurs[nom] - hauteurs[u"inf"_s]) <= hauteurs[u"inf"_s] / 5 + 1,
                 qPrintable(u"%1 %2 px tall, < %3 px"_s.arg(nom).arg(hauteurs[nom]).arg(hauteurs[u"inf"_s])));
}

// oui and non each in the middle of a frame that shows, and a click inside the frame, away from
// the word, answers.
void TestSignes::ouiNon()
{
    QFETCH(qreal, zoom);
    QFETCH(bool, aide);
    if (aide)
        QSKIP("the help plays no part here");
    Banc b;
    b.nouvelle(2, 1987, 12);
    agrandir(b, zoom);
    QWidget *client = b.w(u"client"_s);
    const Cliche vu = prendre(client);
    const qreal ratio = vu.ratio;
    for (const QString &nom : {u"oui"_s, u"non"_s}) {
        const QRect r = vu.place(b.w(nom), client);
        // The frame: unlike the window's colour just outside it, on all four sides.
        const QRgb fenetre = vu.pixels.pixel(r.left() - 2, r.center().y());
        for (const QPoint bord : {QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y()),
                                  QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom())})
            QVERIFY2(vu.pixels.pixel(bord) != fenetre, qPrintable(nom));
        const int cadre = qRound(3 * ratio);
        const QRect encre = encreSur(vu.pixels, r.adjusted(cadre, cadre, -cadre, -cadre));
        const int gauche = encre.left() - r.left(), droite = r.right() - encre.right();
        const int haut = encre.top() - r.top(), bas = r.bottom() - encre.bottom();
        QVERIFY2(qAbs(gauche - droite) <= 3 * ratio && gauche >= 6 * zoom * ratio,
                 qPrintable(u"%1: %2 px left, %3 px right"_s.arg(nom).arg(gauche).arg(droite)));
        // A word's ink is not its line's: "oui" has no descender, a line of text has room for one.
        QVERIFY2(haut >= 2 * zoom * ratio && bas >= 2 * zoom * ratio,
                 qPrintable(u"%1: %2 px above, %3 px below"_s.arg(nom).arg(haut).arg(bas)));
    }
    // 1 is less than 12: "non" clicked in its frame's corner widens the arc.
    QWidget *non = b.w(u"non"_s);
    QTest::mouseClick(b.fm.windowHandle(), Qt::LeftButton, {}, non->mapTo(&b.fm, QPoint(2, 2)));
    QVERIFY(b.montre(u"arc2"_s));
}

KORALUME_TEST_MAIN(TestSignes)
#include "tst_signes.moc"
