// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/plateaufenetre.h"

#include "window/controle.h"
#include "window/disposition.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

std::size_t rang(Element e) { return static_cast<std::size_t>(e); }

// The boxes of the equality and the inequality.
constexpr Element boitesEgalite[] = {Element::dd, Element::dv, Element::qt, Element::rs, Element::dv2, Element::rs2};

QWidget *premierMontre(const std::vector<QWidget *> &groupe)
{
    const auto c = std::find_if(groupe.begin(), groupe.end(), [](QWidget *w) { return !w->isHidden(); });
    return c == groupe.end() ? nullptr : *c;
}

} // namespace

void PlateauFenetre::placer(Case c, QWidget *controle) { cases.at(std::size_t(c.indice() - 1)) = controle; }
void PlateauFenetre::placer(Element e, QWidget *controle) { elements.at(rang(e)) = controle; }
void PlateauFenetre::placerArc(int chiffres, QWidget *arc) { arcs.at(std::size_t(chiffres - 1)) = arc; }

QWidget *PlateauFenetre::cellule(Case c) const { return cases.at(std::size_t(c.indice() - 1)); }
QWidget *PlateauFenetre::element(Element e) const { return elements.at(rang(e)); }

void PlateauFenetre::montrer(Case c, bool montre)
{
    for (int ligne = 1; montre && ligne <= Case::nbLignes; ++ligne)
        if (c == Case::moins(ligne) || c == Case::barre(ligne))
            placerSignes(ligne);
    controle::montrer(cellule(c), montre);
}

// The minus sign just left of the product, as it is written; the bar under the product and
// the number it is taken from.
void PlateauFenetre::placerSignes(int ligne)
{
    const auto ecrite = [this](Case c) { return !controle::texte(cellule(c)).isEmpty(); };
    const Geometrie::Colonnes col = Geometrie::colonnesSignes(ligne, ecrite);
    if (!disposition || col.premiere == 0)
        return;
    disposition->deplacer(cellule(Case::moins(ligne)), Geometrie::moins(ligne, col.premiere));
    disposition->deplacer(cellule(Case::barre(ligne)), Geometrie::barre(ligne, col.debut, col.derniere));
}
void PlateauFenetre::ecrire(Case c, const QString &texte) { controle::ecrire(cellule(c), texte); }
void PlateauFenetre::fond(Case c, Couleur couleur)
{
    controle::fond(cellule(c), couleur);
    marquerRouge(cellule(c), couleur == Couleur::clRed);
}
void PlateauFenetre::encre(Case c, Couleur couleur)
{
    controle::encre(cellule(c), couleur);
    marquerRouge(cellule(c), couleur == Couleur::clRed);
}

void PlateauFenetre::montrer(Element e, bool montre)
{
    controle::montrer(element(e), montre);
    if (montre && e == Element::reponse)
        placerFocus();
}
void PlateauFenetre::ecrire(Element e, const QString &texte)
{
    controle::ecrire(element(e), texte);
    if (e == Element::bulle && focusApresBulle) {
        focusApresBulle = false;
        placerFocus();
    }
}
void PlateauFenetre::fond(Element e, Couleur couleur)
{
    controle::fond(element(e), couleur);
    marquerRouge(element(e), couleur == Couleur::clRed);
}

void PlateauFenetre::marquerRouge(QWidget *c, bool rouge)
{
    const auto avant = rouges.find(c);
    if ((avant != rouges.end()) == rouge)
        return;
    if (rouge) {
        const QString description = c->accessibleDescription();
        rouges.emplace(c, description);
        const QString mention = QCoreApplication::translate("PlateauFenetre", "écrit en rouge par l'aide");
        c->setAccessibleDescription(description.isEmpty() ? mention : description + u", "_s + mention);
    } else {
        c->setAccessibleDescription(avant->second);
        rouges.erase(avant);
    }
}
void PlateauFenetre::attendre(Attendu quoi)
{
    attendu = quoi;
    // oui, non and the digits are stops for the keyboard only while they are what is asked for.
    if (quoi != Attendu::ouiNon)
        for (Element e : {Element::oui, Element::non})
            element(e)->setFocusPolicy(Qt::NoFocus);
    if (quoi != Attendu::abaissement)
        for (QWidget *c : chiffres)
            c->setFocusPolicy(Qt::NoFocus);
    // A screen reader says the question, then where the focus is. The answer box is the
    // exception: it takes the focus before it is emptied for the question, or Orca says
    // nothing of the move.
    focusApresBulle = quoi != Attendu::reponse;
    if (!focusApresBulle)
        placerFocus();
}

// Its text selected, as Tab leaves it: what is typed next replaces the wrong number.
void PlateauFenetre::aCorriger(Element e) { element(e)->setFocus(Qt::TabFocusReason); }

// The group, not the member the answer is: the first shown, or the level already chosen.
void PlateauFenetre::placerFocus()
{
    std::vector<QWidget *> groupe;
    QWidget *entree = nullptr;
    switch (attendu) {
    case Attendu::rien:
        return;
    case Attendu::reponse:
        groupe = {element(Element::reponse)};
        break;
    case Attendu::ouiNon:
        groupe = {element(Element::oui), element(Element::non)};
        break;
    case Attendu::abaissement:
        groupe = chiffres;
        break;
    case Attendu::egalite:
        for (Element e : boitesEgalite)
            groupe.push_back(element(e));
        break;
    case Attendu::niveau:
        groupe = boutonsNiveau;
        for (QWidget *b : groupe)
            if (static_cast<QRadioButton *>(b)->isChecked() && !b->isHidden())
                entree = b;
        break;
    }
    if (!entree)
        entree = premierMontre(groupe);
    if (!entree)
        return;
    QWidget *focus = entree->window()->focusWidget();
    if (focus && !focus->isHidden() && std::find(groupe.begin(), groupe.end(), focus) != groupe.end())
        return;
    entree->setFocus(Qt::OtherFocusReason);
}

void PlateauFenetre::arc(int colonne, int chiffres)
{
    if (chiffres < 0 || chiffres > Geometrie::nbArcs)
        qFatal("no arc over %d digits", chiffres);
    for (int a = 1; a <= Geometrie::nbArcs; ++a)
        if (a != chiffres)
            controle::montrer(arcs.at(std::size_t(a - 1)), false);
    if (chiffres == 0)
        return;
    QWidget *montre = arcs.at(std::size_t(chiffres - 1));
    disposition->deplacer(montre, Geometrie::arc(colonne, chiffres).topLeft());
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
        placerFocus();
        for (Element e : boitesEgalite)
            ecrire(e, QString());
    }
}

void PlateauFenetre::montrerNiveaux(bool montre)
{
    for (QWidget *c : niveaux)
        controle::montrer(c, montre);
    if (montre)
        placerFocus();
}
