// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The owl's bubble as drawn in the window, read from its pixels at three zooms and at whatever
// device pixel ratio the run has (CTest runs it at 1 and at 2): its outline goes round everything
// laid over it, a few pixels clear, and no stroke of the picture comes near a control.
#include "banc.h"

#include <vector>

namespace {

constexpr int marge = 3; // points around a control where the picture leaves the window's own grey
constexpr int encre = 128; // darker than this (0 white, 255 black): a stroke

int noirceur(const QImage &image, QPoint p)
{
    const QRgb c = image.pixel(p);
    return (255 - qGray(c)) * qAlpha(c) / 255;
}

QRect enPixels(const QRect &r, qreal ratio)
{
    return QRect((QPointF(r.topLeft()) * ratio).toPoint(), (QSizeF(r.size()) * ratio).toSize());
}

// The pixels reached from a start without crossing a stroke, never leaving the box, as a
// picture of their own; and whether they reached the box's edge: then the outline has a gap.
std::pair<QImage, bool> remplir(const QImage &image, QPoint depart, const QRect &boite)
{
    QImage vus(image.size(), QImage::Format_Mono);
    vus.fill(0);
    vus.setPixel(depart, 1);
    std::vector<QPoint> a_voir{depart};
    bool bord = false;
    while (!a_voir.empty()) {
        const QPoint p = a_voir.back();
        a_voir.pop_back();
        for (const QPoint pas : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + pas;
            if (!boite.contains(q)) {
                bord = true;
                continue;
            }
            if (vus.pixelIndex(q) == 0 && noirceur(image, q) <= encre) {
                vus.setPixel(q, 1);
                a_voir.push_back(q);
            }
        }
    }
    return {vus, bord};
}

} // namespace

class TestBulle : public QObject
{
    Q_OBJECT

private slots:
    void autourDesControles_data();
    void autourDesControles();
};

// The text, the equality and the inequality with their signs, and the answer box all stand
// inside the bubble; the button below it stands beside the owl. All of them hidden, the picture
// under and around them shows: plain grey within a margin of each, and inside the bubble the grey
// is closed all round by the outline.
void TestBulle::autourDesControles_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("175 %") << 1.75;
    QTest::newRow("250 %") << 2.5;
}

void TestBulle::autourDesControles()
{
    QFETCH(qreal, zoom);
    const QStringList dansLaBulle{u"Label1"_s, u"oui"_s, u"non"_s,  u"dd"_s,  u"egal"_s, u"dv"_s,
                                  u"fois"_s,   u"qt"_s,  u"plus"_s, u"rs"_s,  u"rs2"_s,  u"inf"_s,
                                  u"dv2"_s,    u"reponse"_s};
    const QStringList horsDeLaBulle{u"valid"_s};
    Banc b;
    b.zoomer(zoom);
    QWidget *client = b.w(u"client"_s);
    for (const QString &nom : dansLaBulle + horsDeLaBulle)
        b.w(nom)->hide();
    const QPixmap cliche = client->grab();
    const qreal ratio = cliche.devicePixelRatio();
    QCOMPARE(ratio, b.fm.devicePixelRatioF());
    const QImage pixels = cliche.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb fond = client->palette().color(QPalette::Window).rgb();
    auto place = [&](const QString &nom) {
        QWidget *c = b.w(nom);
        return enPixels(QRect(c->mapTo(client, QPoint(0, 0)), c->size()), ratio);
    };
    const int m = qRound(marge * ratio);

    for (const QString &nom : dansLaBulle + horsDeLaBulle) {
        const QRect autour = place(nom).adjusted(-m, -m, m, m);
        for (int y = autour.top(); y <= autour.bottom(); ++y)
            for (int x = autour.left(); x <= autour.right(); ++x)
                QVERIFY2(pixels.pixel(x, y) == fond,
                         qPrintable(u"%1: the picture at (%2, %3)"_s.arg(nom).arg(x / ratio).arg(y / ratio)));
    }

    const QRect image = place(u"Image1"_s);
    const auto [interieur, fuite] = remplir(pixels, place(u"Label1"_s).center(), image);
    QVERIFY2(!fuite, "the bubble's outline has a gap");
    for (const QString &nom : dansLaBulle) {
        const QRect autour = place(nom).adjusted(-m, -m, m, m);
        for (const QPoint coin : {autour.topLeft(), autour.topRight(), autour.bottomLeft(), autour.bottomRight()})
            QVERIFY2(interieur.pixelIndex(coin) == 1, qPrintable(nom + u" is outside the bubble"_s));
    }
    // The button is not in there with them.
    QCOMPARE(interieur.pixelIndex(place(u"valid"_s).center()), 0);
}

KORALUME_TEST_MAIN(TestBulle)
#include "tst_bulle.moc"
