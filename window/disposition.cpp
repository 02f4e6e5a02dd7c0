// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/disposition.h"

#include "window/annonce.h"
#include "window/image.h"

#include <QAbstractButton>
#include <QWidget>
#include <QtMath>

#include <algorithm>

// Keeps each direct child's geometry, font, icon size and picture as they stood at 100 %, and
// derives every placement from that record, so rounding does not build up from one zoom to the
// next. The record has to be taken before the first scaling, because placing changes the same
// widgets it is read from. Moving a control edits its stored rectangle, then places that control
// alone at the current zoom.
void Disposition::relever(QWidget *client)
{
    places.clear();
    for (QWidget *c : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A font set in points gives a pixel size of -1, so it is recorded as 0, like an inherited
        // one, and placer leaves it alone.
        const bool police = c->testAttribute(Qt::WA_SetFont) && c->font().pixelSize() > 0;
        const auto *bouton = qobject_cast<const QAbstractButton *>(c);
        const bool image = bouton && !bouton->icon().isNull();
        const int taille = police ? c->font().pixelSize() : 0;
        const auto *dessin = qobject_cast<const Image *>(c);
        places.push_back({c, c->geometry(), taille, image ? bouton->iconSize() : QSize(), c->font().bold(),
                          dessin ? dessin->dessinActuel() : QString(), Tableau::place(c, taille)});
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
    // Only the window's rectangle changes: while the board's arrangement has its own for this
    // control, ici returns that one and the move stays unseen.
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

// The zoom is the caller's to bound: a large screen's board takes more than the largest step.
void Disposition::appliquer(qreal zoom, QPoint origineNouvelle)
{
    facteur = zoom;
    origine = origineNouvelle;
    for (const Place &p : places)
        placer(p);
}

QRect Disposition::pixels(const QRect &place) const
{
    const auto x = [this](int v) { return origine.x() + qRound(v * facteur); };
    const auto y = [this](int v) { return origine.y() + qRound(v * facteur); };
    // At zoom 1.25, neighbours at 3 and 6, both 3 wide, get edges 4, 8 and 11: widths 4 and 3, no
    // gap. The -1 is there because QRect includes its bottom-right point.
    return QRect(QPoint(x(place.left()), y(place.top())),
                 QPoint(x(place.left() + place.width()) - 1, y(place.top() + place.height()) - 1));
}

QRect Disposition::emprise() const
{
    QRect r;
    for (const Place &p : places)
        r |= ici(p);
    return r;
}

void Disposition::placer(const Place &p) const
{
    const int police = enTableau ? p.tableau.police : p.police;
    if (police > 0) {
        QFont f = p.controle->font();
        f.setPixelSize(std::max(1, qRound(police * facteur)));
        f.setBold(enTableau ? p.tableau.gras : p.gras);
        p.controle->setFont(f);
    }
    if (auto *image = qobject_cast<Image *>(p.controle))
        image->changer(enTableau && !p.tableau.dessin.isEmpty() ? p.tableau.dessin : p.dessin);
    if (p.image.isValid()) {
        const QSize image(qRound(p.image.width() * facteur), qRound(p.image.height() * facteur));
        static_cast<QAbstractButton *>(p.controle)->setIconSize(image);
    }
    const QRect r = pixels(ici(p));
    const auto *annonce = qobject_cast<const Annonce *>(p.controle);
    // adjustSize measures the text, so it has to follow the font change above.
    if (annonce && annonce->ajustee()) {
        p.controle->move(r.topLeft());
        p.controle->adjustSize();
    } else {
        p.controle->setGeometry(r);
    }
}
