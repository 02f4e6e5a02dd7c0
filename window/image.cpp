#include "window/image.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The finer copy of a picture, ":/arc1@2x.png" beside ":/arc1.png", has twice its pixels each way.
QString copieFine(const QString &ressource) { return QString(ressource).replace(u".png"_s, u"@2x.png"_s); }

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
// left transparent. Read straight from the bits, it costs a fraction of converting the
// picture to 32 bits and scaling that smoothly, which the window's start-up waited on.
// Gives a null image where this does not apply: more than two colours, or a size up.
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
    for (int a = 0; a < 256; ++a) {
        const QRgb encre = stockee.color(sombre);
        teintes[a] = qPremultiply(qRgba(qRed(encre), qGreen(encre), qBlue(encre), a));
    }

    // Across, a stored pixel counts dw units and a drawn one sw; down, a stored row dh and a
    // drawn one sh: every overlap is then a whole number. H holds one stored row's dark width
    // under each drawn column, V the dark area gathered so far in the drawn row.
    std::vector<quint32> H(static_cast<size_t>(dw)), V(static_cast<size_t>(dw));
    QImage dessin(pixels, QImage::Format_ARGB32_Premultiplied);
    const quint64 aire = quint64(sw) * quint64(sh);
    int yd = 0;
    quint64 finLigne = quint64(sh); // where drawn row yd ends, in stored rows times dh
    auto ecrire = [&] {
        auto *ligne = reinterpret_cast<QRgb *>(dessin.scanLine(yd));
        for (int x = 0; x < dw; ++x) {
            const quint64 v = V[size_t(x)];
            ligne[x] = v ? teintes[(v * 255 + aire / 2) / aire] : 0;
        }
        std::fill(V.begin(), V.end(), 0);
    };
    const uchar clair = sombre ? 0x00 : 0xff; // a byte of eight light pixels
    for (int y = 0; y < sh; ++y) {
        const uchar *bits = stockee.constScanLine(y);
        // Only the columns between the row's first and last dark pixels are touched; they
        // are met left to right, and each is cleared of the last row's sums when first met.
        int premiere = dw, derniere = -1;
        for (int x = 0; x < sw; ++x) {
            if ((x & 7) == 0 && x + 8 <= sw && bits[x >> 3] == clair) {
                x += 7;
                continue;
            }
            const int bit = lsb ? (bits[x >> 3] >> (x & 7)) & 1 : (bits[x >> 3] >> (7 - (x & 7))) & 1;
            if (bit != sombre)
                continue;
            // Stored pixel x spans [x*dw, (x+1)*dw); drawn column c spans [c*sw, (c+1)*sw).
            const quint64 debut = quint64(x) * quint64(dw), fin = debut + quint64(dw);
            const int c = int(debut / quint64(sw));
            const quint64 coupe = quint64(c + 1) * quint64(sw);
            const int jusqua = fin <= coupe ? c : c + 1;
            if (jusqua > derniere) {
                std::fill(H.begin() + (derniere < 0 ? c : derniere + 1), H.begin() + jusqua + 1, 0);
                derniere = jusqua;
            }
            premiere = std::min(premiere, c);
            if (jusqua == c) {
                H[size_t(c)] += quint32(dw);
            } else {
                H[size_t(c)] += quint32(coupe - debut);
                H[size_t(c) + 1] += quint32(fin - coupe);
            }
        }
        // Stored row y spans [y*dh, (y+1)*dh), drawn row yd [yd*sh, (yd+1)*sh).
        const quint64 debut = quint64(y) * quint64(dh), fin = debut + quint64(dh);
        const quint64 dedans = std::min(fin, finLigne) - debut;
        for (int x = premiere; x <= derniere; ++x)
            V[size_t(x)] += H[size_t(x)] * quint32(dedans);
        if (fin >= finLigne) {
            ecrire();
            const quint64 reste = fin - finLigne; // what falls in the next drawn row
            ++yd;
            finLigne += quint64(sh);
            for (int x = premiere; x <= derniere; ++x)
                V[size_t(x)] += H[size_t(x)] * quint32(reste);
        }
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
    // Only the header is read here; the picture itself is decoded once, in dessiner().
    taille = ajuster(QImageReader(ressource).size(), boite.size());
    dessiner(devicePixelRatioF());
}

// Scaled once per screen resolution: the picture never changes size in points.
void Image::dessiner(qreal ratio)
{
    const QSize pixels = (QSizeF(taille) * ratio).toSize();
    QImage stockee(ressource);
    if (stockee.width() < pixels.width())
        stockee = QImage(copieFine(ressource));
    QImage reduite = reduire(stockee, pixels);
    if (reduite.isNull())
        reduite = traits(stockee).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    dessin = QPixmap::fromImage(std::move(reduite));
    dessin.setDevicePixelRatio(ratio);
}

void Image::paintEvent(QPaintEvent *)
{
    // The window may have moved to a screen of another resolution.
    if (dessin.devicePixelRatio() != devicePixelRatioF())
        dessiner(devicePixelRatioF());
    QPainter peintre(this);
    peintre.drawPixmap(0, 0, dessin);
}
