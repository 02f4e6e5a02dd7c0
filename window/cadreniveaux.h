// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/cliche.h"

#include <QGroupBox>

// The frame around the level buttons, drawn from one picture.
class CadreNiveaux : public QGroupBox
{
public:
    CadreNiveaux(const QString &titre, QWidget *parent);

    // The frame as drawn, with the key it is stored under: the level buttons stand on it.
    QPixmap image(Cliche::Cle *cle = nullptr) const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
