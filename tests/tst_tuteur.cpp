// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tutor alone, with no widget at all: a board that records what is written
// on it, and the handlers called as the window calls them. Built against Qt Core
// only, this also holds the tutor to its side of the one-way design.
#include "tutor/observateur.h"
#include "tutor/hasard.h"
#include "tutor/lecteurenonce.h"
#include "tutor/niveau.h"
#include "tutor/pause.h"
#include "tutor/plateau.h"
#include "tutor/saisie.h"
#include "tutor/tuteur.h"

#include <QTest>

#include <map>

using namespace Qt::StringLiterals;

// Plays whole divisions through the tutor's handlers and compares what it writes, awaits and tells
// with values worked out by hand or in the test. A test sets the two offsets the draw gives back,
// picks a level and starts; from then on each click goes to the tutor, which writes to the
// recording board and tells its listeners. The pauses return at once, so everything happens in the
// calling thread and can be checked right after a click. Two table-driven tests need no tutor: one
// reads typed divisions, the other matches divisors to levels.
Q_DECLARE_METATYPE(LecteurEnonce::Champ)

namespace {

// Keeps the last text of each cell and element but the full history of what is awaited, since
// repeats there matter to the tests. Colours, and the showing of cells, are dropped: nothing here
// checks them.
class PlateauNote : public Plateau
{
public:
    // Keyed by the cell's index; writing a cell again replaces its text.
    std::map<int, QString> cases;
    std::map<Element, QString> textes;
    // Read with operator[], so an element never mentioned counts as hidden.
    std::map<Element, bool> montres;
    // The last arc told, 0 and 0 until there is one.
    int arcColonne = 0, arcChiffres = 0;
    std::vector<Attendu> attendus; // each told, in order

    void montrer(Case, bool) override {}
    void ecrire(Case c, const QString &texte) override { cases[c.indice()] = texte; }
    void fond(Case, Couleur) override {}
    void encre(Case, Couleur) override {}
    void montrer(Element e, bool montre) override { montres[e] = montre; }
    void ecrire(Element e, const QString &texte) override { textes[e] = texte; }
    void fond(Element, Couleur) override {}
    void attendre(Attendu quoi) override { attendus.push_back(quoi); }
    void aCorriger(Element) override {}
    void arc(int colonne, int chiffres) override
    {
        arcColonne = colonne;
        arcChiffres = chiffres;
    }
    void montrerEgalite(bool) override {}
    void montrerNiveaux(bool) override {}
    // Looks before it reads because at() throws on a missing key and operator[] is not const. A
    // cell never written gives a null string, which differs from a written 0.
    QString lire(Case c) const { return cases.count(c.indice()) ? cases.at(c.indice()) : QString(); }
};

// Ignores the bound it is given, so the offsets set by a test must already lie within the level's
// ranges. The tutor draws the dividend first, then the divisor; the two values alternate, so each
// new start draws the same division again.
class Tirage : public Hasard
{
public:
    quint32 suivants[2] = {0, 0};
    int rang = 0;
    quint32 random(quint32) override { return suivants[rang++ % 2]; }
};

// Notes what the board was last told is awaited while each pause lasts.
class SansPause : public Pause
{
public:
    // Not owned, and may stay null: the pauses then leave no note.
    const PlateauNote *plateau = nullptr;
    std::vector<Attendu> pendant;
    void attendre(std::chrono::milliseconds) override
    {
        // A board told nothing yet counts as awaiting a level, which is also what a new tutor
        // answers.
        if (plateau)
            pendant.push_back(plateau->attendus.empty() ? Attendu::niveau : plateau->attendus.back());
    }
};

// Writes down every event the tutor tells, one line each, with the step the tutor is in as
// it tells it, and checks that what the owl says is what the bubble already shows.
class Journal : public Observateur
{
public:
    // Holds references only, so the tutor and the board must outlive it. It does not subscribe
    // itself: the test calls ecouter().
    Journal(const Tuteur &tuteur, const PlateauNote &plateau) : tuteur(tuteur), plateau(plateau) {}
    // A broken rule adds a line starting with "!!", which then makes the comparison with the
    // expected lines fail and shows where it happened.
    QStringList lignes;

    void commence(const Debut &d) override
    {
        lignes << u"debut %1/%2 niveau %3 %4"_s.arg(d.dividende).arg(d.diviseur).arg(d.niveau).arg(
                      d.donnee ? u"donnee"_s : u"tiree"_s);
    }
    void dit(Message code, const QString &texte) override
    {
        // The bubble must be written before the message is told: at() throws if it never was, and
        // a late write would add a "!!" line.
        lignes << u"dit %1 etape %2"_s.arg(int(code)).arg(int(tuteur.etat().etape));
        if (texte != plateau.textes.at(Element::bulle))
            lignes << u"!! the owl says what the bubble does not show: "_s + texte;
    }
    void faute(const Faute &f) override
    {
        // The column part appears only when a column was expected, that is for a digit brought
        // down: "7 au lieu de 8 (colonne 5 au lieu de 4)". Elsewhere colonneAttendue is 0.
        lignes << u"faute etape %1 rang %2 message %3 partiel %4 : %5 au lieu de %6"_s.arg(int(f.etape))
                      .arg(f.rang)
                      .arg(int(f.code))
                      .arg(f.partiel)
                      .arg(f.donne, f.attendu)
               + (f.colonneAttendue ? u" (colonne %1 au lieu de %2)"_s.arg(f.colonneDonnee).arg(f.colonneAttendue)
                                    : QString());
        // An error has to be told while the tutor is still in the step where it was made.
        if (f.etape != tuteur.etat().etape)
            lignes << u"!! the step of the error is not the tutor's"_s;
    }
    void aide(Etape etape, int rang) override { lignes << u"aide etape %1 rang %2"_s.arg(int(etape)).arg(rang); }
    void termine(const Fin &f) override
    {
        lignes << u"fin %1, %2 erreurs, %3 aides"_s.arg(int(f.sortie)).arg(f.erreurs).arg(f.aides);
    }

private:
    const Tuteur &tuteur;
    const PlateauNote &plateau;
};

} // namespace

// Each test that plays builds its own board, draw, pause and tutor, so neither errors nor offsets
// pass from one to the next. Qt Test runs a slot once per row of the slot of the same name ending
// in _data.
class TestTuteur : public QObject
{
    Q_OBJECT
private slots:
    void divisionJuste_data();
    void divisionJuste();
    void attenduApresErreurs();
    void evenements();
    void enonceLu_data();
    void enonceLu();
    void niveauDuDiviseur();
};

// Each row brings its own difficulty: 721 / 7 = 103 has a step where 2 holds 7 zero times; 10000 /
// 99 needs 1, 10, then 100 under the arc; 98765 / 43 leaves 12, 41, 29 and 37.
void TestTuteur::divisionJuste_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<quint32>("diviseur");
    QTest::newRow("niveau 1, zero au quotient") << 1 << 721u << 7u;
    QTest::newRow("niveau 2") << 2 << 1987u << 12u;
    QTest::newRow("niveau 3, trois chiffres sous l'arc") << 3 << 10000u << 99u;
    QTest::newRow("niveau 3, restes a deux chiffres") << 3 << 98765u << 43u;
}

// Played right from the handlers: each answer computed here, the quotient and the
// last remainder read from the cells the tutor wrote, and the praise at the end.
void TestTuteur::divisionJuste()
{
    QFETCH(int, niveau);
    QFETCH(quint32, dividende);
    QFETCH(quint32, diviseur);
    PlateauNote plateau;
    Tirage tirage;
    SansPause pause;
    // Set before the tutor plays, so that the pauses after the arc is accepted are noted.
    pause.plateau = &plateau;
    Tuteur tuteur(plateau, tirage, pause);
    QCOMPARE(tuteur.attendu(), Attendu::niveau);
    const Niveau &n = Niveau::de(quint8(niveau));
    // The tutor adds the level's minimum to each value drawn, so the test takes it off first: for
    // 1987 at level 2, 1987 - 100 = 1887.
    tirage.suivants[0] = dividende - n.dividendeMin;
    tirage.suivants[1] = diviseur - n.diviseurMin;
    (niveau == 1 ? tuteur.niv1Click() : niveau == 2 ? tuteur.niv2Click() : tuteur.niv3Click());
    // Choosing a level does not begin a division; only the start does.
    QCOMPARE(tuteur.attendu(), Attendu::niveau);
    tuteur.demarrerClick();
    QCOMPARE(tuteur.attendu(), Attendu::ouiNon);

    const QString chiffres = QString::number(dividende);
    // Follows the number under the arc as the tutor should: for 1987 / 12 it starts at 1, and one
    // "non" makes it 19 with pris at 2.
    quint32 partiel = chiffres.left(1).toUInt();
    int pris = 1;
    // Ends because the dividend is never smaller than the divisor in the rows above.
    while (partiel < diviseur) {
        tuteur.nonClick();
        QCOMPARE(tuteur.attendu(), Attendu::ouiNon);
        partiel = partiel * 10 + chiffres.mid(pris++, 1).toUInt();
    }
    QCOMPARE(plateau.arcChiffres, pris);
    // The dividend is set against the right edge: with five columns, the four digits of 1987 begin
    // at column 5 + 1 - 4 = 2.
    QCOMPARE(plateau.arcColonne, Case::nbColonnes + 1 - int(chiffres.size()));
    tuteur.ouiClick();
    // One turn per quotient digit: the first uses the pris digits under the arc, each later one
    // brings down a single digit. For 1987 / 12 that is 4 - 2 + 1 = 3, as 165 has three digits.
    const int tours = int(chiffres.size()) - pris + 1;
    // Nothing is awaited while the quotient's boxes are pointed out, one pause each.
    QCOMPARE(pause.pendant, std::vector<Attendu>(std::size_t(tours), Attendu::rien));
    QCOMPARE(tuteur.attendu(), Attendu::reponse);
    QString quotient;
    for (int t = 0; t < tours; ++t) {
        const quint32 q = partiel / diviseur, r = partiel % diviseur;
        // In the order the tutor asks: quotient digit, product, remainder. For 19 and 12 they are
        // 1, 12 and 7.
        const quint32 reponses[] = {q, q * diviseur, r};
        for (int i = 0; i < 3; ++i) {
            Saisie saisie;
            saisie.reponse = QString::number(reponses[i]);
            tuteur.validClick(saisie);
            if (i < 2)
                QCOMPARE(tuteur.attendu(), Attendu::reponse);
        }
        // After a remainder, the tutor waits for a digit to be brought down, or for the equality
        // once none is left.
        QCOMPARE(tuteur.attendu(), t + 1 < tours ? Attendu::abaissement : Attendu::egalite);
        quotient += QString::number(q);
        QCOMPARE(plateau.lire(Case::quotient(t + 1)), QString::number(q));
        if (t + 1 < tours) {
            // The column of the next digit to bring down. For 1987 / 12, with three turns, it is 5
            // + 2 - 3 + 0 = 4 for the 8, then 5 for the 7.
            const int colonne = Case::nbColonnes + 2 - tours + t;
            tuteur.Edit2Click(colonne);
            QCOMPARE(tuteur.attendu(), Attendu::reponse);
            // The remainder moves one place left and takes the digit: 7 and 8 give 78.
            partiel = r * 10 + chiffres.mid(pris + t, 1).toUInt();
        }
    }
    QCOMPARE(tuteur.etat().etape, Etape::egalite);
    // The last column holds only the units of the last remainder, hence the % 10: of 37, it shows
    // 7.
    QCOMPARE(plateau.lire(Case::reste(tours, Case::nbColonnes)), QString::number(dividende % diviseur % 10));
    const QString D = QString::number(diviseur), R = QString::number(dividende % diviseur);
    // The first member, the answer to a single step, stays empty here. Then come the dividend, the
    // two factors, the remainder, and both sides of "remainder < divisor".
    tuteur.validClick({QString(), chiffres, D, quotient, R, R, D});
    QCOMPARE(plateau.textes[Element::bulle], u"Bravo, tu peux essayer une nouvelle division."_s);
    QCOMPARE(tuteur.etat().erreurs, 0u);
    QCOMPARE(plateau.textes[Element::scoreErreurs], u"Tu t'es trompé 0 fois"_s);
    QCOMPARE(plateau.montres[Element::hilfe], false);
    // A finished division leaves the tutor where it began, ready for another level or start.
    QCOMPARE(tuteur.attendu(), Attendu::niveau);
}

// A wrong answer keeps the child where they were; the help moves them on like a right one.
void TestTuteur::attenduApresErreurs()
{
    PlateauNote plateau;
    Tirage tirage;
    SansPause pause;
    Tuteur tuteur(plateau, tirage, pause);
    // 1987 / 12 again: 19 holds 12 once and leaves 7, then the 8 is to be brought down.
    tirage.suivants[0] = 1987 - Niveau::de(2).dividendeMin;
    tirage.suivants[1] = 12 - Niveau::de(2).diviseurMin;
    tuteur.niv2Click();
    tuteur.demarrerClick();
    tuteur.ouiClick(); // 1 does not hold 12
    QCOMPARE(tuteur.attendu(), Attendu::ouiNon);
    tuteur.nonClick();
    tuteur.nonClick(); // 19 does
    QCOMPARE(tuteur.attendu(), Attendu::ouiNon);
    // Both wrong clicks count, the "oui" on 1 and the second "non" on 19; the "non" between them
    // is right.
    QCOMPARE(tuteur.etat().erreurs, 2u);
    tuteur.ouiClick();
    Saisie faux;
    faux.reponse = u"2"_s;
    tuteur.validClick(faux);
    QCOMPARE(tuteur.attendu(), Attendu::reponse);
    for (const QString &juste : {u"1"_s, u"12"_s, u"7"_s}) {
        Saisie s;
        s.reponse = juste;
        tuteur.validClick(s);
    }
    QCOMPARE(tuteur.attendu(), Attendu::abaissement);
    // What is awaited is the same before and after a wrong column, so only the length of the
    // history shows that the board was told again.
    const auto avant = plateau.attendus.size();
    tuteur.Edit2Click(5); // the 8 is next, not the 7
    QCOMPARE(tuteur.attendu(), Attendu::abaissement);
    QCOMPARE(plateau.attendus.size(), avant + 1);
    // The two clicks on the arc, the quotient digit 2 and the wrong column.
    QCOMPARE(tuteur.etat().erreurs, 4u);
    // The help brings the 8 down itself, so the next thing awaited is the quotient digit of 78.
    tuteur.hilfeClick();
    QCOMPARE(tuteur.attendu(), Attendu::reponse);
    // Clicks out of turn tell nothing new.
    const auto apres = plateau.attendus.size();
    // The tutor now waits for a typed answer, so neither the arc's button nor a column may have an
    // effect.
    tuteur.ouiClick();
    tuteur.Edit2Click(5);
    QCOMPARE(plateau.attendus.size(), apres);
}

// What a listener hears over a division with a wrong answer at each kind of step and a help,
// then over one left midway for another and one left by closing the window.
void TestTuteur::evenements()
{
    PlateauNote plateau;
    Tirage tirage;
    SansPause pause;
    Tuteur tuteur(plateau, tirage, pause);
    Journal journal(tuteur, plateau);
    Journal autre(tuteur, plateau);
    tuteur.ecouter(journal);
    tuteur.ecouter(autre);
    // Removed before anything is played, so it must end with no line at all, while the first
    // listener still hears everything.
    tuteur.oublier(autre);
    tirage.suivants[0] = 1987 - Niveau::de(2).dividendeMin;
    tirage.suivants[1] = 12 - Niveau::de(2).diviseurMin;

    const auto valider = [&tuteur](const QString &reponse) {
        Saisie s;
        s.reponse = reponse;
        tuteur.validClick(s);
    };
    tuteur.niv2Click();
    tuteur.demarrerClick();
    tuteur.ouiClick(); // 1 does not hold 12
    tuteur.nonClick();
    tuteur.nonClick(); // 19 does
    tuteur.ouiClick();
    // A wrong answer then the right one, for the quotient digit, the product and the remainder of
    // 19 by 12.
    for (const QString &r : {u"2"_s, u"1"_s, u"13"_s, u"12"_s, u"6"_s, u"7"_s})
        valider(r);
    tuteur.Edit2Click(5); // the 8 is next, not the 7
    tuteur.Edit2Click(4);
    // Gives the quotient digit 6, so the answers go on with the product, 72, and the remainder, 6.
    tuteur.hilfeClick(); // 78: 6 in red
    for (const QString &r : {u"72"_s, u"6"_s})
        valider(r);
    // Brings down the 7 to make 67, which holds 12 five times, 60, and leaves 7.
    tuteur.Edit2Click(5);
    for (const QString &r : {u"5"_s, u"60"_s, u"7"_s})
        valider(r);
    // Each member of the equality wrong in turn, then all right.
    tuteur.validClick({QString(), u"1978"_s, u"12"_s, u"165"_s, u"7"_s, u"7"_s, u"12"_s});
    tuteur.validClick({QString(), u"1987"_s, u"12"_s, u"156"_s, u"7"_s, u"7"_s, u"12"_s});
    // The factors are swapped here and below, and that is accepted: 165 × 12 raises no error, only
    // the remainder 8 does.
    tuteur.validClick({QString(), u"1987"_s, u"165"_s, u"12"_s, u"8"_s, u"7"_s, u"12"_s});
    // The inequality, unlike the product, has an order: 12 < 7 is refused.
    tuteur.validClick({QString(), u"1987"_s, u"165"_s, u"12"_s, u"7"_s, u"12"_s, u"7"_s});
    tuteur.validClick({QString(), u"1987"_s, u"12"_s, u"165"_s, u"7"_s, u"7"_s, u"12"_s});
    // Another, left midway for a new one, which the window then closes on.
    tuteur.demarrerClick();
    tuteur.nonClick();
    // Starting again closes the division under way, so its end is told before the new beginning.
    tuteur.demarrerClick();
    tuteur.laisser(Observateur::Sortie::fermee);
    tuteur.laisser(Observateur::Sortie::fermee); // told once

    using M = Message;
    // Builds the same line as the journal's dit(), so both formats must change together.
    const auto dit = [](M m, Etape e) { return u"dit %1 etape %2"_s.arg(int(m)).arg(int(e)); };
    // An error comes before the message that answers it. Steps, messages and ways of ending appear
    // as numbers, so reordering those enums changes these lines. The first end counts ten errors,
    // six in the steps and four in the equality, and one help; the later divisions start again
    // from 0.
    const QStringList attendues{
        dit(M::invitation, Etape::aucune),
        u"debut 1987/12 niveau 2 tiree"_s,
        dit(M::assezGrand, Etape::partiel),
        u"faute etape 1 rang 1 message 11 partiel 1 : oui au lieu de non"_s,
        dit(M::plusPetit, Etape::partiel),
        dit(M::assezGrand, Etape::partiel),
        u"faute etape 1 rang 1 message 12 partiel 19 : non au lieu de oui"_s,
        dit(M::plusGrand, Etape::partiel),
        dit(M::combienDeFois, Etape::quotient),
        u"faute etape 2 rang 1 message 6 partiel 19 : 2 au lieu de 1"_s,
        dit(M::nonQuotient, Etape::quotient),
        dit(M::combienFont, Etape::produit),
        u"faute etape 3 rang 1 message 7 partiel 19 : 13 au lieu de 12"_s,
        dit(M::nonProduit, Etape::produit),
        dit(M::queResteTIl, Etape::reste),
        u"faute etape 4 rang 1 message 8 partiel 19 : 6 au lieu de 7"_s,
        dit(M::nonReste, Etape::reste),
        dit(M::abaisser, Etape::abaissement),
        u"faute etape 5 rang 2 message 9 partiel 19 : 7 au lieu de 8 (colonne 5 au lieu de 4)"_s,
        dit(M::nonAbaisser, Etape::abaissement),
        dit(M::combienDeFois, Etape::quotient),
        u"aide etape 2 rang 2"_s,
        dit(M::combienFont, Etape::produit),
        dit(M::queResteTIl, Etape::reste),
        dit(M::abaisser, Etape::abaissement),
        dit(M::combienDeFois, Etape::quotient),
        dit(M::combienFont, Etape::produit),
        dit(M::queResteTIl, Etape::reste),
        dit(M::egalite, Etape::egalite),
        u"faute etape 6 rang 3 message 17 partiel 67 : 1978 au lieu de 1987"_s,
        dit(M::dividendeFaux, Etape::egalite),
        u"faute etape 6 rang 3 message 22 partiel 67 : 12 × 156 au lieu de 12 × 165"_s,
        dit(M::quotientFaux, Etape::egalite),
        u"faute etape 6 rang 3 message 14 partiel 67 : 8 au lieu de 7"_s,
        dit(M::resteFaux, Etape::egalite),
        u"faute etape 6 rang 3 message 13 partiel 67 : 12 < 7 au lieu de 7 < 12"_s,
        dit(M::inegaliteFausse, Etape::egalite),
        u"fin 0, 10 erreurs, 1 aides"_s,
        dit(M::bienAvecAide, Etape::finie),
        u"debut 1987/12 niveau 2 tiree"_s,
        dit(M::assezGrand, Etape::partiel),
        dit(M::assezGrand, Etape::partiel),
        u"fin 1, 0 erreurs, 0 aides"_s,
        u"debut 1987/12 niveau 2 tiree"_s,
        dit(M::assezGrand, Etape::partiel),
        u"fin 3, 0 erreurs, 0 aides"_s,
    };
    QCOMPARE(journal.lignes, attendues);
    QVERIFY(autre.lignes.isEmpty());
    // Leaving says nothing to the child: the message is still the question of the third start.
    QCOMPARE(tuteur.message(), M::assezGrand);
}

void TestTuteur::enonceLu_data()
{
    QTest::addColumn<QString>("division");
    // Accepted, the division read as "dividend/divisor"; refused, a piece of the message, which names the value.
    QTest::addColumn<QString>("attendu");
    // Which part is to blame. A fault that lies in neither number alone, such as 98/99, goes to
    // the division as a whole.
    QTest::addColumn<LecteurEnonce::Champ>("champ");
    using C = LecteurEnonce::Champ;
    // The edges of what the board holds, each side.
    QTest::newRow("plus petit dividende") << u"10/2"_s << u"10/2"_s << C::aucun;
    QTest::newRow("dividende d'un chiffre") << u"9/2"_s << u"Le dividende 9 n'a qu'un chiffre"_s << C::dividende;
    QTest::newRow("plus grand dividende") << u"99999/99"_s << u"99999/99"_s << C::aucun;
    // Refused for its length alone: its quotient, 1010, would have fitted.
    QTest::newRow("dividende de six chiffres") << u"100000/99"_s << u"100000 a 6 chiffres"_s << C::dividende;
    QTest::newRow("dividende egal au diviseur") << u"99/99"_s << u"99/99"_s << C::aucun;
    QTest::newRow("dividende plus petit") << u"98/99"_s << u"98 est plus petit que le diviseur 99"_s << C::division;
    QTest::newRow("diviseur 2") << u"4063/2"_s << u"4063/2"_s << C::aucun;
    QTest::newRow("diviseur 1") << u"4063/1"_s << u"Le diviseur 1 ne convient pas : il va de 2 à 99."_s << C::diviseur;
    QTest::newRow("diviseur 100") << u"4063/100"_s << u"Le diviseur 100 ne convient pas"_s << C::diviseur;
    QTest::newRow("diviseur 0") << u"4063/0"_s << u"diviser par 0"_s << C::diviseur;
    QTest::newRow("dividende 0") << u"0/5"_s << u"ne peut pas être 0"_s << C::dividende;
    // One product and remainder row per quotient digit: four at most.
    QTest::newRow("quotient de 4 chiffres") << u"19999/2"_s << u"19999/2"_s << C::aucun;
    // The largest dividend for a divisor is 10000 times it, less 1: for 2, 19999. At 20000 the
    // quotient becomes 10000, a fifth digit.
    QTest::newRow("quotient de 5 chiffres") << u"20000/2"_s << u"le dividende va jusqu'à 19999"_s << C::division;
    QTest::newRow("quotient de 4 chiffres, diviseur 9") << u"89999/9"_s << u"89999/9"_s << C::aucun;
    QTest::newRow("quotient de 5 chiffres, diviseur 9") << u"90000/9"_s << u"aurait 5 chiffres"_s << C::division;
    // What is typed: the ways a teacher writes a division.
    QTest::newRow("zeros en tete") << u"004063/010"_s << u"4063/10"_s << C::aucun;
    QTest::newRow("espaces autour") << u" 4063 / 10 "_s << u"4063/10"_s << C::aucun;
    QTest::newRow("deux-points") << u"4063:10"_s << u"4063/10"_s << C::aucun;
    QTest::newRow("signe de division") << u"4063 \u00f7 10"_s << u"4063/10"_s << C::aucun;
    QTest::newRow("milliers a part") << u"4 063/10"_s << u"4063/10"_s << C::aucun;
    QTest::newRow("milliers, espace insecable") << u"98\u00a0765 : 43"_s << u"98765/43"_s << C::aucun;
    QTest::newRow("milliers, espace fine") << u"98\u202f765\u00f743"_s << u"98765/43"_s << C::aucun;
    // A space is accepted only where it sets thousands apart: "4 063" ends in a group of three
    // digits, "40 63" does not.
    QTest::newRow("milliers mal groupes") << u"40 63/10"_s << u"«\u00a040 63\u00a0» n'est pas un nombre entier"_s
                                          << C::dividende;
    QTest::newRow("deux signes") << u"4063:10/2"_s << u"Ce n'est pas une division"_s << C::division;
    QTest::newRow("negatif") << u"-4063/10"_s << u"«\u00a0-4063\u00a0» est négatif"_s << C::dividende;
    QTest::newRow("diviseur negatif") << u"4063/-10"_s << u"«\u00a0-10\u00a0» est négatif"_s << C::diviseur;
    QTest::newRow("virgule") << u"40,5/10"_s << u"«\u00a040,5\u00a0» n'est pas un nombre entier"_s << C::dividende;
    QTest::newRow("lettres") << u"abc"_s << u"Ce n'est pas une division"_s << C::division;
    QTest::newRow("deux barres") << u"4063/10/2"_s << u"Ce n'est pas une division"_s << C::division;
    QTest::newRow("sans diviseur") << u"4063"_s << u"Il manque le diviseur"_s << C::diviseur;
    QTest::newRow("barre sans diviseur") << u"4063/"_s << u"Il manque le diviseur"_s << C::diviseur;
    QTest::newRow("sans dividende") << u"/10"_s << u"Il manque le dividende"_s << C::dividende;
    // Far beyond what a quint32 holds, so the digits have to be counted and not the value: the
    // message must still say 24.
    QTest::newRow("nombre immense") << u"123456789012345678901234/7"_s << u"a 24 chiffres"_s << C::dividende;
    // Too long to quote: said by its length.
    QTest::newRow("nombre sans fin") << QString(200, u'5') + u"/7"_s << u"Le dividende écrit a 200 caractères"_s
                                     << C::dividende;
    // These are digits to Unicode, and QChar::isDigit() accepts them, but only 0 to 9 make a
    // number here.
    QTest::newRow("chiffres arabes d'ailleurs") << u"\u0664\u0660\u0666\u0663/10"_s << u"n'est pas un nombre entier"_s << C::dividende;
}

void TestTuteur::enonceLu()
{
    QFETCH(QString, division);
    QFETCH(QString, attendu);
    QFETCH(LecteurEnonce::Champ, champ);
    const LecteurEnonce::Resultat r = LecteurEnonce::lire(division);
    // Compared before anything else, so a division refused for the wrong part fails even if its
    // message fits.
    QCOMPARE(r.champ, champ);
    // The expected text has two meanings: the whole division as read when accepted, otherwise a
    // piece to be found in the message.
    if (r.valide()) {
        QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
        QCOMPARE(u"%1/%2"_s.arg(r.enonce.dividende).arg(r.enonce.diviseur), attendu);
    } else {
        QVERIFY2(r.message.contains(attendu), qPrintable(r.message));
    }
}

// A divisor set by the teacher checks the level whose range holds it, else the nearest one.
void TestTuteur::niveauDuDiviseur()
{
    // 16 falls between the ranges, one away from both 15 and 17, and goes to the lower level. The
    // other values are edges of the ranges.
    const std::pair<quint32, quint8> cas[] = {{2, 1}, {9, 1}, {10, 2}, {15, 2}, {16, 2}, {17, 3}, {99, 3}};
    for (const auto &[diviseur, niveau] : cas)
        QCOMPARE(Niveau::pourDiviseur(diviseur), niveau);
}

// Runs with a QCoreApplication, so no display is needed. The include after it brings in the moc
// code of a Q_OBJECT class declared in a source file.
QTEST_GUILESS_MAIN(TestTuteur)
#include "tst_tuteur.moc"
