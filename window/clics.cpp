// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/clics.h"

#include <QMouseEvent>
#include <QWidget>

void Clics::suivre(QWidget *controle) { controle->installEventFilter(this); }

bool Clics::eventFilter(QObject *objet, QEvent *evenement)
{
    auto *controle = qobject_cast<QWidget *>(objet);
    if (!controle)
        return false;
    // The second of two quick presses comes as a double click: to a child it is one more click.
    if (evenement->type() == QEvent::MouseButtonPress || evenement->type() == QEvent::MouseButtonDblClick) {
        auto *souris = static_cast<QMouseEvent *>(evenement);
        if (souris->button() == Qt::LeftButton) {
            presse = controle;
            return true;
        }
    } else if (evenement->type() == QEvent::MouseButtonRelease) {
        auto *souris = static_cast<QMouseEvent *>(evenement);
        if (souris->button() == Qt::LeftButton) {
            const bool dedans = presse == controle && controle->rect().contains(souris->position().toPoint());
            presse = nullptr;
            if (dedans)
                emit clique(controle);
            return true;
        }
    }
    return false;
}
