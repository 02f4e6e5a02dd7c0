// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/attente.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

// Holds the caller in a nested event loop until a timer ends it, with this object filtering the
// whole application's events for just that time. The filter shares two fields with attendre:
// boucle, the loop to leave early, and fermee, which once set makes later calls return at once.
Attente::Attente(QObject *parent) : QObject(parent) {}

void Attente::attendre(std::chrono::milliseconds duree)
{
    if (fermee)
        return;
    // What was just lit up must be on screen for the whole pause.
    for (QWidget *fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible())
            fenetre->repaint();
    QEventLoop attente;
    QTimer minuterie;
    minuterie.setSingleShot(true);
    minuterie.setTimerType(Qt::PreciseTimer);
    connect(&minuterie, &QTimer::timeout, &attente, &QEventLoop::quit);
    qApp->installEventFilter(this);
    // Points at a local object, so it is cleared again before attendre returns.
    boucle = &attente;
    minuterie.start(duree);
    attente.exec();
    boucle = nullptr;
    qApp->removeEventFilter(this);
}

bool Attente::eventFilter(QObject *objet, QEvent *evenement)
{
    switch (evenement->type()) {
    case QEvent::Close:
        // Only a window's own close counts, not a child widget's. The event is still passed on, so
        // the window gets to handle it.
        if (objet->isWidgetType() && static_cast<QWidget *>(objet)->isWindow()) {
            fermee = true;
            if (boucle)
                boucle->quit();
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
        // Returning true ends the event here; paint and timer events take the default branch and
        // get through.
        return true;
    default:
        return false;
    }
}
