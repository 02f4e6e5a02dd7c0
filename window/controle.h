// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The handful of operations the tutor performs on the window's controls.
// Keeping them here, and only here, is what lets the tutor work on the board
// without knowing which widget class stands behind each control.

#include <QString>

class QWidget;

enum class Couleur {
    clWindow,   // the system's box background, so a high-contrast theme is followed
    clSkyBlue,  // cells being pointed out
    clRed,      // answers the help filled in
    clBlack,    // ordinary digit text
};

namespace controle {

void montrer(QWidget *c, bool visible);
void cacher(QWidget *c);
void montrer(QWidget *c);
// Whether the control itself is set to be shown; true even while its window is not on screen.
bool visible(const QWidget *c);

void ecrire(QWidget *c, const QString &texte);
QString texte(const QWidget *c);

void fond(QWidget *c, Couleur couleur);
void encre(QWidget *c, Couleur couleur);
Couleur fond(const QWidget *c);
Couleur encre(const QWidget *c);

void placerGauche(QWidget *c, int gauche);
int gauche(const QWidget *c);

void focus(QWidget *c);
bool coche(const QWidget *c);

} // namespace controle
