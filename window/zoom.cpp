// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/zoom.h"

#include "window/disposition.h"
#include "window/placement.h"

#include <QCoreApplication>
#include <QGestureEvent>
#include <QLabel>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QScrollArea>
#include <QScroller>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>

namespace {

// The zooms Ctrl and + or - step through, as in document viewers.
constexpr qreal paliers[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4};
// A wheel's notch.
constexpr int crantMolette = 120;
// In full screen nothing comes nearer an edge than this, in the screen's pixels: a focus ring
// and a board's frame stay whole.
constexpr int margeEcran = 16;
// How long a zoom's value stays in sight.
constexpr std::chrono::milliseconds dureeValeur{1200};

} // namespace

Zoom::Zoom(QScrollArea &fenetre, Disposition &disposition) : fenetre(fenetre), disposition(disposition)
{
    // Two fingers on a touch screen.
    fenetre.viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    fenetre.viewport()->grabGesture(Qt::PinchGesture);
    // One finger drawn across a zoomed window scrolls it, as on a tablet.
    QScroller::grabGesture(fenetre.viewport(), QScroller::TouchGesture);

    valeur = new QLabel(&fenetre);
    valeur->setObjectName(QStringLiteral("valeurZoom"));
    valeur->setAutoFillBackground(true);
    valeur->setBackgroundRole(QPalette::ToolTipBase);
    valeur->setForegroundRole(QPalette::ToolTipText);
    valeur->setFrameStyle(QFrame::Box | QFrame::Plain);
    valeur->setMargin(6);
    valeur->setAttribute(Qt::WA_TransparentForMouseEvents);
    valeur->hide();
    effacer.setSingleShot(true);
    effacer.setInterval(dureeValeur);
    QObject::connect(&effacer, &QTimer::timeout, valeur, &QWidget::hide);
}

qreal Zoom::facteur() const { return disposition.zoom(); }

qreal Zoom::facteurFenetre() const { return enPleinEcran ? zoomFenetre : facteur(); }

// In full screen, "normal" is the screen's size again.
void Zoom::normal()
{
    ajusteALEcran = enPleinEcran;
    choisir(ajusteALEcran ? zoomAjuste() : 1);
}

void Zoom::basculerPleinEcran()
{
    const bool plein = pleinEcranVoulu < 0 ? !fenetre.isFullScreen() : pleinEcranVoulu == 0;
    pleinEcranVoulu = plein;
    // A window that reports full screen still may be on its way out of it: the state
    // kept from before stands.
    if (plein && !fenetre.isFullScreen())
        etatFenetre = fenetre.windowState() & Qt::WindowMaximized;
    fenetre.setWindowState(plein ? etatFenetre | Qt::WindowFullScreen : etatFenetre);
}

// Places the whole layout at `z`; in full screen, what is drawn of it stands in the middle of
// the screen, or from the margin on when it is larger.
void Zoom::zoomer(qreal z)
{
    // A large screen fits the board at more than the largest step.
    const qreal plafond = fenetre.isFullScreen() ? std::max(Disposition::zoomMax, zoomAjuste()) : Disposition::zoomMax;
    z = std::clamp(z, Disposition::zoomMin, plafond);
    QSize taille(qRound(Placement::largeurDessin * z), qRound(Placement::hauteurDessin * z));
    QPoint origine;
    if (fenetre.isFullScreen()) {
        const QRect e = disposition.emprise();
        const auto debut = [z](int ecran, int depuis, int longueur) {
            return std::max(qRound(margeEcran - depuis * z), qRound((ecran - longueur * z) / 2 - depuis * z));
        };
        origine = QPoint(debut(fenetre.viewport()->width(), e.left(), e.width()),
                         debut(fenetre.viewport()->height(), e.top(), e.height()));
        taille = QSize(origine.x() + qRound((e.left() + e.width()) * z) + margeEcran,
                       origine.y() + qRound((e.top() + e.height()) * z) + margeEcran);
    }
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
                return choisir(p);
    } else {
        for (auto p = std::rbegin(paliers); p != std::rend(paliers); ++p)
            if (*p < facteur() - presque)
                return choisir(*p);
    }
}

void Zoom::choisir(qreal z)
{
    zoomer(z);
    //: The window's zoom, shown for a moment as it changes: %1 is a whole number, 150 for one and a half times.
    valeur->setText(QCoreApplication::translate("Zoom", "%1 %").arg(qRound(facteur() * 100)));
    valeur->adjustSize();
    const int marge = valeur->height() / 2;
    valeur->move(fenetre.width() - valeur->width() - marge, marge);
    valeur->raise();
    valeur->show();
    effacer.start();
    if (QWidget *focus = fenetre.focusWidget(); focus && focus->isVisible() && fenetre.widget()->isAncestorOf(focus))
        fenetre.ensureWidgetVisible(focus);
}

// The largest zoom that shows what is drawn of the layout whole in the window, within the margin.
qreal Zoom::zoomAjuste() const
{
    const QRect e = disposition.emprise();
    return std::min(qreal(fenetre.viewport()->width() - 2 * margeEcran) / e.width(),
                    qreal(fenetre.viewport()->height() - 2 * margeEcran) / e.height());
}

// From what the window is now, not what it says it was: its reports can come late and out of turn.
void Zoom::etatChange()
{
    if (fenetre.isFullScreen() && !enPleinEcran) {
        enPleinEcran = true;
        zoomFenetre = facteur();
        disposition.arranger(true);
        ajusteALEcran = true;
        zoomer(zoomAjuste());
    } else if (!fenetre.isFullScreen() && enPleinEcran) {
        enPleinEcran = false;
        ajusteALEcran = false;
        disposition.arranger(false);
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
            choisir(zoomAuPincement * pince->totalScaleFactor());
            g->accept(pince);
            return true;
        }
    }
    // A touchpad's pinch, where the platform reports it as such.
    if (e->type() == QEvent::NativeGesture) {
        auto *g = static_cast<QNativeGestureEvent *>(e);
        if (g->gestureType() == Qt::ZoomNativeGesture) {
            ajusteALEcran = false;
            choisir(facteur() * (1 + g->value()));
            return true;
        }
    }
    return false;
}
