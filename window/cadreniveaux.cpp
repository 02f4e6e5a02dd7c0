// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/cadreniveaux.h"

#include "window/cliche.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

// Draws the level group's frame from a cached picture. paintEvent and the level buttons both go
// through image(), so a button's background is the same picture as the frame it stands on.
CadreNiveaux::CadreNiveaux(const QString &titre, QWidget *parent) : QGroupBox(titre, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPixmap CadreNiveaux::image(Cliche::Cle *cle) const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    Cliche::Cle k = Cliche::cle(this, option);
    // Completes the common key with the group box's own values; a look that changed without its
    // key changing would show the old picture.
    k << qint64(option.subControls) << qint64(option.activeSubControls) << qint64(option.features)
      << qint64(option.textAlignment) << qint64(option.textColor.rgba()) << qint64(option.lineWidth)
      << qint64(option.midLineWidth) << option.text;
    if (cle)
        *cle = k;
    return Cliche::image(this, k, [&](QPainter &p) {
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &p, this);
    });
}

void CadreNiveaux::paintEvent(QPaintEvent *) { QPainter(this).drawPixmap(0, 0, image()); }
