// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/image.h"

#include <QImage>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The finer copies of a picture, ":/arc1@2x.png" and ":/arc1@4x.png" beside ":/arc1.png", have
// twice and four times its pixels each way.
constexpr int copiesFines[] = {2, 4};
QString copieFine(const QString &ressource, int fois)
{
    return QString(ressource).replace(u".png"_s, u"@%1x.png"_s.arg(fois));
}

// Turns white into transparency, keeping only the strokes. A picture with a colour
// table (ours are one bit deep) has its table changed, then is converted once,
// straight to the format it is scaled and drawn in.
QImage traits(QImage image)
{
    if (image.colorCount() > 0) {
        for (int i = 0; i < image.colorCount(); ++i)
            if (qGray(image.color(i)) > 127)
                image.setColor(i, qRgba(0, 0, 0, 0));
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(ligne[x]) > 127)
                ligne[x] = qRgba(0, 0, 0, 0);
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Scales a two-colour picture down by averaging: each pixel drawn gets the share of its
// area the dark pixels cover, as the opacity of the dark colour, with the light colour
// left transparent. Read straight from the bits, skipping light runs a byte at a time, it
// costs a fraction of converting the picture to 32 bits and scaling that smoothly, which
// the window's start-up waited on. Gives a null image where it does not apply: more than
// two colours, or a size up.
QImage reduire(const QImage &stockee, QSize pixels)
{
    const int sw = stockee.width(), sh = stockee.height(), dw = pixels.width(), dh = pixels.height();
    if (stockee.depth() != 1 || stockee.colorCount() != 2 || dw < 1 || dh < 1 || dw > sw || dh > sh)
        return {};
    int sombre = -1;
    for (int i = 0; i < 2; ++i)
        if (qGray(stockee.color(i)) <= 127)
            sombre = sombre < 0 ? i : -1;
    if (sombre < 0)
        return {};
    const bool lsb = stockee.format() == QImage::Format_MonoLSB;
    QRgb teintes[256]; // the dark colour at each opacity
    const QRgb encre = stockee.color(sombre);
    for (int a = 0; a < 256; ++a)
        teintes[a] = qPremultiply(qRgba(qRed(encre), qGreen(encre), qBlue(encre), a));

    // Across, a stored pixel counts dw units and a drawn one sw; down, a stored row dh and a
    // drawn one sh: every overlap is then a whole number. Stored column x falls in drawn
    // column colonne[x], for part[x] units, and in the next one for the rest of its dw.
    std::vector<int> colonne(static_cast<size_t>(sw));
    std::vector<quint32> part(static_cast<size_t>(sw));
    for (int x = 0; x < sw; ++x) {
        const quint64 debut = quint64(x) * quint64(dw);
        colonne[size_t(x)] = int(debut / quint64(sw));
        part[size_t(x)] = quint32(std::min(quint64(colonne[size_t(x)] + 1) * quint64(sw) - debut, quint64(dw)));
    }
    // H: one stored row's dark width under each drawn column; V: the dark area gathered so far
    // in the drawn row. Both are kept at zero but where the lists say they were touched.
    std::vector<quint32> H(static_cast<size_t>(dw)), V(static_cast<size_t>(dw));
    std::vector<int> touchesH, touchesV;
    auto ajouter = [&](int c, quint32 largeur) {
        if (H[size_t(c)] == 0)
            touchesH.push_back(c);
        H[size_t(c)] += largeur;
    };
    auto cumuler = [&](quint64 hauteur) {
        for (int c : touchesH) {
            if (V[size_t(c)] == 0)
                touchesV.push_back(c);
            V[size_t(c)] += H[size_t(c)] * quint32(hauteur);
        }
    };

    QImage dessin(pixels, QImage::Format_ARGB32_Premultiplied);
    const quint64 aire = quint64(sw) * quint64(sh);
    const uchar clair = sombre ? 0x00 : 0xff; // a byte of eight light pixels
    const int octets = (sw + 7) / 8;
    // Where sw is no multiple of 8, the last byte of a row holds fewer pixels than bits, and the
    // decoder leaves the other bits unwritten: only the pixels' own are compared.
    const int derniers = sw % 8;
    const uchar finDeLigne = derniers == 0 ? 0xff
                             : lsb         ? uchar((1u << derniers) - 1)
                                           : uchar(0xff << (8 - derniers));
    int yd = 0;
    quint64 finLigne = quint64(sh); // where drawn row yd ends
    for (int y = 0; y < sh; ++y) {
        const uchar *bits = stockee.constScanLine(y);
        for (int o = 0; o < octets; ++o) {
            const uchar utiles = o + 1 < octets ? 0xff : finDeLigne;
            if ((bits[o] & utiles) == (clair & utiles))
                continue;
            for (int x = o * 8; x < std::min(o * 8 + 8, sw); ++x) {
                const int bit = lsb ? (bits[o] >> (x & 7)) & 1 : (bits[o] >> (7 - (x & 7))) & 1;
                if (bit != sombre)
                    continue;
                const quint32 p = part[size_t(x)];
                ajouter(colonne[size_t(x)], p);
                if (p < quint32(dw))
                    ajouter(colonne[size_t(x)] + 1, quint32(dw) - p);
            }
        }
        // Stored row y spans [y*dh, (y+1)*dh), drawn row yd [yd*sh, (yd+1)*sh).
        const quint64 debut = quint64(y) * quint64(dh), fin = debut + quint64(dh);
        cumuler(std::min(fin, finLigne) - debut);
        if (fin >= finLigne) {
            auto *ligne = reinterpret_cast<QRgb *>(dessin.scanLine(yd));
            std::fill(ligne, ligne + dw, 0);
            for (int c : touchesV) {
                ligne[c] = teintes[(quint64(V[size_t(c)]) * 255 + aire / 2) / aire];
                V[size_t(c)] = 0;
            }
            touchesV.clear();
            if (fin > finLigne)
                cumuler(fin - finLigne);
            ++yd;
            finLigne += quint64(sh);
        }
        for (int c : touchesH)
            H[size_t(c)] = 0;
        touchesH.clear();
    }
    return dessin;
}

} // namespace

QSize Image::ajuster(QSize stockee, QSize boite)
{
    // Compare the two factors in integers so the cut to whole pixels is exact.
    const qint64 W = stockee.width(), H = stockee.height(), w = boite.width(), h = boite.height();
    if (h * W <= w * H)
        return QSize(static_cast<int>(W * h / H), static_cast<int>(h));
    return QSize(static_cast<int>(w), static_cast<int>(H * w / W));
}

Image::Image(const QString &ressource, const QRect &boite, QWidget *parent) : QWidget(parent), ressource(ressource)
{
    setGeometry(boite);
    // Only the header is read here; the picture itself is decoded when it is first painted.
    stockee = QImageReader(ressource).size();
}

void Image::changer(const QString &autre)
{
    if (autre == ressource)
        return;
    ressource = autre;
    stockee = QImageReader(ressource).size();
    dessin = QPixmap();
    update();
}

// Scaled once per size and screen resolution.
void Image::dessiner(QSize pixels, qreal ratio)
{
    QImage source(ressource);
    for (int fois : copiesFines)
        if (source.width() < pixels.width())
            source = QImage(copieFine(ressource, fois));
    QImage reduite = reduire(source, pixels);
    if (reduite.isNull())
        reduite = traits(source).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    dessin = QPixmap::fromImage(std::move(reduite));
    dessin.setDevicePixelRatio(ratio);
}

void Image::paintEvent(QPaintEvent *event)
{
    // The box may have grown with the zoom, or the window moved to a screen of another resolution.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(tailleDessin()) * ratio).toSize();
    if (dessin.size() != pixels || dessin.devicePixelRatio() != ratio)
        dessiner(pixels, ratio);
    QPainter peintre(this);
    // One rectangle of the damage at a time: under a clip of several rectangles Qt blends the
    // picture line by line and hands tall ones to other threads, which wakes them for a click.
    for (const QRect &r : event->region()) {
        peintre.setClipRect(r);
        peintre.drawPixmap(0, 0, dessin);
    }
}
