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
};

Cliche prendre(QWidget *client)
{
    const QPixmap p = client->grab();
    return {p.toImage().convertToFormat(QImage::Format_ARGB32), p.devicePixelRatio()};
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

} // namespace

class TestSignes : public QObject
{
    Q_OBJECT

private slots:
    void plateauxFinis_data();
    void plateauxFinis();
};

void TestSignes::plateauxFinis_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<quint32>("diviseur");
    QTest::addColumn<qreal>("zoom");
    for (qreal zoom : {1.0, 1.75, 2.5}) {
        const QByteArray z = " at " + QByteArray::number(qRound(zoom * 100)) + " %";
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
    b.zoomer(zoom);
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

        // The minus sign: its ink between 30 % and 70 % of the digits' height, as heavy as they are.
        const QRect m = avec.place(moins, client);
        const auto [hautMoins, basMoins] = lignesEncrees(avec.pixels, m);
        QVERIFY2(hautMoins >= 0, qPrintable(quelle));
        const qreal hauteur = basChiffres + 1 - hautChiffres;
        QVERIFY2((hautMoins - hautChiffres) / hauteur >= 0.3, qPrintable(quelle));
        QVERIFY2((basMoins + 1 - hautChiffres) / hauteur <= 0.7, qPrintable(quelle));
        int traitMoins = 0;
        for (int y = m.top(); y <= m.bottom(); ++y)
            traitMoins += au(avec.pixels, m.center().x(), y);
        QVERIFY2(traitMoins >= traitChiffre,
                 qPrintable(quelle + u": minus %1, digit %2"_s.arg(traitMoins).arg(traitChiffre)));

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

KORALUME_TEST_MAIN(TestSignes)
#include "tst_signes.moc"
