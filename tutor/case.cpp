// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/case.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace {

// A row of cells: its first entry in the cell table, the number in its first control's
// name (EditN, LabelN) and its leftmost column; it runs to column 5.
struct Rangee
{
    int premiereEntree;
    int premierNumero;
    int premiereColonne;
};

// The dividend, then remainder rows 1 to 4: boxes.
constexpr Rangee rangeesBoites[] = {{1, 1, 1}, {6, 6, 1}, {11, 11, 2}, {15, 15, 3}, {18, 18, 4}};
// Product rows 1 to 4: labels.
constexpr Rangee rangeesProduits[] = {{27, 2, 1}, {32, 7, 1}, {37, 12, 2}, {41, 16, 3}};

// Entry and control number part ways from here on: entry 20 is shown by Edit22 and entry 22 by
// Edit24, so each group keeps both starting points.
constexpr int entreeDiviseur = 20, numeroDiviseur = 22; // tens, then units
constexpr int entreeQuotient = 22, numeroQuotient = 24;
// Two entries for each of the four rows, 44 to 51, which ends the table exactly at Case::nombre.
constexpr int entreeSignes = 44;                        // minus sign and bar of row 1, then row 2...
constexpr int numeroMoins = 21, numeroBarre = 26;       // LabelN of row 1's
constexpr int derniereBoite = 26, derniereEtiquette = 43;

// Holds in every build: a cell off the board would write into some other control.
void verifier(bool juste, const char *quoi, int valeur)
{
    if (!juste)
        qFatal("cell index out of the board: %s %d", quoi, valeur);
}

// Offset of a column inside its row. The left bound matters as much as the right one: in remainder
// row 3, which begins at column 3, column 2 would give -1 and so entry 14, the last cell of row 2.
int colonneDans(const Rangee &r, int colonne)
{
    verifier(colonne >= r.premiereColonne && colonne <= Case::nbColonnes, "column", colonne);
    return colonne - r.premiereColonne;
}

} // namespace

// Catches only what falls outside the whole table. A wrong row or column can still land on a valid
// entry, so the functions below check their own arguments first.
Case::Case(int indice) : numero(indice) { verifier(indice >= 1 && indice <= nombre, "entry", indice); }

Case Case::entree(int indice) { return Case(indice); }

std::vector<Case> Case::toutes()
{
    std::vector<Case> cases;
    for (int i = 1; i <= nombre; ++i)
        cases.push_back(Case(i));
    return cases;
}

Case Case::dividende(int colonne) { return Case(rangeesBoites[0].premiereEntree + colonneDans(rangeesBoites[0], colonne)); }

Case Case::reste(int ligne, int colonne)
{
    verifier(ligne >= 1 && ligne <= nbLignes, "remainder row", ligne);
    // No minus one here, unlike the product rows: index 0 of this table is the dividend, so
    // remainder row 1 is at index 1.
    const Rangee &r = rangeesBoites[ligne];
    return Case(r.premiereEntree + colonneDans(r, colonne));
}

Case Case::produit(int ligne, int colonne)
{
    verifier(ligne >= 1 && ligne <= nbLignes, "product row", ligne);
    const Rangee &r = rangeesProduits[ligne - 1];
    return Case(r.premiereEntree + colonneDans(r, colonne));
}

Case Case::quotient(int rang)
{
    verifier(rang >= 1 && rang <= nbQuotient, "quotient digit", rang);
    return Case(entreeQuotient + rang - 1);
}

Case Case::moins(int ligne)
{
    verifier(ligne >= 1 && ligne <= nbLignes, "minus sign of row", ligne);
    // Signs go in pairs, minus then bar: row 3 has its minus sign at 44 + 4 = 48 and its bar at
    // 49.
    return Case(entreeSignes + 2 * (ligne - 1));
}

Case Case::barre(int ligne)
{
    verifier(ligne >= 1 && ligne <= nbLignes, "bar of row", ligne);
    return Case(entreeSignes + 2 * (ligne - 1) + 1);
}

Case Case::diviseurDizaines() { return Case(entreeDiviseur); }
Case Case::diviseurUnites() { return Case(entreeDiviseur + 1); }

int Case::premiereColonneReste(int ligne)
{
    verifier(ligne >= 1 && ligne <= nbLignes, "remainder row", ligne);
    return rangeesBoites[ligne].premiereColonne;
}

int Case::premiereColonneProduit(int ligne)
{
    verifier(ligne >= 1 && ligne <= nbLignes, "product row", ligne);
    return rangeesProduits[ligne - 1].premiereColonne;
}

Case::Nature Case::nature() const
{
    // The table is laid out by nature, boxes up to 26, labels up to 43, then signs, so two bounds
    // tested in rising order are enough.
    if (numero <= derniereBoite)
        return Nature::boite;
    if (numero <= derniereEtiquette)
        return Nature::etiquette;
    return Nature::signe;
}

QString Case::nom() const
{
    const auto nomme = [](const char *prefixe, int n) { return QLatin1StringView(prefixe) + QString::number(n); };
    // A row ends where its columns run out: the one starting at entry 15 in column 3 has 5 + 1 - 3
    // = 3 cells, entries 15 to 17.
    const auto dansRangee = [this](const Rangee &r) {
        return numero >= r.premiereEntree && numero < r.premiereEntree + nbColonnes + 1 - r.premiereColonne;
    };
    for (const Rangee &r : rangeesBoites)
        if (dansRangee(r))
            return nomme("Edit", r.premierNumero + numero - r.premiereEntree);
    // The rows above have taken entries 1 to 19, so only the divisor's 20 and 21 are left below
    // the quotient. Moving this test before the loop would misname them.
    if (numero < entreeQuotient)
        return nomme("Edit", numeroDiviseur + numero - entreeDiviseur);
    if (numero <= derniereBoite)
        return nomme("Edit", numeroQuotient + numero - entreeQuotient);
    for (const Rangee &r : rangeesProduits)
        if (dansRangee(r))
            return nomme("Label", r.premierNumero + numero - r.premiereEntree);
    // Undoes moins() and barre(), with the row counted from 0: entry 49 gives row 2 and an odd
    // offset, hence a bar, Label28.
    const int ligne = (numero - entreeSignes) / 2;
    return nomme("Label", ((numero - entreeSignes) % 2 == 0 ? numeroMoins : numeroBarre) + ligne);
}
