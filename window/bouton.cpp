// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/bouton.h"

#include "window/cliche.h"

#include <QPainter>
#include <QStyleOptionButton>

Bouton::Bouton(const QString &texte, QWidget *parent) : QPushButton(texte, parent)
{
    // Its picture covers it whole, corners in the window colour: nothing under it is redrawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bouton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    Cliche::Cle cle = Cliche::cle(this, option);
    cle << qint64(option.features) << option.icon.cacheKey() << option.text;
    Cliche::peindre(this, cle, [&](QPainter &p) { style()->drawControl(QStyle::CE_PushButton, &option, &p, this); });
}
