// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controle.h"

#include "window/accessible.h"
#include "window/annonce.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace {

QColor rgb(Couleur couleur)
{
    switch (couleur) {
    case Couleur::clSkyBlue: return QColor(166, 202, 240);
    case Couleur::clRed: return QColor(255, 0, 0);
    case Couleur::clBlack: return QColor(0, 0, 0);
    case Couleur::clWindow: break;
    }
    return QApplication::palette().color(QPalette::Base);
}

void colorer(QWidget *c, QPalette::ColorRole role, Couleur couleur)
{
    // A palette set again, even unchanged, is a new one and the control is repainted.
    // Clearing a board sets most colours it already has.
    if (couleur == Couleur::clWindow) {
        // An empty palette inherits every role again, so the box follows the system theme.
        if (c->testAttribute(Qt::WA_SetPalette))
            c->setPalette(QPalette());
        return;
    }
    QPalette p = c->palette();
    const QColor voulue = rgb(couleur);
    bool dejaMise = c->testAttribute(Qt::WA_SetPalette);
    for (auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        dejaMise = dejaMise && p.isBrushSet(groupe, role) && p.color(groupe, role) == voulue;
    if (dejaMise)
        return;
    p.setColor(role, voulue);
    c->setPalette(p);
}

Couleur lire(const QWidget *c, QPalette::ColorRole role, Couleur defaut)
{
    const QColor vu = c->palette().color(role);
    for (Couleur k : {Couleur::clSkyBlue, Couleur::clRed, Couleur::clBlack})
        if (vu == rgb(k) && k != defaut)
            return k;
    return defaut;
}

} // namespace

namespace controle {

void montrer(QWidget *c, bool visible)
{
    if (!visible) {
        cacher(c);
        return;
    }
    if (c->isHidden())
        Accessible::renouveler(c);
    c->setVisible(true);
}

void cacher(QWidget *c)
{
    // Qt would hand the focus of a hidden control to the next tab stop, often
    // "Quitter", where a habitual Enter or Space would end the program mid-exercise.
    // The window's own record is read, not the application's: an inactive window keeps
    // its focus child too, and gives it the keys as soon as it is active again.
    QWidget *fenetre = c->window();
    QWidget *focus = fenetre->focusWidget();
    if (focus && (focus == c || c->isAncestorOf(focus)))
        fenetre->setFocus(Qt::OtherFocusReason);
    c->setVisible(false);
}

void ecrire(QWidget *c, const QString &texte)
{
    if (auto *boite = qobject_cast<QLineEdit *>(c)) {
        // A board cell no one can type in keeps its text as it is when it is written again:
        // Qt would lay it out anew and repaint it. Clearing a board writes every cell.
        if (!boite->isReadOnly() || boite->text() != texte) {
            boite->setText(texte);
            // A cell of the board is read by a name that holds its digit.
            if (boite->isReadOnly()) {
                QAccessibleEvent nom(boite, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&nom);
            }
        }
    } else if (auto *annonce = qobject_cast<Annonce *>(c)) {
        annonce->dire(texte);
    } else if (auto *etiquette = qobject_cast<QLabel *>(c)) {
        etiquette->setText(texte);
    }
}

QString texte(const QWidget *c)
{
    if (auto *boite = qobject_cast<const QLineEdit *>(c))
        return boite->text();
    if (auto *etiquette = qobject_cast<const QLabel *>(c))
        return etiquette->text();
    return {};
}

void fond(QWidget *c, Couleur couleur) { colorer(c, QPalette::Base, couleur); }
void encre(QWidget *c, Couleur couleur) { colorer(c, QPalette::WindowText, couleur); }
Couleur fond(const QWidget *c) { return lire(c, QPalette::Base, Couleur::clWindow); }
Couleur encre(const QWidget *c) { return lire(c, QPalette::WindowText, Couleur::clBlack); }

} // namespace controle
