// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Gives labels and boxes a click: a left press and release on the same control,
// however soon after the one before.
class Clics : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void suivre(QWidget *controle);

signals:
    void clique(QWidget *controle);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QWidget *presse = nullptr;
};
