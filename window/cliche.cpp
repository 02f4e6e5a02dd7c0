// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/cliche.h"

#include <QFont>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <QWidget>

#include <cstring>

// Builds a byte key from the values a look depends on, then finds or draws the picture stored
// under it. A control starts with cle(), streams in its own values and calls peindre() or image();
// the drawing function runs only when the cache has no picture under that key. The key must
// therefore hold whatever the drawing reads.
Cliche::Cle::Cle(const char *nature)
{
    for (const char *c : {"koralume:", nature, ":"})
        octets.append(c, qsizetype(std::strlen(c)));
}

// Copies the value's bytes as they lie in memory, so T must be a plain type without padding.
template <typename T>
void Cliche::Cle::ajouter(const T &valeur)
{
    octets.append(reinterpret_cast<const char *>(&valeur), qsizetype(sizeof valeur));
}

Cliche::Cle &Cliche::Cle::operator<<(qint64 valeur)
{
    ajouter(valeur);
    return *this;
}

Cliche::Cle &Cliche::Cle::operator<<(qreal valeur)
{
    ajouter(valeur);
    return *this;
}

// The length goes first, so that "ab" then "c" cannot give the same bytes as "a" then "bc".
Cliche::Cle &Cliche::Cle::operator<<(const QString &texte)
{
    *this << qint64(texte.size());
    octets.append(reinterpret_cast<const char *>(texte.utf16()), texte.size() * qsizetype(sizeof(char16_t)));
    return *this;
}

Cliche::Cle &Cliche::Cle::operator<<(const QPalette &palette)
{
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        ajouter(palette.color(QPalette::ColorRole(role)).rgba());
    return *this;
}

Cliche::Cle &Cliche::Cle::operator<<(const QFont &police)
{
    for (const QString &famille : police.families())
        *this << famille;
    *this << police.styleName() << police.pointSizeF() << qint64(police.pixelSize()) << qint64(police.weight())
          << qint64(police.style()) << qint64(police.stretch()) << qint64(police.styleHint())
          << qint64(police.styleStrategy()) << qint64(police.hintingPreference()) << qint64(police.capitalization())
          << qint64(police.letterSpacingType()) << police.letterSpacing() << police.wordSpacing()
          << qint64(police.underline()) << qint64(police.overline()) << qint64(police.strikeOut())
          << qint64(police.fixedPitch()) << qint64(police.kerning());
    return *this;
}

Cliche::Cle Cliche::cle(const QWidget *c, const QStyleOption &option)
{
    Cle k(c->metaObject()->className());
    // The style is told apart by its address. Only the size of the rectangle counts, so a control
    // that is moved keeps its picture.
    k << qint64(reinterpret_cast<quintptr>(c->style())) << qint64(option.rect.width()) << qint64(option.rect.height())
      << c->devicePixelRatioF() << option.palette << c->font() << qint64(option.direction)
      << qint64(option.state);
    return k;
}

QPixmap Cliche::image(const Cle &cle, QSize taille, qreal ratio, const QColor &fond, const Dessin &dessiner)
{
    // Latin-1 turns each byte into one character, so no two keys merge in the text.
    const QString texte = cle.texte();
    QPixmap image;
    if (QPixmapCache::find(texte, &image))
        return image;
    // Sized in device pixels: 100 by 30 points at a ratio of 1.5 gives 150 by 45. The ratio set
    // next lets the drawing go on in points.
    image = QPixmap((QSizeF(taille) * ratio).toSize());
    image.setDevicePixelRatio(ratio);
    image.fill(fond);
    {
        // The painter ends with this block, before the pixmap is shared with the cache.
        QPainter p(&image);
        dessiner(p);
    }
    // The picture is returned from here, not looked up again: the cache may refuse it or drop it
    // at any time.
    QPixmapCache::insert(texte, image);
    return image;
}

QPixmap Cliche::image(const QWidget *c, const Cle &cle, const Dessin &dessiner)
{
    return image(cle, c->size(), c->devicePixelRatioF(), c->palette().color(QPalette::Window), [&](QPainter &p) {
        // What QPainter takes from a widget it paints on, and QStylePainter's smooth scaling.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setFont(c->font());
        p.setPen(c->palette().color(c->foregroundRole()));
        p.setBrush(c->palette().brush(c->backgroundRole()));
        p.setLayoutDirection(c->layoutDirection());
        dessiner(p);
    });
}

void Cliche::peindre(QWidget *c, const Cle &cle, const Dessin &dessiner)
{
    QPainter(c).drawPixmap(0, 0, image(c, cle, dessiner));
}
