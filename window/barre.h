// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// The bar under a product: one stroke under the whole row, from the label's left edge to its
// right edge, where the font would put its underscores. The underscores stay the label's text,
// for assistive technology; how wide a font draws them is no measure of the row. See-through.
class Barre : public QLabel
{
    Q_OBJECT
public:
    Barre(const QString &texte, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
};
