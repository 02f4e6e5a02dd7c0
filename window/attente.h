// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tutor/pause.h"

#include <QObject>

class QEventLoop;

// The one-second pause while the quotient's boxes are pointed out. The window
// keeps repainting but takes no input: clicks and keys made meanwhile are
// dropped, not replayed afterwards. Closing the window cuts every pause short.
class Attente : public QObject, public Pause
{
    Q_OBJECT
public:
    explicit Attente(QObject *parent = nullptr);
    void attendre(std::chrono::milliseconds duree) override;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QEventLoop *boucle = nullptr;
    bool fermee = false;
};
