// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controle.h"

#include "window/accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace {

// A label marked with this property grows to fit its text, as the score lines must.
constexpr char ajuste[] = "ajuste";
// A label marked with this one is read out to assistive technology each time it is written.
constexpr char annonce[] = "annonce";

// The help's red, said in words after where the control stands.
void direLeRouge(QWidget *c, bool rouge)
{
    const QString mentionRouge = QCoreApplication::translate("controle", "écrit en rouge par l'aide");
    const QString separateur = u", "_s;
    // Clearing a board asks this of every cell, most of which never were red.
    if (c->accessibleDescription().contains(mentionRouge) == rouge)
        return;
    QStringList parties = c->accessibleDescription().split(separateur, Qt::SkipEmptyParts);
    parties.removeAll(mentionRouge);
    if (rouge)
        parties << mentionRouge;
    const QString description = parties.join(separateur);
    if (description != c->accessibleDescription())
        c->setAccessibleDescription(description);
}

// Tells assistive technology what the label now says, with its words. Qt's label reports
// a change of name only when the text differs; a message repeated word for word is heard too.
// Orca reads no change of text out of focus, but says a notification each time it is shown.
void annoncer(QLabel *etiquette, const QString &avant)
{
    QAccessibleTextUpdateEvent mots(etiquette, 0, avant, etiquette->text());
    QAccessible::updateAccessibility(&mots);
    if (avant == etiquette->text()) {
        QAccessibleEvent nom(etiquette, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nom);
    }
    if (!etiquette->text().isEmpty() && etiquette->isVisible()) {
        // An empty one was not there for the screen reader: it is met anew, now shown.
        if (avant.isEmpty())
            Accessible::renouveler(etiquette);
        QAccessibleEvent montre(etiquette, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&montre);
    }
}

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
    direLeRouge(c, couleur == Couleur::clRed);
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
    } else if (auto *etiquette = qobject_cast<QLabel *>(c)) {
        const QString avant = etiquette->text();
        etiquette->setText(texte);
        if (etiquette->property(ajuste).toBool())
            etiquette->adjustSize();
        if (etiquette->property(annonce).toBool())
            annoncer(etiquette, avant);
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
