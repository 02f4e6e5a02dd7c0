#include "window/image.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The finer copy of a picture, ":/arc1@2x.png" beside ":/arc1.png", has twice its pixels each way.
QString copieFine(const QString &ressource) { return QString(ressource).replace(u".png"_s, u"@2x.png"_s); }

// Sides of the full-colour renders beside each drawn 32-pixel icon.
constexpr int grandesIcones[] = {48, 64, 128, 256};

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

} // namespace

QSize Image::ajuster(QSize stockee, QSize boite)
{
    // Compare the two factors in integers so the cut to whole pixels is exact.
    const qint64 W = stockee.width(), H = stockee.height(), w = boite.width(), h = boite.height();
    if (h * W <= w * H)
        return QSize(static_cast<int>(W * h / H), static_cast<int>(h));
    return QSize(static_cast<int>(w), static_cast<int>(H * w / W));
}

QIcon Image::icone(const QString &nom)
{
    QIcon icone(u":/"_s + nom + u".png"_s);
    for (int cote : grandesIcones)
        icone.addFile(u":/"_s + nom + u'-' + QString::number(cote) + u".png"_s, QSize(cote, cote));
    return icone;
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
    dessin = QPixmap::fromImage(traits(stockee).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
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
