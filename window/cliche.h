// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QString>
#include <QVarLengthArray>

#include <functional>

class QColor;
class QFont;
class QPainter;
class QPalette;
class QStyleOption;
class QWidget;

// A control's look for one of the few states it shows (checked, focused, pressed, under the
// mouse), drawn once and then copied from Qt's pixmap cache. Laying its words out and
// blending them again on every repaint cost the level group and the buttons more than the
// rest of a click.
class Cliche
{
public:
    using Dessin = std::function<void(QPainter &)>;

    // The key a look is stored under: the values it depends on, byte for byte, so two
    // looks share a picture only when they are the same. Cheap to build on every repaint.
    class Cle
    {
    public:
        explicit Cle(const char *nature);
        Cle &operator<<(qint64 valeur);
        Cle &operator<<(qreal valeur);
        Cle &operator<<(const QString &texte);
        // The colours of the palette's current group. A palette's own cache key will not do:
        // a box given back the window's colours gets a new palette, and would be drawn again.
        Cle &operator<<(const QPalette &palette);
        // What QFont::key() says, without formatting it as text on every repaint.
        Cle &operator<<(const QFont &police);
        QString texte() const { return QString::fromLatin1(octets.data(), octets.size()); }

    private:
        template <typename T>
        void ajouter(const T &valeur);
        // Room for a key with two palettes and a few words, on the stack.
        QVarLengthArray<char, 1024> octets;
    };

    // What the look depends on whatever the control: its style, size, resolution, palette,
    // font, direction and state. Each control adds what is its own, such as its text.
    static Cle cle(const QWidget *c, const QStyleOption &option);

    // The picture stored under `cle`, first drawn by `dessiner` on a ground of `fond`, `taille`
    // points at `ratio` device pixels to the point.
    static QPixmap image(const Cle &cle, QSize taille, qreal ratio, const QColor &fond, const Dessin &dessiner);
    // A control's picture: drawn over the window colour it always stands on, with the painter
    // set up as for the control itself.
    static QPixmap image(const QWidget *c, const Cle &cle, const Dessin &dessiner);

    // Paints the control with that picture.
    static void peindre(QWidget *c, const Cle &cle, const Dessin &dessiner);
};
