#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

class QPainter;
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

    // What the look depends on whatever the control: its style, size, resolution, palette,
    // font, direction and state. Each control adds what is its own, such as its text.
    static QString cle(const QWidget *c, const QStyleOption &option);

    // The picture stored under `cle`, first drawn by `dessiner` over the window colour the
    // control always stands on, with the painter set up as for the control itself.
    static QPixmap image(const QWidget *c, const QString &cle, const Dessin &dessiner);

    // Paints the control with that picture.
    static void peindre(QWidget *c, const QString &cle, const Dessin &dessiner);
};
