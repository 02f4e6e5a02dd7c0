// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/zoom.h"

#include "window/disposition.h"
#include "window/placement.h"

#include <QGestureEvent>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QScrollArea>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>

namespace {

// The zooms Ctrl and + or - step through, as in document viewers.
constexpr qreal paliers[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4};
// A wheel's notch.
constexpr int crantMolette = 120;

} // namespace

Zoom::Zoom(QScrollArea &fenetre, Disposition &disposition) : fenetre(fenetre), disposition(disposition)
{
    // Two fingers on a touch screen.
    fenetre.viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    fenetre.viewport()->grabGesture(Qt::PinchGesture);
}

qreal Zoom::facteur() const { return disposition.zoom(); }

qreal Zoom::facteurFenetre() const { return fenetre.isFullScreen() ? zoomFenetre : facteur(); }

void Zoom::normal()
{
    ajusteALEcran = false;
    zoomer(1);
}

void Zoom::basculerPleinEcran() { fenetre.setWindowState(fenetre.windowState() ^ Qt::WindowFullScreen); }

// Places the whole layout at `z`; in full screen a layout smaller than the screen is centred.
void Zoom::zoomer(qreal z)
{
    z = std::clamp(z, Disposition::zoomMin, Disposition::zoomMax);
    const QSize taille(qRound(Placement::largeurDessin * z), qRound(Placement::hauteurDessin * z));
    QPoint origine;
    if (fenetre.isFullScreen())
        origine = QPoint(std::max(0, (fenetre.viewport()->width() - taille.width()) / 2),
                         std::max(0, (fenetre.viewport()->height() - taille.height()) / 2));
    fenetre.widget()->setMinimumSize(taille);
    disposition.appliquer(z, origine);
}

// To the next step up or down, from wherever a pinch or the screen left the zoom.
void Zoom::zoomerDUnPas(int sens)
{
    constexpr qreal presque = 0.001;
    ajusteALEcran = false;
    if (sens > 0) {
        for (qreal p : paliers)
            if (p > facteur() + presque)
                return zoomer(p);
    } else {
        for (auto p = std::rbegin(paliers); p != std::rend(paliers); ++p)
            if (*p < facteur() - presque)
                return zoomer(*p);
    }
}

// The largest zoom that shows the whole layout in the window.
qreal Zoom::zoomAjuste() const
{
    return std::min(qreal(fenetre.viewport()->width()) / Placement::largeurDessin,
                    qreal(fenetre.viewport()->height()) / Placement::hauteurDessin);
}

void Zoom::etatChange(bool pleinEcranAvant)
{
    if (fenetre.isFullScreen() && !pleinEcranAvant) {
        zoomFenetre = facteur();
        ajusteALEcran = true;
        zoomer(zoomAjuste());
    } else if (!fenetre.isFullScreen() && pleinEcranAvant) {
        ajusteALEcran = false;
        zoomer(zoomFenetre);
    }
}

void Zoom::redimensionne() { zoomer(ajusteALEcran && fenetre.isFullScreen() ? zoomAjuste() : facteur()); }

bool Zoom::molette(QWheelEvent *e)
{
    if (!(e->modifiers() & Qt::ControlModifier)) {
        molettePendante = 0;
        return false;
    }
    molettePendante += e->angleDelta().y();
    for (; molettePendante >= crantMolette; molettePendante -= crantMolette)
        zoomerDUnPas(1);
    for (; molettePendante <= -crantMolette; molettePendante += crantMolette)
        zoomerDUnPas(-1);
    e->accept();
    return true;
}

bool Zoom::geste(QEvent *e)
{
    if (e->type() == QEvent::Gesture) {
        auto *g = static_cast<QGestureEvent *>(e);
        if (auto *pince = static_cast<QPinchGesture *>(g->gesture(Qt::PinchGesture))) {
            if (pince->state() == Qt::GestureStarted)
                zoomAuPincement = facteur();
            ajusteALEcran = false;
            zoomer(zoomAuPincement * pince->totalScaleFactor());
            g->accept(pince);
            return true;
        }
    }
    // A touchpad's pinch, where the platform reports it as such.
    if (e->type() == QEvent::NativeGesture) {
        auto *g = static_cast<QNativeGestureEvent *>(e);
        if (g->gestureType() == Qt::ZoomNativeGesture) {
            ajusteALEcran = false;
            zoomer(facteur() * (1 + g->value()));
            return true;
        }
    }
    return false;
}
