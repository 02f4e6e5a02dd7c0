// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/barre.h"

#include "window/moins.h"

#include <QPainter>
#include <QtMath>

Barre::Barre(const QString &texte, QWidget *parent) : QLabel(texte, parent) {}

void Barre::paintEvent(QPaintEvent *)
{
    // An underscore hangs from the baseline of the label's first line.
    const QRect trait(0, qRound(QFontMetricsF(font()).ascent()), width(), Moins::epaisseur(font()));
    QPainter(this).fillRect(trait, palette().color(foregroundRole()));
}
