// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/releve.h"

namespace {

constexpr quint32 base = 10;

} // namespace

Releve::Releve(const Enonce &enonce)
{
    // Written right-aligned, at least two digits, as the tutor writes it.
    quint32 n = enonce.dividende;
    // Filled from the right: 4063 puts 3 in column nbColonnes, then 6, 0 and 4 leftwards, while 7
    // gives "07", because the last two columns are written even once n is 0. The dividend may have
    // no more digits than there are columns.
    for (int colonne = Case::nbColonnes; colonne >= Case::nbColonnes - 1 || n != 0; --colonne) {
        montrer(Case::dividende(colonne), true);
        ecrire(Case::dividende(colonne), QString::number(n % base));
        n /= base;
    }
    montrer(Case::diviseurUnites(), true);
    ecrire(Case::diviseurUnites(), QString::number(enonce.diviseur % base));
    if (enonce.diviseur >= base) {
        montrer(Case::diviseurDizaines(), true);
        ecrire(Case::diviseurDizaines(), QString::number(enonce.diviseur / base));
    }
}

// The number of the last row whose bar is shown. Tuteur::produitJuste() shows the bar along with
// the product, so a row counts before its remainder is written.
int Releve::lignes() const
{
    int n = 0;
    for (int ligne = 1; ligne <= Case::nbLignes; ++ligne) {
        if (montre(Case::barre(ligne)))
            n = ligne;
    }
    return n;
}

void Releve::montrer(Case c, bool montre) { cases.at(std::size_t(c.indice())).montre = montre; }

void Releve::ecrire(Case c, const QString &texte)
{
    Cellule &cellule = cases.at(std::size_t(c.indice()));
    cellule.texte = texte;
    // A product's digits are labels, shown whenever they hold one.
    if (c.nature() == Case::Nature::etiquette)
        cellule.montre = !texte.isEmpty();
}

void Releve::fond(Case c, Couleur couleur)
{
    // Sky blue is the passing highlight of Tuteur::pointer() and leaves the mark as it is; any
    // other colour sets it, so clWindow clears a red cell.
    if (couleur != Couleur::clSkyBlue)
        cases.at(std::size_t(c.indice())).rouge = couleur == Couleur::clRed;
}

void Releve::encre(Case c, Couleur couleur) { cases.at(std::size_t(c.indice())).rouge = couleur == Couleur::clRed; }

void Releve::ecrire(Element e, const QString &texte) { elements.at(std::size_t(e)) = texte; }

void Releve::arc(int colonne, int chiffres)
{
    colonneArc = colonne;
    chiffresArc = chiffres;
}

void Releve::montrerEgalite(bool)
{
    // Emptied whether the panel is being shown or hidden, so the argument is not looked at.
    for (Element e : {Element::dd, Element::dv, Element::qt, Element::rs, Element::rs2, Element::dv2})
        ecrire(e, QString());
}
