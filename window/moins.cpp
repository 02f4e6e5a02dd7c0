// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/moins.h"

#include "window/echelle.h"

#include <QPainter>
#include <QtMath>

using namespace Qt::StringLiterals;

Moins::Moins(const QString &texte, int ecart, QWidget *parent) : QLabel(texte, parent), ecart(ecart) {}

int Moins::epaisseur(const QFont &police)
{
    // The font's own line width, its underline's, is thinner than its digits' strokes: by a
    // hair at 21 pixels once they are smoothed, by nearly a third at twice that size and more.
    // Its bold digits, on the board, are heavier by half again, as its bold "|" is than its
    // regular one, on the same underline.
    const qreal traitSurLigne = police.bold() ? 2.2 : 1.3;
    return qCeil(QFontMetricsF(police).lineWidth() * traitSurLigne);
}

void Moins::paintEvent(QPaintEvent *)
{
    const QFontMetricsF mesures(font());
    // The digits' ink, from the baseline of a label whose top is `ecart` above this one's.
    const QRectF chiffres = mesures.tightBoundingRect(u"0123456789"_s);
    const qreal milieu = mesures.ascent() + chiffres.center().y() - ecart * Echelle::de(this);
    const QRectF signe = mesures.tightBoundingRect(u"-"_s);
    const int e = epaisseur(font());
    const int gauche = qMax(0, qFloor(signe.left()));
    const QRect trait(gauche, qRound(milieu - e / 2.0), qMin(width(), qCeil(signe.right())) - gauche, e);
    // The window colour under it is filled in by the label, which is opaque.
    QPainter(this).fillRect(trait, palette().color(foregroundRole()));
}
