#include "window/bouton.h"

#include "window/cliche.h"

#include <QPainter>
#include <QStyleOptionButton>

using namespace Qt::StringLiterals;

Bouton::Bouton(const QString &texte, QWidget *parent) : QPushButton(texte, parent)
{
    // Its picture covers it whole, corners in the window colour: nothing under it is redrawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bouton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString cle = Cliche::cle(this, option) + u':' + QString::number(int(option.features)) + u':'
                        + QString::number(option.icon.cacheKey()) + u':' + option.text;
    Cliche::peindre(this, cle, [&](QPainter &p) { style()->drawControl(QStyle::CE_PushButton, &option, &p, this); });
}
