// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board the tutor writes on, shown by the window's widgets: the cell table
// `cases`, the named controls, the arcs and the two display groups. The window
// fills it in once as it creates its controls. It also puts the keyboard focus
// where the tutor says the child acts next, and keeps which controls the help
// wrote in red, for what screen readers say of them.

#include "tutor/plateau.h"
#include "window/geometrie.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

class Disposition;
class QWidget;

class PlateauFenetre : public Plateau
{
public:
    void placer(Case c, QWidget *controle);
    void placer(Element e, QWidget *controle);
    // The arc over `chiffres` digits, 1 to 3.
    void placerArc(int chiffres, QWidget *arc);
    // Where the arcs are moved, in the layout's units.
    void placerDisposition(Disposition *d) { disposition = d; }
    // The signs shown with the equality's boxes, and the level group's controls.
    std::vector<QWidget *> signesEgalite;
    std::vector<QWidget *> niveaux;
    // The level buttons, and the dividend digits that can be brought down, left to right.
    std::vector<QWidget *> boutonsNiveau;
    std::vector<QWidget *> chiffres;

    QWidget *cellule(Case c) const;
    QWidget *element(Element e) const;

    void montrer(Case c, bool montre) override;
    void ecrire(Case c, const QString &texte) override;
    void fond(Case c, Couleur couleur) override;
    void encre(Case c, Couleur couleur) override;

    void montrer(Element e, bool montre) override;
    void ecrire(Element e, const QString &texte) override;
    void fond(Element e, Couleur couleur) override;
    void attendre(Attendu quoi) override;
    void aCorriger(Element e) override;

    void arc(int colonne, int chiffres) override;

    void montrerEgalite(bool montre) override;
    void montrerNiveaux(bool montre) override;

    // Whether the help wrote this control's answer in red.
    bool rouge(const QWidget *c) const { return rouges.count(c) != 0; }

private:
    void placerSignes(int ligne);
    // Puts the keyboard focus where the child acts next, unless it is there already.
    void placerFocus();
    // A screen reader says the help's red after where the control stands.
    void marquerRouge(QWidget *c, bool rouge);

    Attendu attendu = Attendu::niveau;
    bool focusApresBulle = false;
    static constexpr int nbElements = static_cast<int>(Element::scoreAides) + 1;
    std::array<QWidget *, Case::nombre> cases{};
    std::array<QWidget *, nbElements> elements{};
    std::array<QWidget *, Geometrie::nbArcs> arcs{};
    Disposition *disposition = nullptr;
    // The controls the help made red, with their description from before.
    std::map<const QWidget *, QString> rouges;
};
