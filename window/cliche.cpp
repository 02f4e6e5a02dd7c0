#include "window/cliche.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <QWidget>

using namespace Qt::StringLiterals;

QString Cliche::cle(const QWidget *c, const QStyleOption &option)
{
    return u"koralume:%1:%2:%3x%4@%5:%6:%7:%8:%9"_s.arg(QString::fromLatin1(c->metaObject()->className()))
        .arg(reinterpret_cast<quintptr>(c->style()), 0, 16)
        .arg(option.rect.width())
        .arg(option.rect.height())
        .arg(c->devicePixelRatioF())
        .arg(option.palette.cacheKey())
        .arg(c->font().key())
        .arg(int(option.direction))
        .arg(int(option.state));
}

QPixmap Cliche::image(const QWidget *c, const QString &cle, const Dessin &dessiner)
{
    QPixmap image;
    if (QPixmapCache::find(cle, &image))
        return image;
    const qreal ratio = c->devicePixelRatioF();
    image = QPixmap((QSizeF(c->size()) * ratio).toSize());
    image.setDevicePixelRatio(ratio);
    image.fill(c->palette().color(QPalette::Window));
    {
        // What QPainter takes from a widget it paints on, and QStylePainter's smooth scaling.
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setFont(c->font());
        p.setPen(c->palette().color(c->foregroundRole()));
        p.setBrush(c->palette().brush(c->backgroundRole()));
        p.setLayoutDirection(c->layoutDirection());
        dessiner(p);
    }
    QPixmapCache::insert(cle, image);
    return image;
}

void Cliche::peindre(QWidget *c, const QString &cle, const Dessin &dessiner)
{
    QPainter(c).drawPixmap(0, 0, image(c, cle, dessiner));
}
