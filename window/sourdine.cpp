// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sourdine.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>

Sourdine::Sourdine() : QObject(QCoreApplication::instance())
{
    calme.setSingleShot(true);
    calme.setInterval(QGuiApplication::styleHints()->keyboardInputInterval());
    connect(&calme, &QTimer::timeout, this, &QObject::deleteLater);
    calme.start();
    QCoreApplication::instance()->installEventFilter(this);
}

bool Sourdine::eventFilter(QObject *, QEvent *evenement)
{
    switch (evenement->type()) {
    case QEvent::ShortcutOverride:
        // Taken as the focus widget's own key, so that no shortcut acts on it either.
        evenement->accept();
        return true;
    case QEvent::KeyPress:
        calme.start();
        return true;
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}
