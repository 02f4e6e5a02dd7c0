// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tutor/tuteur.h"

#include "tutor/hasard.h"
#include "tutor/niveau.h"
#include "tutor/pause.h"
#include "window/controle.h"
#include "window/plateau.h"

#include <QString>

#include <array>

using namespace Qt::StringLiterals;
using namespace controle;

namespace {

QString decimal(quint32 n) { return QString::number(n); }

// A digit the program itself wrote on the board.
quint32 chiffre(const QWidget *c) { return texte(c).toUInt(); }

// Offsets into the cell table for the row `ligne` (1 to 4): the cell of the digit of
// weight 10^i for the current quotient digit is base - restants - i.
constexpr std::array<int, 4> baseProduit{6, 11, 15, 18};
constexpr std::array<int, 4> baseReste{11, 15, 18, 20};
// The digit brought down lands in the remainder row above `ligne` (2 to 4).
constexpr std::array<int, 3> baseAbaisse{11, 15, 18};
constexpr int decalageEtiquettes = 26;

constexpr quint32 base = 10;

} // namespace

Tuteur::Tuteur(Plateau &plateau, Hasard &hasard, Pause &pause)
    : plateau(plateau), hasard(hasard), pause(pause), bulle(plateau, ex)
{
}

// ---- Levels and the start of an exercise ----

void Tuteur::niv1Click() { choisirNiveau(plateau.niv1, 1); }
void Tuteur::niv2Click() { choisirNiveau(plateau.niv2, 2); }
void Tuteur::niv3Click() { choisirNiveau(plateau.niv3, 3); }

void Tuteur::choisirNiveau(QWidget *bouton, quint8 niveau)
{
    if (coche(bouton))
        ex.niveau = niveau;
    niveauChoisi();
}

void Tuteur::niveauChoisi()
{
    montrer(plateau.demarrer);
    plateau.montrerEgalite(false);
    ecrire(plateau.Label1, Bulle::invitation());
}

void Tuteur::demarrerClick()
{
    if (ex.niveau == 0)
        return;
    effacer();
    tirer();
    afficherNombres();
    commencer();
}

void Tuteur::effacer()
{
    for (int i = Plateau::premiereBoite; i <= Plateau::derniereBoite; ++i) {
        cacher(plateau[i]);
        ecrire(plateau[i], QString());
        fond(plateau[i], Couleur::clWindow);
    }
    for (int i = Plateau::premiereEtiquette; i <= Plateau::derniereEtiquette; ++i) {
        ecrire(plateau[i], QString());
        encre(plateau[i], Couleur::clBlack);
    }
    for (int i = Plateau::premierSigne; i <= Plateau::dernierSigne; ++i)
        cacher(plateau[i]);
    plateau.montrerNiveaux(false);
    plateau.montrerEgalite(false);
    afficherScore(false);
    for (QWidget *c : {plateau.arc1, plateau.arc2, plateau.arc3, plateau.oui, plateau.non})
        cacher(c);
    ex.aideutilisee = false;
    ex.ligne = 1;
    ex.erreurs = 0;
    ex.aides = 0;
}

void Tuteur::tirer()
{
    const Niveau &niveau = Niveau::de(ex.niveau);
    ex.dividende = niveau.dividendeMin + hasard.random(niveau.dividendeNombre);
    ex.diviseur = static_cast<quint8>(niveau.diviseurMin + hasard.random(niveau.diviseurNombre));
}

void Tuteur::afficherNombres()
{
    quint8 n = 2;
    for (quint32 seuil = 100; n < Plateau::nbColonnes && ex.dividende >= seuil; seuil *= base)
        ++n;
    ecrireDividende(n);
    montrer(plateau[Plateau::diviseurUnites]);
    ecrire(plateau[Plateau::diviseurUnites], decimal(ex.diviseur % base));
    if (ex.niveau > 1) {
        montrer(plateau[Plateau::diviseurDizaines]);
        ecrire(plateau[Plateau::diviseurDizaines], decimal(ex.diviseur / base));
    }
}

void Tuteur::ecrireDividende(quint8 n)
{
    quint32 reste = ex.dividende;
    for (int k = 1; k <= n; ++k) {
        montrer(plateau[6 - k]);
        ecrire(plateau[6 - k], decimal(reste % base));
        reste /= base;
    }
    ex.nbchiffres = n;
}

void Tuteur::afficherScore(bool montrerScore)
{
    ecrire(plateau.Label19, montrerScore ? Bulle::scoreErreurs(ex.erreurs) : QString());
    ecrire(plateau.Label20, montrerScore ? Bulle::scoreAides(ex.aides) : QString());
}

// ---- First partial dividend ----

void Tuteur::commencer()
{
    placerGauche(plateau.arc1, Plateau::gaucheBoite(6 - ex.nbchiffres) - Plateau::retraitArc);
    montrer(plateau.arc1);
    ex.partiel = chiffre(plateau[6 - ex.nbchiffres]);
    bulle.dire(Message::assezGrand);
    montrer(plateau.oui);
    montrer(plateau.non);
    ex.etape = Etape::partiel;
    ex.ligne = 1;
}

void Tuteur::ouiClick()
{
    if (ex.etape != Etape::partiel)
        return;
    if (ex.diviseur > ex.partiel)
        bulle.dire(Message::plusPetit);
    else
        partielJuste();
}

void Tuteur::nonClick()
{
    if (ex.etape != Etape::partiel)
        return;
    if (ex.diviseur > ex.partiel)
        allonger();
    else
        bulle.dire(Message::plusGrand);
}

void Tuteur::allonger()
{
    if (visible(plateau.arc1)) {
        cacher(plateau.arc1);
        placerGauche(plateau.arc2, gauche(plateau.arc1));
        montrer(plateau.arc2);
        ex.partiel = base * ex.partiel + chiffre(plateau[7 - ex.nbchiffres]);
    } else {
        cacher(plateau.arc2);
        placerGauche(plateau.arc3, gauche(plateau.arc1));
        montrer(plateau.arc3);
        ex.partiel = base * ex.partiel + chiffre(plateau[8 - ex.nbchiffres]);
    }
    bulle.dire(Message::assezGrand);
}

void Tuteur::partielJuste()
{
    cacher(plateau.oui);
    cacher(plateau.non);
    ex.etape = Etape::quotient;
    const int prisEnPlus = visible(plateau.arc1) ? 0 : visible(plateau.arc2) ? 1 : 2;
    ex.restants = static_cast<quint8>(ex.nbchiffres - prisEnPlus);

    // The digits under the arc go with the first quotient digit, then one more each.
    pointer(6 - ex.restants, Plateau::premierQuotient);
    for (int k = 2; k <= ex.restants; ++k)
        pointer(k + 5 - ex.restants, 21 + k);

    bulle.dire(Message::combienDeFois);
    montrer(plateau.reponse);
    focus(plateau.reponse);
    montrer(plateau.valid);
    montrer(plateau.hilfe);
}

// Lights up the dividend up to `caseDividende` (just that box after the first)
// with the quotient box that goes with it, for one pause.
void Tuteur::pointer(int caseDividende, int caseQuotient)
{
    const int premiere = caseQuotient == Plateau::premierQuotient ? 1 : caseDividende;
    for (int i = premiere; i <= caseDividende; ++i)
        fond(plateau[i], Couleur::clSkyBlue);
    fond(plateau[caseQuotient], Couleur::clSkyBlue);
    montrer(plateau[caseQuotient]);
    pause.attendre(dureePointage);
    for (int i = premiere; i <= caseDividende; ++i)
        fond(plateau[i], Couleur::clWindow);
    fond(plateau[caseQuotient], Couleur::clWindow);
}

// ---- Digit cycle ----

void Tuteur::validClick()
{
    const QString reponse = texte(plateau.reponse);
    switch (ex.etape) {
    case Etape::quotient:
        if (reponse == decimal(ex.quotientPartiel()))
            quotientJuste();
        else
            bulle.dire(Message::nonQuotient);
        break;
    case Etape::produit:
        if (reponse == decimal(ex.produit()))
            produitJuste();
        else
            bulle.dire(Message::nonProduit);
        break;
    case Etape::reste:
        if (reponse == decimal(ex.reste))
            resteJuste();
        else
            bulle.dire(Message::nonReste);
        break;
    case Etape::egalite: {
        const QString D = decimal(ex.diviseur), Q = decimal(ex.quotient()), R = decimal(ex.resteFinal());
        const QString dv = texte(plateau.dv), qt = texte(plateau.qt);
        if (texte(plateau.dd) != decimal(ex.dividende))
            bulle.dire(Message::dividendeFaux);
        else if (!((dv == D && qt == Q) || (qt == D && dv == Q)))
            bulle.dire(Message::produitFaux);
        else if (texte(plateau.rs) != R)
            bulle.dire(Message::resteFaux);
        else if (texte(plateau.rs2) != R || texte(plateau.dv2) != D)
            bulle.dire(Message::inegaliteFausse);
        else
            egaliteJuste();
        break;
    }
    case Etape::aucune:
    case Etape::partiel:
    case Etape::abaissement:
        break;
    }
}

void Tuteur::marquer(QWidget *boite)
{
    if (ex.aideencours)
        fond(boite, Couleur::clRed);
}

void Tuteur::quotientJuste()
{
    ex.etape = Etape::produit;
    int libre = Plateau::premierQuotient;
    while (libre < Plateau::dernierQuotient && !texte(plateau[libre]).isEmpty())
        ++libre;
    marquer(plateau[libre]);
    ecrire(plateau[libre], decimal(ex.quotientPartiel()));
    bulle.dire(Message::combienFont);
    focus(plateau.reponse);
}

void Tuteur::produitJuste()
{
    ex.etape = Etape::reste;
    ex.reste = ex.partiel - ex.produit();
    ecrireProduit(ex.restants, baseProduit.at(ex.ligne - 1));
    bulle.dire(Message::queResteTIl);
    focus(plateau.reponse);
}

void Tuteur::ecrireProduit(int r, int b)
{
    quint16 p = static_cast<quint16>(ex.produit());
    int i = 0;
    do {
        QWidget *cellule = plateau[decalageEtiquettes + b - r - i];
        if (ex.aideencours)
            encre(cellule, Couleur::clRed);
        ecrire(cellule, decimal(p % base));
        p /= base;
        ++i;
    } while (p != 0);
    montrer(plateau[Plateau::barre(ex.ligne)]);
    montrer(plateau[Plateau::moins(ex.ligne)]);
}

void Tuteur::resteJuste()
{
    ex.etape = Etape::abaissement;
    ecrireReste(ex.restants, baseReste.at(ex.ligne - 1));
    if (ex.restants == 1) {
        demanderEgalite();
        return;
    }
    --ex.restants;
    ++ex.ligne;
    cacher(plateau.reponse);
    bulle.dire(Message::abaisser);
    cacher(plateau.valid);
}

void Tuteur::ecrireReste(int r, int b)
{
    quint16 x = static_cast<quint16>(ex.reste);
    int i = 0;
    do {
        QWidget *cellule = plateau[b - r - i];
        marquer(cellule);
        ecrire(cellule, decimal(x % base));
        montrer(cellule);
        x /= base;
        ++i;
    } while (x != 0);
}

int Tuteur::colonneAbaissee() const { return 6 - ex.restants; }

void Tuteur::Edit2Click(QWidget *sender)
{
    if (ex.etape != Etape::abaissement)
        return;
    for (int c = 2; c <= Plateau::nbColonnes; ++c)
        if (sender == plateau[c])
            abaisser(c);
}

void Tuteur::abaisser(int c)
{
    if (c != colonneAbaissee()) {
        bulle.dire(Message::nonAbaisser);
        return;
    }
    QWidget *cible = plateau[baseAbaisse.at(ex.ligne - 2) - ex.restants];
    marquer(cible);
    montrer(cible);
    ecrire(cible, texte(plateau[colonneAbaissee()]));
    ex.partiel = chiffre(cible) + base * ex.reste;
    apresAbaisser();
}

void Tuteur::apresAbaisser()
{
    ex.etape = Etape::quotient;
    bulle.dire(Message::combienDeFois);
    montrer(plateau.valid);
    montrer(plateau.reponse);
    focus(plateau.reponse);
}

// ---- Final equality ----

void Tuteur::demanderEgalite()
{
    ex.etape = Etape::egalite;
    bulle.dire(Message::egalite);
    plateau.montrerEgalite(true);
    cacher(plateau.reponse);
}

void Tuteur::egaliteJuste()
{
    cacher(plateau.valid);
    cacher(plateau.hilfe);
    bulle.dire(ex.aideutilisee ? Message::bienAvecAide : Message::bravo);
    afficherScore(true);
    plateau.montrerNiveaux(true);
}

// ---- Help ----

void Tuteur::hilfeClick()
{
    if (ex.etape < Etape::quotient)
        return;
    ex.aideencours = true;
    ++ex.aides;
    switch (ex.etape) {
    case Etape::quotient: quotientJuste(); break;
    case Etape::produit: produitJuste(); break;
    case Etape::reste: resteJuste(); break;
    case Etape::abaissement: abaisser(colonneAbaissee()); break;
    case Etape::egalite: {
        const QString D = decimal(ex.diviseur), R = decimal(ex.resteFinal());
        const std::pair<QWidget *, QString> reponses[] = {
            {plateau.dd, decimal(ex.dividende)}, {plateau.dv, D}, {plateau.qt, decimal(ex.quotient())},
            {plateau.rs, R}, {plateau.dv2, D}, {plateau.rs2, R}};
        for (const auto &[boite, valeur] : reponses) {
            fond(boite, Couleur::clRed);
            ecrire(boite, valeur);
        }
        cacher(plateau.hilfe);
        cacher(plateau.valid);
        bulle.dire(Message::voiciLaReponse);
        afficherScore(true);
        plateau.montrerNiveaux(true);
        break;
    }
    case Etape::aucune:
    case Etape::partiel:
        break;
    }
    ex.aideencours = false;
    ex.aideutilisee = true;
}
