// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/plateaufenetre.h"

#include "window/controle.h"
#include "window/disposition.h"

#include <QWidget>

namespace {

std::size_t rang(Element e) { return static_cast<std::size_t>(e); }

// The boxes of the equality and the inequality.
constexpr Element boitesEgalite[] = {Element::dd, Element::dv, Element::qt, Element::rs, Element::dv2, Element::rs2};

} // namespace

void PlateauFenetre::placer(Case c, QWidget *controle) { cases.at(std::size_t(c.indice() - 1)) = controle; }
void PlateauFenetre::placer(Element e, QWidget *controle) { elements.at(rang(e)) = controle; }
void PlateauFenetre::placerArc(int chiffres, QWidget *arc) { arcs.at(std::size_t(chiffres - 1)) = arc; }

QWidget *PlateauFenetre::cellule(Case c) const { return cases.at(std::size_t(c.indice() - 1)); }
QWidget *PlateauFenetre::element(Element e) const { return elements.at(rang(e)); }

void PlateauFenetre::montrer(Case c, bool montre) { controle::montrer(cellule(c), montre); }
void PlateauFenetre::ecrire(Case c, const QString &texte) { controle::ecrire(cellule(c), texte); }
void PlateauFenetre::fond(Case c, Couleur couleur) { controle::fond(cellule(c), couleur); }
void PlateauFenetre::encre(Case c, Couleur couleur) { controle::encre(cellule(c), couleur); }

void PlateauFenetre::montrer(Element e, bool montre) { controle::montrer(element(e), montre); }
void PlateauFenetre::ecrire(Element e, const QString &texte) { controle::ecrire(element(e), texte); }
void PlateauFenetre::fond(Element e, Couleur couleur) { controle::fond(element(e), couleur); }
void PlateauFenetre::focus(Element e) { element(e)->setFocus(Qt::OtherFocusReason); }

void PlateauFenetre::arc(int colonne, int chiffres)
{
    if (chiffres < 0 || chiffres > nbArcs)
        qFatal("no arc over %d digits", chiffres);
    for (int a = 1; a <= nbArcs; ++a)
        if (a != chiffres)
            controle::montrer(arcs.at(std::size_t(a - 1)), false);
    if (chiffres == 0)
        return;
    QWidget *montre = arcs.at(std::size_t(chiffres - 1));
    disposition->deplacer(montre, QPoint(gaucheBoite(colonne) - retraitArc, hautArc));
    controle::montrer(montre, true);
}

void PlateauFenetre::montrerEgalite(bool montre)
{
    for (Element e : boitesEgalite)
        fond(e, Couleur::clWindow);
    for (Element e : boitesEgalite)
        montrer(e, montre);
    for (QWidget *signe : signesEgalite)
        controle::montrer(signe, montre);
    if (montre) {
        // The focus first: Orca takes a box emptied before it has the focus for the focus
        // itself, and then says nothing of the move.
        focus(Element::dd);
        for (Element e : boitesEgalite)
            ecrire(e, QString());
    }
}

void PlateauFenetre::montrerNiveaux(bool montre)
{
    for (QWidget *c : niveaux)
        controle::montrer(c, montre);
}
