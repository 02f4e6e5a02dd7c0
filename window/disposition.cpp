// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/disposition.h"

#include "window/annonce.h"

#include <QAbstractButton>
#include <QWidget>
#include <QtMath>

#include <algorithm>

void Disposition::relever(QWidget *client)
{
    places.clear();
    for (QWidget *c : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool police = c->testAttribute(Qt::WA_SetFont) && c->font().pixelSize() > 0;
        const auto *bouton = qobject_cast<const QAbstractButton *>(c);
        const bool image = bouton && !bouton->icon().isNull();
        places.push_back({c, c->geometry(), police ? c->font().pixelSize() : 0, image ? bouton->iconSize() : QSize()});
    }
}

void Disposition::deplacer(QWidget *controle, QPoint hautGauche)
{
    QRect r = place(controle).rect;
    r.moveTopLeft(hautGauche);
    deplacer(controle, r);
}

void Disposition::deplacer(QWidget *controle, const QRect &rect)
{
    Place &p = place(controle);
    p.rect = rect;
    placer(p);
}

Disposition::Place &Disposition::place(QWidget *controle)
{
    const auto p = std::find_if(places.begin(), places.end(), [controle](const Place &p) { return p.controle == controle; });
    if (p == places.end())
        qFatal("%s is not laid out", qPrintable(controle->objectName()));
    return *p;
}

void Disposition::appliquer(qreal zoom, QPoint origineNouvelle)
{
    facteur = std::clamp(zoom, zoomMin, zoomMax);
    origine = origineNouvelle;
    for (const Place &p : places)
        placer(p);
}

QRect Disposition::pixels(const QRect &place) const
{
    const auto x = [this](int v) { return origine.x() + qRound(v * facteur); };
    const auto y = [this](int v) { return origine.y() + qRound(v * facteur); };
    return QRect(QPoint(x(place.left()), y(place.top())),
                 QPoint(x(place.left() + place.width()) - 1, y(place.top() + place.height()) - 1));
}

QRect Disposition::emprise() const
{
    QRect r;
    for (const Place &p : places)
        r |= p.rect;
    return r;
}

void Disposition::placer(const Place &p) const
{
    if (p.police > 0) {
        QFont f = p.controle->font();
        f.setPixelSize(std::max(1, qRound(p.police * facteur)));
        p.controle->setFont(f);
    }
    if (p.image.isValid()) {
        const QSize image(qRound(p.image.width() * facteur), qRound(p.image.height() * facteur));
        static_cast<QAbstractButton *>(p.controle)->setIconSize(image);
    }
    const QRect r = pixels(p.rect);
    const auto *annonce = qobject_cast<const Annonce *>(p.controle);
    if (annonce && annonce->ajustee()) {
        p.controle->move(r.topLeft());
        p.controle->adjustSize();
    } else {
        p.controle->setGeometry(r);
    }
}
