// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/marquefocus.h"

#include <QApplication>
#include <QFocusFrame>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

// The filter sits on the application, so it sees the events of every widget before they are
// delivered.
MarqueFocus::MarqueFocus(QWidget *fenetre, QWidget *client) : QObject(fenetre), fenetre(fenetre)
{
    marque = new QFocusFrame(client);
    marque->setObjectName(u"marqueFocus"_s);
    connect(qApp, &QApplication::focusChanged, this, &MarqueFocus::suivre);
    qApp->installEventFilter(this);
}

bool MarqueFocus::eventFilter(QObject *objet, QEvent *e)
{
    // Objects that are not widgets, and widgets of other windows such as dialogs, do not change
    // the mode.
    const auto *w = qobject_cast<const QWidget *>(objet);
    if (!w || w->window() != fenetre)
        return false;
    bool auClavier = clavier;
    switch (e->type()) {
    case QEvent::KeyPress: {
        // Shift or Ctrl alone, as before a click, moves nothing.
        const int touche = static_cast<QKeyEvent *>(e)->key();
        if (touche != Qt::Key_Shift && touche != Qt::Key_Control && touche != Qt::Key_Alt && touche != Qt::Key_Meta)
            auClavier = true;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        auClavier = false;
        break;
    default:
        break;
    }
    if (auClavier != clavier) {
        clavier = auClavier;
        suivre();
    }
    // Nothing is consumed: the key or click still reaches its widget.
    return false;
}

// Runs when the focus moves and when the mode changes, and reads the current focus each time.
void MarqueFocus::suivre()
{
    QWidget *focus = QApplication::focusWidget();
    const bool ici = focus && focus != fenetre && fenetre->isAncestorOf(focus);
    // Given a null widget, QFocusFrame hides itself.
    marque->setWidget(clavier && ici ? focus : nullptr);
}
