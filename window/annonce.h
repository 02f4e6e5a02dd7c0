// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label whose every new text is a message of its own: the owl's bubble, the score
// lines. Screen readers say each one as it comes, wherever the focus is; a score line
// also grows to fit its text, so only its corner is laid out.
class Annonce : public QLabel
{
    Q_OBJECT
public:
    enum class Taille { fixe, ajustee };
    Annonce(const QString &texte, Taille taille, QWidget *parent);

    bool ajustee() const { return taille == Taille::ajustee; }
    // Shows `texte` and tells assistive technology, even when it is the same as before.
    void dire(const QString &texte);

private:
    Taille taille;
};
