// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A minus sign as a teacher writes it: a stroke at the middle height of the digits of its row,
// as heavy as theirs. A font's hyphen sits lower and is thinner. The label keeps "-" as its text.
class Moins : public QLabel
{
    Q_OBJECT
public:
    // `ecart`: how far below the top of its row's digit labels the sign's box stands, at 100 %.
    Moins(const QString &texte, int ecart, QWidget *parent);

    // The width of a hand-drawn stroke next to digits in `police`, in whole pixels so it is solid.
    static int epaisseur(const QFont &police);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int ecart;
};
