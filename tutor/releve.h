// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/case.h"
#include "tutor/enonce.h"
#include "tutor/plateau.h"

#include <QString>

#include <array>

// A board without a window: it keeps what the tutor writes on the division (each cell's text,
// whether it is shown and red, the arc, the equality's boxes) so that paper can draw it.
// Made empty, or by hand for a division posed and not yet worked.
class Releve : public Plateau
{
public:
    Releve() = default;
    // Only `enonce` written, as the board shows it when the division is posed.
    explicit Releve(const Enonce &enonce);

    QString texte(Case c) const { return cases.at(std::size_t(c.indice())).texte; }
    bool montre(Case c) const { return cases.at(std::size_t(c.indice())).montre; }
    bool rouge(Case c) const { return cases.at(std::size_t(c.indice())).rouge; }
    // The equality's boxes (Element::dd to Element::dv2), empty until written.
    QString texte(Element e) const { return elements.at(std::size_t(e)); }
    // Whether the help wrote that box of the equality.
    bool rouge(Element e) const { return elementsRouges.at(std::size_t(e)); }
    int arcColonne() const { return colonneArc; }
    int arcChiffres() const { return chiffresArc; }
    // Rows of products and remainders written, 0 to Case::nbLignes.
    int lignes() const;

    void montrer(Case c, bool montre) override;
    void ecrire(Case c, const QString &texte) override;
    void fond(Case c, Couleur couleur) override;
    void encre(Case c, Couleur couleur) override;
    void montrer(Element, bool) override {}
    void ecrire(Element e, const QString &texte) override;
    void fond(Element e, Couleur couleur) override;
    void attendre(Attendu) override {}
    void aCorriger(Element) override {}
    void arc(int colonne, int chiffres) override;
    void montrerEgalite(bool montre) override;
    void montrerNiveaux(bool) override {}

private:
    struct Cellule
    {
        QString texte;
        bool montre = false;
        bool rouge = false;
    };
    std::array<Cellule, Case::nombre + 1> cases{}; // by the cell table's entry, 1 to 51
    std::array<QString, std::size_t(Element::scoreAides) + 1> elements{};
    std::array<bool, std::size_t(Element::scoreAides) + 1> elementsRouges{};
    int colonneArc = 0, chiffresArc = 0;
};
