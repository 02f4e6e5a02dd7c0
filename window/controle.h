// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The handful of operations the board performs on the window's controls,
// whichever widget class stands behind each one.

#include "tutor/couleur.h"

#include <QString>

class QWidget;

namespace controle {

void montrer(QWidget *c, bool visible);
// Hides the control, first moving the focus off it.
void cacher(QWidget *c);

void ecrire(QWidget *c, const QString &texte);
QString texte(const QWidget *c);

void fond(QWidget *c, Couleur couleur);
void encre(QWidget *c, Couleur couleur);
// The colours as set, for the tests and the screen reader's words.
Couleur fond(const QWidget *c);
Couleur encre(const QWidget *c);

} // namespace controle
