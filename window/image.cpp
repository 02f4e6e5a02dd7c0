#include "window/image.h"

#include <QImage>
#include <QPainter>

namespace {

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

Image::Image(const QString &ressource, const QRect &boite, QWidget *parent) : QWidget(parent)
{
    setGeometry(boite);
    const QImage stockee(ressource);
    // Scaled once, here: the picture never changes size.
    dessin = QPixmap::fromImage(traits(stockee).scaled(ajuster(stockee.size(), boite.size()),
                                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void Image::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.drawPixmap(0, 0, dessin);
}
