// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// At two device pixels to the point (QT_SCALE_FACTOR=2, set by CTest): the same layout
// in points, pictures and icons drawn from pixels as fine as the screen's.
#include "banc.h"

#include "window/icone.h"
#include "window/image.h"

namespace {

// How dark each device pixel is, from 0 (white) to 255 (black); the window's own grey is about 16.
int noirceur(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return (255 - qGray(p)) * qAlpha(p) / 255;
}

QImage pixelsDe(QWidget *image)
{
    return image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

constexpr int clair = 25, fonce = 230; // below / above: that pixel is plainly out of / inside a stroke

// Pixels neither plainly inside nor plainly outside a stroke, along a row or a column.
int gris(int debut, int fin, const std::function<int(int)> &lire)
{
    int n = 0;
    for (int i = debut; i < fin; ++i) {
        const int v = lire(i);
        if (v > clair && v < fonce)
            ++n;
    }
    return n;
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void positions_data();
    void positions();
    void cadreNet();
    void imagesPlusFinesQueLePoint_data();
    void imagesPlusFinesQueLePoint();
    void icones_data();
    void icones();
};

void TestHiDpi::initTestCase()
{
    Banc b;
    if (b.fm.devicePixelRatioF() != 2)
        QSKIP("needs QT_SCALE_FACTOR=2");
}

void TestHiDpi::positions_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("place");
    QTest::newRow("bulle") << u"Label1"_s << QRect(56, 64, 329, 113);
    QTest::newRow("dividende, colonne 1") << u"Edit1"_s << QRect(544, 64, 25, 37);
    QTest::newRow("quotient, chiffre 5") << u"Edit28"_s << QRect(856, 144, 25, 37);
    QTest::newRow("produit, ligne 4, colonne 3") << u"Label16"_s << QRect(608, 344, 25, 33);
    QTest::newRow("Quitter") << u"Button1"_s << QRect(56, 576, 129, 33);
    QTest::newRow("cadre") << u"Image2"_s << QRect(712, 64, 169, 441);
}

// Every control stands where it stands at one pixel to the point, and so do the pictures' drawn sizes.
void TestHiDpi::positions()
{
    QFETCH(QString, nom);
    QFETCH(QRect, place);
    Banc b;
    QWidget *client = b.w(u"client"_s);
    QWidget *c = b.w(nom);
    QCOMPARE(QRect(c->mapTo(client, QPoint(0, 0)), c->size()), place);
    QCOMPARE(b.w<Image>(u"Image1"_s)->tailleDessin(), QSize(449, 281));
    QCOMPARE(b.w<Image>(u"Image2"_s)->tailleDessin(), QSize(169, 422));
}

// The frame's strokes (4 of 200 pixels across, rows 75 to 78 of 500) end within one device pixel:
// a picture drawn for one pixel to the point and stretched would leave two or more grey ones.
void TestHiDpi::cadreNet()
{
    Banc b;
    const QImage cadre = pixelsDe(b.w(u"Image2"_s));
    QCOMPARE(cadre.size(), QSize(338, 882));
    const int ligne = 600, colonne = 200;
    QVERIFY(noirceur(cadre, 0, ligne) >= fonce);
    QVERIFY(noirceur(cadre, 20, ligne) <= clair);
    QVERIFY(gris(0, 20, [&](int x) { return noirceur(cadre, x, ligne); }) <= 1);
    // The bar: 63.3 to 66.7 points down, so one grey device pixel above it and one below.
    QVERIFY(noirceur(cadre, colonne, 130) >= fonce);
    QVERIFY(gris(110, 150, [&](int y) { return noirceur(cadre, colonne, y); }) <= 2);
}

void TestHiDpi::imagesPlusFinesQueLePoint_data()
{
    QTest::addColumn<QString>("nom");
    for (const char *nom : {"Image1", "arc1", "arc2", "arc3"})
        QTest::newRow(nom) << QString::fromLatin1(nom);
}

// Somewhere a point of the picture holds both a black device pixel and a blank one: a picture
// drawn at one pixel to the point and doubled has every point of one piece. (The frame's
// straight strokes have no such point; cadreNet sees to it.)
void TestHiDpi::imagesPlusFinesQueLePoint()
{
    QFETCH(QString, nom);
    Banc b;
    auto *image = b.w<Image>(nom);
    image->show();
    const QImage pixels = pixelsDe(image);
    QCOMPARE(pixels.size(), image->size() * 2);
    int fins = 0;
    for (int y = 0; y + 1 < pixels.height(); y += 2)
        for (int x = 0; x + 1 < pixels.width(); x += 2) {
            const int v[] = {noirceur(pixels, x, y), noirceur(pixels, x + 1, y), noirceur(pixels, x, y + 1),
                             noirceur(pixels, x + 1, y + 1)};
            const auto [min, max] = std::minmax_element(std::begin(v), std::end(v));
            if (*min <= clair && *max >= fonce)
                ++fins;
        }
    QVERIFY2(fins > 0, qPrintable(nom));
}

void TestHiDpi::icones_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("fenetre") << u"icone"_s;
    QTest::newRow("programme") << u"icone6"_s;
}

// A 32-point icon at ratio 2 comes from the 64-pixel render, not from the 32-pixel drawing stretched.
void TestHiDpi::icones()
{
    QFETCH(QString, nom);
    auto pixels = [](const QPixmap &p) {
        QImage i = p.toImage().convertToFormat(QImage::Format_ARGB32);
        i.setDevicePixelRatio(1);
        return i;
    };
    const QIcon icone = Icone::charger(nom);
    const QPixmap double_ = icone.pixmap(QSize(32, 32), 2.0);
    QCOMPARE(double_.deviceIndependentSize(), QSizeF(32, 32));
    QCOMPARE(pixels(double_), pixels(QPixmap(u":/"_s + nom + u"-64.png"_s)));
    // And at one pixel to the point it is the 32-pixel drawing itself.
    QCOMPARE(pixels(icone.pixmap(QSize(32, 32), 1.0)), pixels(QPixmap(u":/"_s + nom + u".png"_s)));
}

KORALUME_TEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
