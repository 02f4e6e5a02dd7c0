// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Levels and "Nouvelle division": the ranges each level draws from, how the
// numbers drawn are written on the board, and the board wiped for a new one.

#include "banc.h"

#include <set>

namespace {

// Smallest dividend and divisor of each level (index 1 to 3).
constexpr quint32 dividendeMin[] = {0, 21, 100, 1000};
// Both tables carry a filler at index 0 so that a level number indexes them directly. The minimum
// turns a number into the offset that the draw must yield: at level 3, divisor 99 is offset 99 -
// 17 = 82, the last of 83 possible values.
constexpr quint32 diviseurMin[] = {0, 2, 10, 17};

// Expected in the bubble once a level is chosen, on a fresh window as well as after a finished
// exercise.
const QString invitation = u"Clique sur Nouvelle division pour lancer un nouvel exercice."_s;

// Kept apart from signes because choosing a level after an exercise must hide these, while the
// worked board stays as it was.
const QStringList egalite{u"dd"_s, u"dv"_s,  u"qt"_s,  u"rs"_s,   u"rs2"_s,
                          u"dv2"_s, u"egal"_s, u"fois"_s, u"plus"_s, u"inf"_s};
const QStringList signes{u"Label21"_s, u"Label22"_s, u"Label23"_s, u"Label24"_s,
                         u"Label26"_s, u"Label27"_s, u"Label28"_s, u"Label29"_s};


// A missing name, or a control of another type than T, ends the whole run through qFatal, so
// callers use the result without a null test.
template <typename T = QWidget>
T *trouver(const Tfm &fm, const QString &nom)
{
    T *c = fm.findChild<T *>(nom);
    if (!c)
        qFatal("no control named %s", qPrintable(nom));
    return c;
}

// The numbers as the child reads them off the board: the shown boxes, left to right.
QString lireNombre(const Tfm &fm, const QStringList &boites)
{
    QString n;
    for (const QString &nom : boites) {
        // A hidden box is skipped even if it still holds text: a one-digit divisor reads "9",
        // whatever the tens box contains. isHidden() looks at the box's own state, not at whether
        // its parents are on screen.
        const auto *e = trouver<QLineEdit>(fm, nom);
        if (!e->isHidden())
            n += e->text();
    }
    return n;
}
QString dividendeLu(const Tfm &fm)
{
    QStringList colonnes;
    for (int c = 1; c <= Case::nbColonnes; ++c)
        colonnes << nomDividende(c);
    return lireNombre(fm, colonnes);
}
QString diviseurLu(const Tfm &fm)
{
    return lireNombre(fm, {Case::diviseurDizaines().nom(), Case::diviseurUnites().nom()});
}

// Thresholds rather than one exact shade. White also has red above 200, so green and blue must be
// low too.
bool rouge(const QColor &c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }

// Whether any help answer is still marked: a red box or red digits.
bool marqueRouge(const Banc &b)
{
    for (const QString &nom : nomsCellules() + QStringList{u"dd"_s, u"dv"_s, u"qt"_s, u"rs"_s, u"rs2"_s, u"dv2"_s}) {
        const QWidget *c = b.w(nom);
        // An input box is marked through its background (Base), the other controls through the
        // colour of their text (WindowText). Looking at a single role for both would miss half of
        // the marks.
        const QPalette::ColorRole role = qobject_cast<const QLineEdit *>(c) ? QPalette::Base : QPalette::WindowText;
        if (rouge(c->palette().color(role)))
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs each slot once per row of its _data slot. Each run builds its own window, so no row
// inherits a level, a number or a score from the one before.
class TestNiveaux : public QObject
{
    Q_OBJECT
private slots:
    void choisirNiveau_data();
    void choisirNiveau();
    void tirageAffiche_data();
    void tirageAffiche();
    void tirageHorloge_data();
    void tirageHorloge();
    void effacement_data();
    void effacement();
    void niveauApresExercice_data();
    void niveauApresExercice();
};

// The counts are the sizes of the ranges, both ends included: level 1 has 999 - 21 + 1 = 979
// dividends and 9 - 2 + 1 = 8 divisors. In the rows with two clicks the last level clicked
// decides.
void TestNiveaux::choisirNiveau_data()
{
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<quint32>("nombreDividendes");
    QTest::addColumn<quint32>("nombreDiviseurs");
    QTest::newRow("niveau 1") << QList<int>{1} << 979u << 8u;
    QTest::newRow("niveau 2") << QList<int>{2} << 9900u << 6u;
    QTest::newRow("niveau 3") << QList<int>{3} << 99000u << 83u;
    QTest::newRow("niveau 1 puis 3") << QList<int>{1, 3} << 99000u << 83u;
    QTest::newRow("niveau 3 puis 2") << QList<int>{3, 2} << 9900u << 6u;
}

void TestNiveaux::choisirNiveau()
{
    QFETCH(QList<int>, clics);
    QFETCH(quint32, nombreDividendes);
    QFETCH(quint32, nombreDiviseurs);

    Banc b;
    for (int niveau : clics) {
        b.choisirNiveau(niveau);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(b.w<QRadioButton>(u"niv"_s + QString::number(n))->isChecked(), n == niveau);
        QVERIFY(b.montre(u"demarrer"_s));
        QCOMPARE(b.bulle(), invitation);
        // Choosing a level must not draw anything yet, or changing one's mind would use up numbers
        // and leave extra bounds for the final comparison.
        QVERIFY(b.hasard.bornes.empty());
        QVERIFY(!b.montre(u"Edit5"_s));
    }

    b.cliquer(u"demarrer"_s);
    // Exactly two draws, dividend first, then divisor. The tests that queue numbers rely on this
    // order.
    QCOMPARE(b.hasard.bornes, (std::vector<quint32>{nombreDividendes, nombreDiviseurs}));
}

// The rows take both ends of each level and both sides of the point where the dividend gains a
// digit. Each extra digit moves the arc 32 pixels to the left: 632 for two digits, 600 for three,
// 568 for four, 536 for five.
void TestNiveaux::tirageAffiche_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<quint32>("diviseur");
    QTest::addColumn<int>("nbchiffres");
    QTest::addColumn<int>("gaucheArc");

    QTest::newRow("1: plus petits") << 1 << 21u << 2u << 2 << 632;
    QTest::newRow("1: 99") << 1 << 99u << 9u << 2 << 632;
    QTest::newRow("1: 100") << 1 << 100u << 2u << 3 << 600;
    QTest::newRow("1: plus grands") << 1 << 999u << 9u << 3 << 600;
    QTest::newRow("2: plus petits") << 2 << 100u << 10u << 3 << 600;
    QTest::newRow("2: 999") << 2 << 999u << 15u << 3 << 600;
    QTest::newRow("2: 1000") << 2 << 1000u << 12u << 4 << 568;
    QTest::newRow("2: plus grands") << 2 << 9999u << 15u << 4 << 568;
    QTest::newRow("3: plus petits") << 3 << 1000u << 17u << 4 << 568;
    QTest::newRow("3: 9999") << 3 << 9999u << 99u << 4 << 568;
    QTest::newRow("3: 10000") << 3 << 10000u << 50u << 5 << 536;
    QTest::newRow("3: plus grands") << 3 << 99999u << 99u << 5 << 536;
}

void TestNiveaux::tirageAffiche()
{
    QFETCH(int, niveau);
    QFETCH(quint32, dividende);
    QFETCH(quint32, diviseur);
    QFETCH(int, nbchiffres);
    QFETCH(int, gaucheArc);

    Banc b;
    b.choisirNiveau(niveau);
    // The queue holds offsets from the level's minimums, not the numbers themselves: 1000 divided
    // by 12 at level 2 is queued as 900 and 2.
    b.hasard.file = {dividende - dividendeMin[niveau], diviseur - diviseurMin[niveau]};
    b.cliquer(u"demarrer"_s);

    // Right-aligned: units in column 5, nothing left of the leading digit.
    const QString n = QString::number(dividende);
    QCOMPARE(int(b.etat().nbchiffres), nbchiffres);
    // First column in use: with five columns, a three-digit dividend starts at 5 + 1 - 3 = 3, so
    // columns 1 and 2 must be hidden and empty.
    const int premiere = Case::nbColonnes + 1 - nbchiffres;
    for (int c = 1; c <= Case::nbColonnes; ++c) {
        const QString nom = nomDividende(c);
        QCOMPARE(b.montre(nom), c >= premiere);
        QCOMPARE(b.texte(nom), c >= premiere ? QString(n[c - premiere]) : QString());
    }
    QCOMPARE(dividendeLu(b.fm), n);

    const QString v = QString::number(diviseur);
    QVERIFY(b.montre(Case::diviseurUnites().nom()));
    QCOMPARE(b.texte(Case::diviseurUnites().nom()), QString(v.back()));
    // Level 1 divisors stop at 9 and those of the other levels start at 10, so the level alone
    // tells whether there is a tens digit.
    QCOMPARE(b.montre(Case::diviseurDizaines().nom()), niveau > 1);
    QCOMPARE(b.texte(u"Edit22"_s), niveau > 1 ? QString(v.front()) : QString());
    QCOMPARE(diviseurLu(b.fm), v);

    const QWidget *arc1 = b.w(u"arc1"_s);
    QVERIFY(!arc1->isHidden());
    QCOMPARE(arc1->pos(), QPoint(gaucheArc, 40));
    QVERIFY(!b.montre(u"arc2"_s));
    QVERIFY(!b.montre(u"arc3"_s));
    QVERIFY(b.montre(u"oui"_s));
    QVERIFY(b.montre(u"non"_s));
    QCOMPARE(b.bulle(), QString(n.front()) + u" est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)"_s);
    // The level choice and the start button stay out of reach while an exercise is under way.
    for (const QString &nom : {u"RadioGroup1"_s, u"niv1"_s, u"niv2"_s, u"niv3"_s, u"demarrer"_s})
        QVERIFY2(!b.montre(nom), qPrintable(nom));
}

void TestNiveaux::tirageHorloge_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<quint32>("dividendeMax");
    QTest::addColumn<quint32>("diviseurMax");
    QTest::newRow("niveau 1") << 1 << 999u << 9u;
    QTest::newRow("niveau 2") << 2 << 9999u << 15u;
    QTest::newRow("niveau 3") << 3 << 99999u << 99u;
}

// Here no numbers are queued: the window draws for itself, and 2000 exercises in a row are read
// off the board and checked against the level's range.
void TestNiveaux::tirageHorloge()
{
    QFETCH(int, niveau);
    QFETCH(quint32, dividendeMax);
    QFETCH(quint32, diviseurMax);
    const quint32 nMin = dividendeMin[niveau], vMin = diviseurMin[niveau];

    // Declared before the window, which is given its address, so that it is destroyed after it.
    PauseNulle pause;
    Tfm fm(nullptr, &pause);
    fm.resize(1000, 700);
    fm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fm));
    auto cliquer = [&fm](const QString &nom) { cliquerSur(trouver(fm, nom)); };
    const QWidget *demarrer = trouver(fm, u"demarrer"_s);

    cliquer(u"niv"_s + QString::number(niveau));
    std::set<quint32> diviseurs;
    // Each starts at the opposite end of the range, so the first draw replaces both.
    quint32 plusPetit = dividendeMax, plusGrand = 0;
    for (int tirage = 0; tirage < 2000; ++tirage) {
        cliquer(u"demarrer"_s);
        const QString sn = dividendeLu(fm), sv = diviseurLu(fm);
        bool ok1 = false, ok2 = false;
        const quint32 n = sn.toUInt(&ok1), v = sv.toUInt(&ok2);
        // The leading zero is tested on the text, since toUInt() would read "021" as a valid 21.
        if (!ok1 || !ok2 || sn.startsWith(u'0') || sv.startsWith(u'0') || n < nMin || n > dividendeMax || v < vMin
            || v > diviseurMax)
            QFAIL(qPrintable(u"tirage %1: %2 / %3"_s.arg(tirage).arg(sn, sv)));
        diviseurs.insert(v);
        plusPetit = qMin(plusPetit, n);
        plusGrand = qMax(plusGrand, n);

        // Done by help, so "Nouvelle division" comes back as it would for the child.
        const Division d(niveau, n, v);
        // One "non" for each leading part still smaller than the divisor, then "oui". For 1987
        // divided by 12, two digits go under the arc: "non" to 1, "oui" to 19.
        for (int k = 1; k < d.chiffresSousArc; ++k)
            cliquer(u"non"_s);
        cliquer(u"oui"_s);
        // The start button coming back marks the end of the exercise. The cap of 40 clicks turns
        // an exercise that never ends into a failure instead of an endless loop.
        for (int k = 0; k < 40 && demarrer->isHidden(); ++k)
            cliquer(u"hilfe"_s);
        if (demarrer->isHidden())
            QFAIL(qPrintable(u"exercice %1 / %2 pas terminé"_s.arg(sn, sv)));
    }

    // Every divisor turns up, and the dividends reach both ends of the range.
    QCOMPARE(quint32(diviseurs.size()), diviseurMax - vMin + 1);
    // One twentieth of the range at each end. At level 1 it is 978 / 20 = 48, so the smallest
    // dividend must be at most 69 and the largest at least 951. With even draws, 2000 tries make a
    // miss, here or among the divisors, extremely unlikely.
    const quint32 marge = (dividendeMax - nMin) / 20;
    QVERIFY2(plusPetit <= nMin + marge, qPrintable(QString::number(plusPetit)));
    QVERIFY2(plusGrand >= dividendeMax - marge, qPrintable(QString::number(plusGrand)));
}

// The next numbers are shorter than the old ones, so leftovers would show: 1000 leaves column 1
// unused, and 21 divided by 2 leaves three columns and the tens of the divisor. 10050 divided by
// 99 needs three digits under the arc (1 and 10 are too small, 100 is enough), which brings up
// arc3.
void TestNiveaux::effacement_data()
{
    QTest::addColumn<quint32>("dividende"); // level 3 exercise that leaves the traces
    QTest::addColumn<quint32>("diviseur");
    QTest::addColumn<bool>("parAide");
    QTest::addColumn<int>("niveauSuivant");
    QTest::addColumn<quint32>("dividendeSuivant");
    QTest::addColumn<quint32>("diviseurSuivant");

    QTest::newRow("jouée juste") << 98765u << 43u << false << 3 << 1000u << 17u;
    QTest::newRow("erreurs et aide") << 98765u << 43u << true << 3 << 1000u << 17u;
    QTest::newRow("arc3, aide") << 10050u << 99u << true << 3 << 1000u << 17u;
    QTest::newRow("puis niveau 1") << 98765u << 43u << true << 1 << 21u << 2u;
}

void TestNiveaux::effacement()
{
    QFETCH(quint32, dividende);
    QFETCH(quint32, diviseur);
    QFETCH(bool, parAide);
    QFETCH(int, niveauSuivant);
    QFETCH(quint32, dividendeSuivant);
    QFETCH(quint32, diviseurSuivant);

    Banc b;
    const Division d(3, dividende, diviseur);
    if (parAide) {
        b.nouvelle(3, dividende, diviseur);
        b.cliquer(u"oui"_s); // wrong: the leading digit is smaller than the divisor
        b.trouverPartiel(d);
        b.repondre(u"0"_s); // the first quotient digit is never 0
        b.finirParAide();
        // Makes sure there are marks to wipe. Without it, the check after the new exercise could
        // pass on a board that never had any red.
        QVERIFY(marqueRouge(b));
    } else {
        b.jouer(d);
    }
    // The same goes for the signs, the equality, the score and the longer arc: each must be there
    // first for its absence later to mean something.
    QVERIFY(b.montre(u"demarrer"_s));
    QVERIFY(b.montre(u"Label21"_s));
    QVERIFY(b.montre(u"dd"_s));
    QVERIFY(!b.texte(u"Label19"_s).isEmpty());
    QVERIFY(b.montre(d.chiffresSousArc == 3 ? u"arc3"_s : u"arc2"_s));

    b.nouvelle(niveauSuivant, dividendeSuivant, diviseurSuivant);

    // Only the new numbers are left, hidden boxes included.
    std::map<QString, QString> attendu;
    const QString n = QString::number(dividendeSuivant), v = QString::number(diviseurSuivant);
    // Right-aligned as on the board: the four digits of 1000 go to columns 2 to 5. A cell that
    // gets no entry here is expected to be empty.
    for (int i = 0; i < n.size(); ++i)
        attendu[nomDividende(Case::nbColonnes + 1 - int(n.size()) + i)] = QString(n[i]);
    attendu[Case::diviseurUnites().nom()] = QString(v.back());
    if (v.size() == 2)
        attendu[Case::diviseurDizaines().nom()] = QString(v.front());
    for (const QString &nom : nomsCellules()) {
        const QString t = attendu.count(nom) ? attendu[nom] : QString();
        QVERIFY2(b.texte(nom) == t, qPrintable(nom + u" = "_s + b.texte(nom)));
        if (nom.startsWith(u"Edit"_s))
            QVERIFY2(b.montre(nom) == !t.isEmpty(), qPrintable(nom));
    }
    // Checked apart from the texts, since an emptied box can keep its red background.
    QVERIFY(!marqueRouge(b));
    for (const QString &nom : signes + egalite + QStringList{u"arc2"_s, u"arc3"_s})
        QVERIFY2(!b.montre(nom), qPrintable(nom));
    QVERIFY(b.montre(u"arc1"_s));
    QCOMPARE(b.texte(u"Label19"_s), QString());
    QCOMPARE(b.texte(u"Label20"_s), QString());
    QCOMPARE(b.etat().erreurs, 0u);
    QCOMPARE(b.etat().aides, 0u);
}

void TestNiveaux::niveauApresExercice_data()
{
    QTest::addColumn<bool>("parAide");
    QTest::addColumn<int>("niveauSuivant");
    QTest::newRow("jouée juste, puis niveau 1") << false << 1;
    QTest::newRow("erreurs et aide, puis niveau 3") << true << 3;
}

// The counterpart of effacement(): choosing a level after an exercise takes away the equality but
// leaves the finished board and the score to be read. The wiping comes with the new division.
void TestNiveaux::niveauApresExercice()
{
    QFETCH(bool, parAide);
    QFETCH(int, niveauSuivant);

    Banc b;
    const Division d(2, 7391, 13);
    int erreurs = 0, aides = 0;
    if (parAide) {
        b.nouvelle(2, 7391, 13);
        b.trouverPartiel(d);
        // The first partial dividend is 73, and 73 / 13 gives 5, so 9 and then 0 are both wrong:
        // two errors for the score line.
        b.repondre(u"9"_s);
        b.repondre(u"0"_s);
        erreurs = 2;
        aides = b.finirParAide();
    } else {
        b.jouer(d);
    }
    QVERIFY(b.montre(u"demarrer"_s));
    QVERIFY(b.montre(u"dd"_s));
    // Taken before the level is chosen, to be compared with the board afterwards. It must already
    // equal the full solution, whether the child or the help wrote the digits.
    const Grille plateau = b.lirePlateau();
    QCOMPARE(plateau, d.grille);
    QCOMPARE(b.texte(u"Label19"_s), u"Tu t'es trompé %1 fois"_s.arg(erreurs));
    QCOMPARE(b.texte(u"Label20"_s), u"Tu as demandé de l'aide %1 fois"_s.arg(aides));
    // The score lines size themselves to their text.
    for (const QString &nom : {u"Label19"_s, u"Label20"_s})
        QCOMPARE(b.w(nom)->size(), b.w(nom)->sizeHint());

    b.choisirNiveau(niveauSuivant);

    QCOMPARE(b.bulle(), invitation);
    for (const QString &nom : egalite)
        QVERIFY2(!b.montre(nom), qPrintable(nom));
    QCOMPARE(b.lirePlateau(), plateau);
    QCOMPARE(b.texte(u"Label19"_s), u"Tu t'es trompé %1 fois"_s.arg(erreurs));
    QCOMPARE(b.texte(u"Label20"_s), u"Tu as demandé de l'aide %1 fois"_s.arg(aides));
    QVERIFY(b.montre(u"demarrer"_s));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp and
// not in a header.
KORALUME_TEST_MAIN(TestNiveaux)
#include "tst_niveaux.moc"
