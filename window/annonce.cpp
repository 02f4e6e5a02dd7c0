// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/annonce.h"

#include "window/accessible.h"

#include <QAccessible>

Annonce::Annonce(const QString &texte, Taille taille, QWidget *parent) : QLabel(texte, parent), taille(taille)
{
    Accessible::doterAnnonce(this);
}

// Qt's label reports a change of name only when the text differs; a message repeated word for
// word is heard too. Orca reads no change of text out of focus, but says a notification each
// time it is shown.
void Annonce::dire(const QString &texte)
{
    const QString avant = text();
    setText(texte);
    if (ajustee())
        adjustSize();
    QAccessibleTextUpdateEvent mots(this, 0, avant, text());
    QAccessible::updateAccessibility(&mots);
    if (avant == text()) {
        QAccessibleEvent nom(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nom);
    }
    if (!text().isEmpty() && isVisible()) {
        // An empty one was not there for the screen reader: it is met anew, now shown.
        if (avant.isEmpty())
            Accessible::renouveler(this);
        QAccessibleEvent montre(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&montre);
    }
}
