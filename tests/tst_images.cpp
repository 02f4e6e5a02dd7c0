// The pictures as drawn: white left transparent, the black strokes kept, scaled
// smoothly by the one factor that fits their box.
#include "banc.h"

#include "window/image.h"

#include <QPainter>

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void dessin_data();
    void dessin();
};

namespace {

// Worked out the long way, pixel by pixel on a 32-bit copy of the stored picture.
QImage attendu(const QString &ressource, QSize taille)
{
    QImage image = QImage(ressource).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 127)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    QTest::newRow("Image1") << u":/image1.png"_s << QRect(24, 32, 457, 281) << QSize(449, 281);
    QTest::newRow("Image2") << u":/image2.png"_s << QRect(712, 64, 169, 441) << QSize(169, 422);
    QTest::newRow("arc1") << u":/arc1.png"_s << QRect(536, 40, 41, 17) << QSize(41, 12);
    QTest::newRow("arc2") << u":/arc2.png"_s << QRect(536, 40, 73, 17) << QSize(73, 14);
    QTest::newRow("arc3") << u":/arc3.png"_s << QRect(536, 40, 105, 17) << QSize(105, 15);
}

void TestImages::dessin()
{
    QFETCH(QString, ressource);
    QFETCH(QRect, boite);
    QFETCH(QSize, taille);
    QWidget fenetre;
    Image image(ressource, boite, &fenetre);
    QCOMPARE(image.tailleDessin(), taille);

    QImage vu = vide(boite.size());
    image.render(&vu, QPoint(), QRegion(), QWidget::RenderFlags());
    QImage voulu = vide(boite.size());
    QPainter(&voulu).drawImage(0, 0, attendu(ressource, taille));
    QCOMPARE(vu, voulu);
    // Both kinds of pixel are there: see-through paper and opaque black ink.
    QCOMPARE(vu.pixel(0, boite.height() - 1), qRgba(0, 0, 0, 0));
    bool encre = false;
    for (int y = 0; y < taille.height() && !encre; ++y)
        for (int x = 0; x < taille.width() && !encre; ++x)
            encre = vu.pixel(x, y) == qRgba(0, 0, 0, 255);
    QVERIFY(encre);
}

KORALUME_TEST_MAIN(TestImages)
#include "tst_images.moc"
