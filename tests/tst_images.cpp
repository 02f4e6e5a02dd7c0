// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures as drawn: white left transparent, the black strokes kept, scaled
// down by the one factor that fits their box, each pixel as dark as the share it covers.
#include "banc.h"

#include "window/icone.h"
#include "window/image.h"

#include <QPainter>
#include <QStyleOption>

#include "window/style.h"

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void dessin_data();
    void dessin();
    void agrandie();
    void morceaux();
    void icones_data();
    void icones();
    void iconeGrisee();
};

namespace {

// Worked out the long way, in floating point: each pixel drawn is black, as opaque as the
// share of its area the stored picture's dark pixels cover.
QImage attendu(const QString &ressource, QSize taille)
{
    const QImage stockee = QImage(ressource).convertToFormat(QImage::Format_ARGB32);
    const double fx = double(stockee.width()) / taille.width(), fy = double(stockee.height()) / taille.height();
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x) {
            double sombre = 0;
            for (int j = int(y * fy); j < std::min(stockee.height(), int(std::ceil((y + 1) * fy))); ++j)
                for (int i = int(x * fx); i < std::min(stockee.width(), int(std::ceil((x + 1) * fx))); ++i) {
                    const double l = std::min(i + 1.0, (x + 1) * fx) - std::max(double(i), x * fx);
                    const double h = std::min(j + 1.0, (y + 1) * fy) - std::max(double(j), y * fy);
                    if (l > 0 && h > 0 && qGray(stockee.pixel(i, j)) <= 127)
                        sombre += l * h;
                }
            image.setPixel(x, y, qPremultiply(qRgba(0, 0, 0, qRound(255 * sombre / (fx * fy)))));
        }
    return image;
}

// The largest difference, channel by channel, between two pictures of one size.
int ecart(const QImage &a, const QImage &b)
{
    int e = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            e = std::max({e, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return e;
}

QImage vide(QSize taille)
{
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

void TestImages::dessin_data()
{
    QTest::addColumn<QString>("ressource");
    QTest::addColumn<QRect>("boite");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QString>("source"); // the copy the pixels are averaged from
    QTest::newRow("Image1") << u":/image1.png"_s << QRect(24, 32, 457, 281) << QSize(449, 281) << u":/image1.png"_s;
    QTest::newRow("Image2") << u":/image2.png"_s << QRect(712, 64, 169, 441) << QSize(169, 422) << u":/image2.png"_s;
    QTest::newRow("arc1") << u":/arc1.png"_s << QRect(536, 40, 41, 17) << QSize(41, 12) << u":/arc1.png"_s;
    QTest::newRow("arc2") << u":/arc2.png"_s << QRect(536, 40, 73, 17) << QSize(73, 14) << u":/arc2.png"_s;
    QTest::newRow("arc3") << u":/arc3.png"_s << QRect(536, 40, 105, 17) << QSize(105, 15) << u":/arc3.png"_s;
    // Zoomed: from the first copy at least as large, never an enlarged one.
    QTest::newRow("Image1 at 250 %") << u":/image1.png"_s << QRect(60, 80, 1143, 703) << QSize(1124, 703)
                                     << u":/image1@2x.png"_s;
    QTest::newRow("Image1 at 400 %") << u":/image1.png"_s << QRect(96, 128, 1828, 1124) << QSize(1798, 1124)
                                     << u":/image1@4x.png"_s;
    QTest::newRow("arc3 at 250 %") << u":/arc3.png"_s << QRect(1340, 100, 263, 42) << QSize(263, 39)
                                   << u":/arc3@2x.png"_s;
}

void TestImages::dessin()
{
    QFETCH(QString, ressource);
    QFETCH(QRect, boite);
    QFETCH(QSize, taille);
    QFETCH(QString, source);
    QWidget fenetre;
    Image image(ressource, boite, &fenetre);
    QCOMPARE(image.tailleDessin(), taille);

    QImage vu = vide(boite.size());
    image.render(&vu, QPoint(), QRegion(), QWidget::RenderFlags());
    QImage voulu = vide(boite.size());
    QPainter(&voulu).drawImage(0, 0, attendu(source, taille));
    // Rounding apart, the two agree.
    QCOMPARE_LE(ecart(vu, voulu), 1);
    // Both kinds of pixel are there: see-through paper and opaque black ink.
    QCOMPARE(vu.pixel(0, boite.height() - 1), qRgba(0, 0, 0, 0));
    bool encre = false;
    for (int y = 0; y < taille.height() && !encre; ++y)
        for (int x = 0; x < taille.width() && !encre; ++x)
            encre = vu.pixel(x, y) == qRgba(0, 0, 0, 255);
    QVERIFY(encre);
}

// A box larger than even the finer copy: that copy is scaled up smoothly, white still left
// out, ink still opaque in the middle of a stroke.
void TestImages::agrandie()
{
    const QRect boite(0, 0, 500, 150);
    QWidget fenetre;
    Image image(u":/arc1.png"_s, boite, &fenetre);
    QCOMPARE(image.tailleDessin(), QSize(500, 150));

    QImage vu = vide(boite.size());
    image.render(&vu, QPoint(), QRegion(), QWidget::RenderFlags());
    QImage fine = QImage(u":/arc1@4x.png"_s).convertToFormat(QImage::Format_ARGB32);
    fine.setDevicePixelRatio(1); // Qt reads "@4x" in the name as four pixels to the point
    for (int y = 0; y < fine.height(); ++y)
        for (int x = 0; x < fine.width(); ++x)
            if (qGray(fine.pixel(x, y)) > 127)
                fine.setPixel(x, y, qRgba(0, 0, 0, 0));
    QImage voulu = vide(boite.size());
    QPainter(&voulu).drawImage(0, 0, fine.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                             .scaled(boite.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QCOMPARE(ecart(vu, voulu), 0);
    QCOMPARE(vu.pixel(boite.width() / 2, boite.height() - 1), qRgba(0, 0, 0, 0)); // under the arc
    QCOMPARE(vu.pixel(boite.width() / 2, 2), qRgba(0, 0, 0, 255));                 // its top
}

// A repaint of several separate pieces of the picture, as when boxes over it change: each
// piece is drawn as in the whole picture, and nothing outside them.
void TestImages::morceaux()
{
    const QRect boite(712, 64, 169, 441);
    QWidget fenetre;
    Image image(u":/image2.png"_s, boite, &fenetre);
    QImage entier = vide(boite.size());
    image.render(&entier, QPoint(), QRegion(), QWidget::RenderFlags());

    const QRegion morceaux = QRegion(16, 0, 25, 37) + QRegion(48, 80, 25, 37) + QRegion(0, 200, 169, 120);
    QCOMPARE(morceaux.rectCount(), 3);
    QImage vu = vide(boite.size());
    image.render(&vu, QPoint(), morceaux, QWidget::RenderFlags());
    int encre = 0;
    for (int y = 0; y < boite.height(); ++y)
        for (int x = 0; x < boite.width(); ++x) {
            const bool dedans = morceaux.contains(QPoint(x, y));
            QCOMPARE(vu.pixel(x, y), dedans ? entier.pixel(x, y) : qRgba(0, 0, 0, 0));
            encre += dedans && qAlpha(vu.pixel(x, y)) == 255;
        }
    QVERIFY(encre > 0);
}

void TestImages::icones_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QSize>("demandee");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("fichier"); // what the pixels come from
    QTest::addColumn<QSize>("pixels");
    for (const QString &nom : {u"icone"_s, u"icone6"_s}) {
        const QByteArray n = nom.toLatin1();
        QTest::newRow(n + " 32") << nom << QSize(32, 32) << 1.0 << nom + u".png"_s << QSize(32, 32);
        QTest::newRow(n + " 16, from the drawing") << nom << QSize(16, 16) << 1.0 << nom + u".png"_s << QSize(16, 16);
        QTest::newRow(n + " 48") << nom << QSize(48, 48) << 1.0 << nom + u"-48.png"_s << QSize(48, 48);
        QTest::newRow(n + " 100, from 128") << nom << QSize(100, 100) << 1.0 << nom + u"-128.png"_s << QSize(100, 100);
        QTest::newRow(n + " 32 at 2") << nom << QSize(32, 32) << 2.0 << nom + u"-64.png"_s << QSize(64, 64);
        QTest::newRow(n + " 64 at 2") << nom << QSize(64, 64) << 2.0 << nom + u"-128.png"_s << QSize(128, 128);
        QTest::newRow(n + " 400, never stretched") << nom << QSize(400, 400) << 1.0 << nom + u"-256.png"_s << QSize(256, 256);
    }
}

// Each size comes from the smallest file at least as large, scaled down to it if need be.
void TestImages::icones()
{
    QFETCH(QString, nom);
    QFETCH(QSize, demandee);
    QFETCH(qreal, ratio);
    QFETCH(QString, fichier);
    QFETCH(QSize, pixels);
    auto image = [](const QPixmap &p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); };
    const QIcon icone = Icone::charger(nom);
    // What the window system is handed with the window; larger sizes are there when asked for.
    QCOMPARE(icone.availableSizes(), QList<QSize>({QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    QCOMPARE(icone.actualSize(demandee), pixels.boundedTo(demandee));
    const QPixmap vue = icone.pixmap(demandee, ratio);
    QCOMPARE(vue.size(), pixels);
    QImage voulue = image(QPixmap(u":/"_s + fichier).scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QImage lue = image(vue);
    lue.setDevicePixelRatio(1);
    QCOMPARE(lue, voulue);

    // Drawn by a painter on a device of that ratio, it is the same picture.
    QImage peinte(pixels, QImage::Format_ARGB32_Premultiplied);
    peinte.setDevicePixelRatio(ratio);
    peinte.fill(Qt::transparent);
    {
        QPainter peintre(&peinte);
        icone.paint(&peintre, QRect(QPoint(), pixels / ratio));
    }
    peinte.setDevicePixelRatio(1);
    QCOMPARE(peinte, voulue.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// A disabled icon is greyed out by the style, as any other.
void TestImages::iconeGrisee()
{
    QApplication::setStyle(new Style);
    const QIcon icone = Icone::charger(u"icone"_s);
    const QPixmap normale = icone.pixmap(QSize(32, 32), 1.0);
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    const QImage voulue = QApplication::style()->generatedIconPixmap(QIcon::Disabled, normale, &option).toImage();
    const QImage grisee = icone.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
    QVERIFY(grisee != normale.toImage());
    QCOMPARE(grisee, voulue);
}

KORALUME_TEST_MAIN(TestImages)
#include "tst_images.moc"
