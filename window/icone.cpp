// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/icone.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

using namespace Qt::StringLiterals;

namespace {

constexpr int coteDessine = 32;
// Sides of the full-colour renders beside each drawn icon.
constexpr int grandesIcones[] = {48, 64, 128, 256};
constexpr int coteOffert = 2 * coteDessine;

} // namespace

QIcon Icone::charger(const QString &nom) { return QIcon(new Icone(nom)); }

Icone::Icone(const QString &nom)
{
    tailles.append({coteDessine, u":/"_s + nom + u".png"_s, {}});
    for (int cote : grandesIcones)
        tailles.append({cote, u":/"_s + nom + u'-' + QString::number(cote) + u".png"_s, {}});
}

Icone::Taille &Icone::choisir(QSize voulue)
{
    for (Taille &t : tailles)
        if (t.cote >= voulue.width() && t.cote >= voulue.height())
            return t;
    return tailles.last();
}

QSize Icone::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (size.isEmpty())
        return {};
    // Never larger than asked; a smaller one is given as it is.
    const int c = choisir(size).cote;
    const QSize cote(c, c);
    return cote.width() > size.width() || cote.height() > size.height() ? cote.scaled(size, Qt::KeepAspectRatio) : cote;
}

QPixmap Icone::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap Icone::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal)
{
    if (size.isEmpty())
        return {};
    Taille &t = choisir(size);
    if (t.lue.isNull())
        t.lue = QPixmap(t.fichier);
    QPixmap pm = t.lue;
    const QSize taille = actualSize(size, mode, state);
    if (pm.size() != taille)
        pm = pm.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Greyed out or highlighted the way the style does it for every other icon.
    if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
    }
    return pm;
}

void Icone::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // QIcon::paint() has already fitted the rectangle to the icon's actual size.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
}

// The sizes offered to the window system, which on X11 decodes and sends every one
// with the window before it is shown: the drawing and the renders a title bar or task
// bar takes at one and two device pixels to the point. Larger views (launchers, window
// switchers) use the installed desktop entry's icons; pixmap() still serves any size.
QList<QSize> Icone::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> l;
    for (const Taille &t : tailles)
        if (t.cote <= coteOffert)
            l.append(QSize(t.cote, t.cote));
    return l;
}

QIconEngine *Icone::clone() const { return new Icone(*this); }

QString Icone::key() const { return u"Icone"_s; }
