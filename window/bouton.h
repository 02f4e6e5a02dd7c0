// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button drawn from a picture per state.
class Bouton : public QPushButton
{
public:
    Bouton(const QString &texte, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
