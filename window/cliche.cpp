#include "window/cliche.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <QWidget>

Cliche::Cle::Cle(const char *nature) : octets("koralume:")
{
    octets += nature;
    octets += ':';
}

Cliche::Cle &Cliche::Cle::operator<<(qint64 valeur)
{
    octets.append(reinterpret_cast<const char *>(&valeur), sizeof valeur);
    return *this;
}

Cliche::Cle &Cliche::Cle::operator<<(qreal valeur)
{
    octets.append(reinterpret_cast<const char *>(&valeur), sizeof valeur);
    return *this;
}

Cliche::Cle &Cliche::Cle::operator<<(const QString &texte)
{
    *this << qint64(texte.size());
    octets.append(reinterpret_cast<const char *>(texte.utf16()), texte.size() * qsizetype(sizeof(char16_t)));
    return *this;
}

Cliche::Cle &Cliche::Cle::operator<<(const QPalette &palette)
{
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QRgb rgba = palette.color(QPalette::ColorRole(role)).rgba();
        octets.append(reinterpret_cast<const char *>(&rgba), sizeof rgba);
    }
    return *this;
}

Cliche::Cle Cliche::cle(const QWidget *c, const QStyleOption &option)
{
    Cle k(c->metaObject()->className());
    k << qint64(reinterpret_cast<quintptr>(c->style())) << qint64(option.rect.width()) << qint64(option.rect.height())
      << c->devicePixelRatioF() << option.palette << c->palette() << c->font().key() << qint64(option.direction)
      << qint64(option.state);
    return k;
}

QPixmap Cliche::image(const QWidget *c, const Cle &cle, const Dessin &dessiner)
{
    const QString texte = cle.texte();
    QPixmap image;
    if (QPixmapCache::find(texte, &image))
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
    QPixmapCache::insert(texte, image);
    return image;
}

void Cliche::peindre(QWidget *c, const Cle &cle, const Dessin &dessiner)
{
    QPainter(c).drawPixmap(0, 0, image(c, cle, dessiner));
}
