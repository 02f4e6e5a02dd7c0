// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tutor/tuteur.h"

#include "messages/bulle.h"
#include "messages/description.h"
#include "tutor/hasard.h"
#include "tutor/lecteurnombre.h"
#include "tutor/pause.h"
#include "tutor/plateau.h"
#include "tutor/saisie.h"
#include "tutor/tirage.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Plain digits with no leading zero or grouping. The answers are compared with this as strings, so
// what LecteurNombre::lire() returns has to take the same form.
QString decimal(quint32 n) { return QString::number(n); }

constexpr quint32 base = 10;
// Digits a dividend of each size starts from: 100 has three.
constexpr quint32 centaine = 100;
// A dividend below 10 is still written with two digits, the first being 0.
constexpr int chiffresMin = 2;

} // namespace

// The board and the pause are used by reference and have to outlive the tutor. Nothing is written
// on the board here; the welcome is only kept as the last text.
Tuteur::Tuteur(Plateau &plateau, Hasard &hasard, Pause &pause)
    : plateau(plateau), hasard(hasard), pause(pause), texteDernier(Bulle::texte(Message::accueil))
{
}

// Only the address is kept: an observer must be taken off with oublier() before it is destroyed,
// and one added twice is told everything twice.
void Tuteur::ecouter(Observateur &o) { observateurs.push_back(&o); }
void Tuteur::oublier(Observateur &o)
{
    observateurs.erase(std::remove(observateurs.begin(), observateurs.end(), &o), observateurs.end());
}

// Observers are told in the order they were added. None may call ecouter() or oublier() from
// within, since the list is being walked.
template <typename Evenement> void Tuteur::raconter(Evenement evenement)
{
    for (Observateur *o : observateurs)
        evenement(*o);
}

void Tuteur::dire(Message code)
{
    const Description d = Description::de(code);
    // What is asked for is told before the question is written and the answer box emptied.
    if (d.attend)
        attendre(*d.attend);
    if (d.videReponse())
        plateau.ecrire(Element::reponse, QString());
    dernier = code;
    // The sentence takes its numbers from the exercise as it stands, so callers must update
    // ex.partiel before they call dire(), as abaisser() does.
    texteDernier = Bulle::texte(code, ex.partiel, ex.diviseur);
    plateau.ecrire(Element::bulle, texteDernier);
    raconter([this](Observateur &o) { o.dit(dernier, texteDernier); });
}

// Counts the mistake, tells the observers, then lets the owl speak. The stage is left unchanged,
// so the child answers the same question again.
void Tuteur::refuser(Message code, const QString &attendu, const QString &donne, int colonneAttendue,
                     int colonneDonnee)
{
    ++ex.erreurs;
    const Observateur::Faute f{ex.etape, ex.rangQuotient(), code, ex.partiel, ex.diviseur, attendu, donne,
                               colonneAttendue, colonneDonnee};
    raconter([&f](Observateur &o) { o.faute(f); });
    dire(code);
}

void Tuteur::terminer(Observateur::Sortie comment)
{
    // Makes the end told once per exercise: leaving a division that is already finished, or before
    // any has begun, tells nothing.
    if (!ex.enCours)
        return;
    // Cleared before the observers are told, so that one calling laisser() in return does not end
    // the exercise a second time.
    ex.enCours = false;
    const Observateur::Fin f{comment, ex.erreurs, ex.aides};
    raconter([&f](Observateur &o) { o.termine(f); });
}

void Tuteur::laisser(Observateur::Sortie comment) { terminer(comment); }

void Tuteur::attendre(Attendu quoi)
{
    attente = quoi;
    plateau.attendre(quoi);
}

// ---- Levels and the start of an exercise ----

void Tuteur::niv1Click() { choisirNiveau(1); }
void Tuteur::niv2Click() { choisirNiveau(2); }
void Tuteur::niv3Click() { choisirNiveau(3); }

void Tuteur::choisirNiveau(quint8 niveau)
{
    // Counts from the next demarrerClick(); no division is drawn here.
    ex.niveau = niveau;
    plateau.montrer(Element::demarrer, true);
    plateau.montrerEgalite(false);
    dire(Message::invitation);
}

void Tuteur::demarrerClick()
{
    // Level 0 means none has been chosen yet.
    if (ex.niveau == 0)
        return;
    // Must come before effacer(), which sets to 0 the mistakes and helps that the end of the
    // previous division reports.
    laisser(Observateur::Sortie::nouvelle);
    effacer();
    const bool donnee = tirer();
    afficherNombres();
    ex.enCours = true;
    const Observateur::Debut d{ex.dividende, ex.diviseur, ex.niveau, donnee};
    // Told before commencer() asks its first question, so an observer hears of the division before
    // any words about it.
    raconter([&d](Observateur &o) { o.commence(d); });
    commencer();
}

// Brings the board and the counters back to an empty start. The level stays, and the stage is set
// later by commencer().
void Tuteur::effacer()
{
    for (const Case c : Case::toutes()) {
        switch (c.nature()) {
        case Case::Nature::boite:
            plateau.montrer(c, false);
            plateau.ecrire(c, QString());
            // Also takes away the red left by the help in the previous division.
            plateau.fond(c, Couleur::clWindow);
            break;
        case Case::Nature::etiquette:
            plateau.ecrire(c, QString());
            plateau.encre(c, Couleur::clBlack);
            break;
        case Case::Nature::signe:
            plateau.montrer(c, false);
            break;
        }
    }
    plateau.montrerNiveaux(false);
    plateau.montrerEgalite(false);
    afficherScore(false);
    // The first column is still that of the previous dividend, as tirer() has not run yet; with 0
    // digits no arc is drawn.
    plateau.arc(ex.premiereColonne(), 0);
    plateau.montrer(Element::oui, false);
    plateau.montrer(Element::non, false);
    ex.aideutilisee = false;
    ex.ligne = 1;
    ex.erreurs = 0;
    ex.aides = 0;
}

// Before those still waiting: the teacher poses these now.
void Tuteur::donner(const std::vector<Enonce> &serie) { donnees.insert(donnees.begin(), serie.begin(), serie.end()); }

// True when the division is one the teacher gave.
bool Tuteur::tirer()
{
    // Given divisions go first, whatever the level, and each leaves the queue as it is posed. Only
    // an empty queue leads to a draw.
    if (!donnees.empty()) {
        ex.dividende = donnees.front().dividende;
        ex.diviseur = donnees.front().diviseur;
        donnees.pop_front();
        return true;
    }
    const Enonce e = Tirage::tirer(ex.niveau, zeroSeulement, hasard);
    ex.dividende = e.dividende;
    ex.diviseur = e.diviseur;
    return false;
}

void Tuteur::afficherNombres()
{
    int n = chiffresMin;
    // One digit more for each power of ten reached: 4063 passes 100 and 1000 but not 10000, so n
    // goes from 2 to 4. The count stops at the number of columns.
    for (quint32 seuil = centaine; n < Case::nbColonnes && ex.dividende >= seuil; seuil *= base)
        ++n;
    ex.nbchiffres = static_cast<quint8>(n);
    for (int c = Case::nbColonnes; c >= ex.premiereColonne(); --c) {
        plateau.montrer(Case::dividende(c), true);
        ecrire(Case::dividende(c), ex.chiffreDividende(c));
    }
    plateau.montrer(Case::diviseurUnites(), true);
    ecrire(Case::diviseurUnites(), ex.diviseur % base);
    // Drawn, only levels 2 and 3 have two-digit divisors; set by the teacher, any level may.
    if (ex.diviseur >= base) {
        plateau.montrer(Case::diviseurDizaines(), true);
        ecrire(Case::diviseurDizaines(), ex.diviseur / base);
    }
}

// Hidden by emptying the texts; the score is written only when finir() asks for it.
void Tuteur::afficherScore(bool montrer)
{
    plateau.ecrire(Element::scoreErreurs, montrer ? Bulle::scoreErreurs(ex.erreurs) : QString());
    plateau.ecrire(Element::scoreAides, montrer ? Bulle::scoreAides(ex.aides) : QString());
}

// ---- First partial dividend ----

void Tuteur::commencer()
{
    ex.etape = Etape::partiel;
    ex.ligne = 1;
    // The arc starts over a single digit, and allonger() takes in one more each time the child
    // rightly says no.
    ex.sousArc = 1;
    plateau.arc(ex.premiereColonne(), ex.sousArc);
    ex.partiel = ex.chiffreDividende(ex.premiereColonne());
    demanderSiAssezGrand();
}

void Tuteur::demanderSiAssezGrand()
{
    // Both are shown again because a wrong choice hides its button, and the question comes back
    // with a longer partial dividend.
    plateau.montrer(Element::oui, true);
    plateau.montrer(Element::non, true);
    dire(Message::assezGrand);
}

void Tuteur::ouiClick()
{
    if (ex.etape != Etape::partiel)
        return;
    // An equal partial dividend is large enough, since the divisor then goes in once.
    if (ex.diviseur > ex.partiel) {
        // Only the wrong button goes, which leaves the child the right one to click.
        plateau.montrer(Element::oui, false);
        refuser(Message::plusPetit, u"non"_s, u"oui"_s);
    } else {
        partielJuste();
    }
}

void Tuteur::nonClick()
{
    if (ex.etape != Etape::partiel)
        return;
    if (ex.diviseur > ex.partiel) {
        allonger();
    } else {
        plateau.montrer(Element::non, false);
        refuser(Message::plusGrand, u"oui"_s, u"non"_s);
    }
}

// The divisor has at most two digits, so three under the arc always hold it.
void Tuteur::allonger()
{
    ++ex.sousArc;
    plateau.arc(ex.premiereColonne(), ex.sousArc);
    // In 4063 : 10, the 4 is too small, so the next digit gives 10 × 4 + 0 = 40. The dividend has
    // to be at least the divisor for the arc to stop within it.
    ex.partiel = base * ex.partiel + ex.chiffreDividende(ex.premiereColonne() + ex.sousArc - 1);
    demanderSiAssezGrand();
}

void Tuteur::partielJuste()
{
    plateau.montrer(Element::oui, false);
    plateau.montrer(Element::non, false);
    ex.etape = Etape::quotient;
    // One quotient digit for the digits under the arc and one for each digit after them: 4063 with
    // two under the arc gives 4 - 2 + 1 = 3, as in 406.
    ex.nbquotient = static_cast<quint8>(ex.nbchiffres - ex.sousArc + 1);
    // Counts the quotient digits still to be found, the one under way included; resteJuste() ends
    // the cycle when it is 1.
    ex.restants = ex.nbquotient;
    // Nothing is asked while the boxes are pointed out; dire() sets the next expectation
    // afterwards.
    attendre(Attendu::rien);

    // The digits under the arc go with the first quotient digit, then one more each.
    for (int rang = 1; rang <= ex.nbquotient; ++rang)
        pointer(ex.colonneEnCours() + rang - 1, rang);

    dire(Message::combienDeFois);
    plateau.montrer(Element::reponse, true);
    plateau.montrer(Element::valid, true);
    plateau.montrer(Element::hilfe, true);
}

// Lights up the dividend up to `colonne` (just that column after the first digit)
// with the quotient digit that goes with it, for one pause.
void Tuteur::pointer(int colonne, int rang)
{
    // The first group starts at column 1 even when the dividend begins further right;
    // afficherNombres() leaves those cells hidden.
    const int premiere = rang == 1 ? 1 : colonne;
    for (int c = premiere; c <= colonne; ++c)
        plateau.fond(Case::dividende(c), Couleur::clSkyBlue);
    plateau.fond(Case::quotient(rang), Couleur::clSkyBlue);
    // The box stays shown after the pause, so the child sees from the start how many digits the
    // quotient has.
    plateau.montrer(Case::quotient(rang), true);
    pause.attendre(dureePointage);
    for (int c = premiere; c <= colonne; ++c)
        plateau.fond(Case::dividende(c), Couleur::clWindow);
    plateau.fond(Case::quotient(rang), Couleur::clWindow);
}

// ---- Digit cycle ----

void Tuteur::validClick(const Saisie &saisie)
{
    switch (ex.etape) {
    case Etape::quotient:
    case Etape::produit:
    case Etape::reste:
        verifierChiffre(saisie.reponse);
        break;
    case Etape::egalite:
        verifierEgalite(saisie);
        break;
    case Etape::aucune:
    case Etape::partiel:
    case Etape::abaissement:
    case Etape::finie:
        break;
    }
}

// An answer is read as its number; an empty box is no answer, and the question is asked again.
void Tuteur::verifierChiffre(const QString &texte)
{
    // The read form serves for comparing, while refuser() gets the text as typed for the record.
    // An empty answer goes through dire(), so it does not count as a mistake.
    const QString reponse = LecteurNombre::lire(texte);
    if (ex.etape == Etape::quotient) {
        const QString juste = decimal(ex.quotientPartiel());
        if (reponse.isEmpty())
            dire(Message::combienDeFois);
        else if (reponse == juste)
            quotientJuste();
        else
            refuser(Message::nonQuotient, juste, texte);
    } else if (ex.etape == Etape::produit) {
        const QString juste = decimal(ex.produit());
        if (reponse.isEmpty())
            dire(Message::combienFont);
        else if (reponse == juste)
            produitJuste();
        else
            refuser(Message::nonProduit, juste, texte);
    } else {
        // validClick() lets only three stages through, so this is the remainder, worked out
        // beforehand by produitJuste().
        const QString juste = decimal(ex.reste);
        if (reponse.isEmpty())
            dire(Message::queResteTIl);
        else if (reponse == juste)
            resteJuste();
        else
            refuser(Message::nonReste, juste, texte);
    }
}

// A digit written on the board; written by the help, it is red.
void Tuteur::ecrire(Case c, quint32 chiffre)
{
    if (ex.aideencours) {
        // Labels turn red by their ink, boxes by their background.
        if (c.nature() == Case::Nature::etiquette)
            plateau.encre(c, Couleur::clRed);
        else
            plateau.fond(c, Couleur::clRed);
    }
    plateau.ecrire(c, decimal(chiffre));
}

// Shared, like produitJuste() and resteJuste(), by a right answer and by the help: the digit comes
// from the exercise and not from the answer box.
void Tuteur::quotientJuste()
{
    ex.etape = Etape::produit;
    ecrire(Case::quotient(ex.rangQuotient()), ex.quotientPartiel());
    dire(Message::combienFont);
}

void Tuteur::produitJuste()
{
    ex.etape = Etape::reste;
    ex.reste = ex.partiel - ex.produit();
    ecrireNombre(ex.produit(), true);
    plateau.montrer(Case::barre(ex.ligne), true);
    plateau.montrer(Case::moins(ex.ligne), true);
    dire(Message::queResteTIl);
}

void Tuteur::ecrireNombre(quint32 nombre, bool produit)
{
    // The units go under the digit in hand and the rest to their left: 56 puts 6 here and 5 one
    // column before.
    int colonne = ex.colonneEnCours();
    // The body runs at least once, so that a product or remainder of 0 is written as 0.
    do {
        const Case c = produit ? Case::produit(ex.ligne, colonne) : Case::reste(ex.ligne, colonne);
        ecrire(c, nombre % base);
        if (!produit)
            plateau.montrer(c, true);
        nombre /= base;
        --colonne;
    } while (nombre != 0);
}

void Tuteur::resteJuste()
{
    ex.etape = Etape::abaissement;
    ecrireNombre(ex.reste, false);
    // That was the last quotient digit: no digit is left to bring down, and demanderEgalite()
    // replaces the stage set above.
    if (ex.restants == 1) {
        demanderEgalite();
        return;
    }
    --ex.restants;
    // Only after ecrireNombre(), which puts the remainder in the row of its product; abaisser()
    // then finds that row as ligne - 1.
    ++ex.ligne;
    plateau.montrer(Element::reponse, false);
    dire(Message::abaisser);
    plateau.montrer(Element::valid, false);
}

void Tuteur::Edit2Click(int colonne)
{
    if (ex.etape == Etape::abaissement)
        abaisser(colonne);
}

// The digit brought down joins the remainder just written, in the row above the next product.
void Tuteur::abaisser(int colonne)
{
    if (colonne != ex.colonneEnCours()) {
        // The columns go along with the digits because two columns may hold the same one: in 4003
        // both zeros read alike.
        refuser(Message::nonAbaisser, decimal(ex.chiffreDividende(ex.colonneEnCours())),
                decimal(ex.chiffreDividende(colonne)), ex.colonneEnCours(), colonne);
        return;
    }
    const Case cible = Case::reste(ex.ligne - 1, colonne);
    const quint32 chiffre = ex.chiffreDividende(colonne);
    plateau.montrer(cible, true);
    ecrire(cible, chiffre);
    // In 4063 : 10, 40 leaves 0 and the 6 comes down: 6 + 10 × 0 = 6, so the next quotient digit
    // is 0. Set before the question, which names this number.
    ex.partiel = chiffre + base * ex.reste;
    ex.etape = Etape::quotient;
    dire(Message::combienDeFois);
    plateau.montrer(Element::valid, true);
    plateau.montrer(Element::reponse, true);
}

// ---- Final equality ----

void Tuteur::demanderEgalite()
{
    ex.etape = Etape::egalite;
    dire(Message::egalite);
    plateau.montrerEgalite(true);
    plateau.montrer(Element::reponse, false);
}

// Checked in this order; the first wrong part is the one told, by its name, and the child is
// sent to its first wrong box. A part left empty is not yet answered: the owl asks again.
void Tuteur::verifierEgalite(const Saisie &texte)
{
    // Holds the texts as read, for comparing; the typed ones in `texte` are those told to the
    // observers.
    Saisie s;
    s.dd = LecteurNombre::lire(texte.dd);
    s.dv = LecteurNombre::lire(texte.dv);
    s.qt = LecteurNombre::lire(texte.qt);
    s.rs = LecteurNombre::lire(texte.rs);
    s.rs2 = LecteurNombre::lire(texte.rs2);
    s.dv2 = LecteurNombre::lire(texte.dv2);
    const QString DD = decimal(ex.dividende), D = decimal(ex.diviseur), Q = decimal(ex.quotient()),
                  R = decimal(ex.resteFinal());
    const auto fois = [](const QString &a, const QString &b) { return a + u" × "_s + b; };
    // ReponseFausse::de() splits both texts at this same separator to find which member is wrong.
    const auto inferieur = [](const QString &a, const QString &b) { return a + u" < "_s + b; };
    // Stops at the first empty box and asks again without counting a mistake.
    const auto vide = [this](std::initializer_list<std::pair<Element, const QString *>> boites) {
        for (const auto &[boite, t] : boites) {
            if (t->isEmpty()) {
                dire(Message::egalite);
                plateau.aCorriger(boite);
                return true;
            }
        }
        return false;
    };
    const auto faux = [&](Message code, const QString &attendu, const QString &donne, Element boite) {
        refuser(code, attendu, donne);
        plateau.aCorriger(boite);
    };
    if (vide({{Element::dd, &s.dd}}))
        return;
    if (s.dd != DD)
        return faux(Message::dividendeFaux, DD, texte.dd, Element::dd);
    if (vide({{Element::dv, &s.dv}, {Element::qt, &s.qt}}))
        return;
    // Either order of the factors is right: 10 × 406 or 406 × 10.
    if (!((s.dv == D && s.qt == Q) || (s.qt == D && s.dv == Q))) {
        // One factor right names the other: the divisor where the quotient stands, or the reverse.
        const QString donne = fois(texte.dv, texte.qt);
        // The expected product keeps the child's order. For 4063 : 10, "10 × 46" is told as a
        // wrong quotient and "406 × 8" as a wrong divisor, both sent to the second box. When
        // divisor and quotient are equal, these first tests name the quotient.
        if (s.dv == D)
            return faux(Message::quotientFaux, fois(D, Q), donne, Element::qt);
        if (s.qt == D)
            return faux(Message::quotientFaux, fois(Q, D), donne, Element::dv);
        if (s.dv == Q)
            return faux(Message::diviseurFaux, fois(Q, D), donne, Element::qt);
        if (s.qt == Q)
            return faux(Message::diviseurFaux, fois(D, Q), donne, Element::dv);
        return faux(Message::produitFaux, fois(D, Q), donne, Element::dv);
    }
    if (vide({{Element::rs, &s.rs}}))
        return;
    if (s.rs != R)
        return faux(Message::resteFaux, R, texte.rs, Element::rs);
    if (vide({{Element::rs2, &s.rs2}, {Element::dv2, &s.dv2}}))
        return;
    // One message covers both members, and the child is sent to the remainder first if both are
    // wrong.
    if (s.rs2 != R || s.dv2 != D)
        return faux(Message::inegaliteFausse, inferieur(R, D), inferieur(texte.rs2, texte.dv2),
                    s.rs2 != R ? Element::rs2 : Element::dv2);
    // Only the use of help changes the praise; mistakes do not.
    finir(ex.aideutilisee ? Message::bienAvecAide : Message::bravo);
}

void Tuteur::finir(Message code)
{
    plateau.montrer(Element::valid, false);
    plateau.montrer(Element::hilfe, false);
    ex.etape = Etape::finie;
    // The stage is already finie here, and the observers learn of the end before they hear the
    // closing words.
    terminer(Observateur::Sortie::terminee);
    dire(code);
    afficherScore(true);
    plateau.montrerNiveaux(true);
}

// ---- Help ----

void Tuteur::hilfeClick()
{
    // Relies on the order of the enum, where the stages without help come before quotient.
    if (ex.etape < Etape::quotient || ex.etape == Etape::finie)
        return;
    // Stays set for the whole step, so that ecrire() marks in red each digit written by the help.
    ex.aideencours = true;
    // Counted before the step is done, because helping with the equality ends the exercise and
    // reports this total.
    ++ex.aides;
    raconter([this](Observateur &o) { o.aide(ex.etape, ex.rangQuotient()); });
    switch (ex.etape) {
    case Etape::quotient: quotientJuste(); break;
    case Etape::produit: produitJuste(); break;
    case Etape::reste: resteJuste(); break;
    // Given the expected column, abaisser() cannot refuse.
    case Etape::abaissement: abaisser(ex.colonneEnCours()); break;
    case Etape::egalite: aideEgalite(); break;
    case Etape::aucune:
    case Etape::partiel:
    case Etape::finie:
        break;
    }
    ex.aideencours = false;
    ex.aideutilisee = true;
}

// Fills all six boxes, replacing whatever the child had typed in them, and ends the exercise at
// once.
void Tuteur::aideEgalite()
{
    const QString D = decimal(ex.diviseur), R = decimal(ex.resteFinal());
    const std::pair<Element, QString> reponses[] = {
        {Element::dd, decimal(ex.dividende)}, {Element::dv, D}, {Element::qt, decimal(ex.quotient())},
        {Element::rs, R}, {Element::dv2, D}, {Element::rs2, R}};
    for (const auto &[boite, valeur] : reponses) {
        plateau.fond(boite, Couleur::clRed);
        plateau.ecrire(boite, valeur);
    }
    finir(Message::voiciLaReponse);
}
