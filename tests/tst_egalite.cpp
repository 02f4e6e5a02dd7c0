// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of an exercise: the final equality, the score and the help.
#include "banc.h"

// Drives the window through Banc: sets a division, finds the partial dividend, answers the steps,
// then reads boxes, message, score and state back. Some tests stop at the final equality to try
// its checks; the others reach it by right answers, by mistakes or by help, and compare the board
// with the solution worked out by Division. The steps have to be played in that order, since an
// answer is judged by the step under way. Each test builds its own Banc, so no exercise carries
// over from one test or data row to the next.
class TestEgalite : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots as tests; a slot ending in _data fills the rows for the test of the
    // same name.
    void verification_data();
    void verification();
    void finSansAide_data();
    void finSansAide();
    void aide_data();
    void aide();
    void aideAuDernierReste();
    void aideApresMauvaisClics();
    void aideALEgalite();
    void aideDansToutUnExercice();
    void aideToutEnRouge();
    void plusDeMarquesRouges();
    void compteursSansDebordement();
    void boutonsCachesInertes();
};

// 1987 divided by 12 gives 165, remainder 7.
static void jusquALEgalite(Banc &b, const Division &d)
{
    // The partial dividend has to be found before the digits can be answered. The board is then
    // complete and the step is Etape::egalite, which verification() confirms before it fills the
    // panel.
    b.nouvelle(d.niveau, d.dividende, d.diviseur);
    b.trouverPartiel(d);
    b.jouerChiffres(d);
}

void TestEgalite::verification_data()
{
    QTest::addColumn<QStringList>("panneau"); // dd, dv, qt, rs, rs2, dv2
    QTest::addColumn<QString>("bulle");
    QTest::addColumn<QString>("focus"); // the box to mend; none once it is right
    QTest::addColumn<int>("valideePar"); // 0: a click on "valider", or this key in the last box
    const QString fauxDividende = u"Le dividende n'est pas correct. Recommence."_s;
    const QString fauxQuotient = u"Le quotient n'est pas correct. Recommence."_s;
    const QString fauxDiviseur = u"Le diviseur n'est pas correct. Recommence."_s;
    const QString fauxProduit = u"Le produit n'est pas correct. Recommence."_s;
    const QString fauxReste = u"Le reste n'est pas correct. Recommence."_s;
    const QString fauxInegalite = u"L'inégalité n'est pas correcte."_s;
    const QString bravo = u"Bravo, tu peux essayer une nouvelle division."_s;
    const QString encore = u"Complète l'égalité avec le dividende, le diviseur, le quotient et le reste, puis "
                           "complète l'inégalité."_s;
    const auto ligne = [](const char *nom, QStringList panneau, const QString &bulle, const QString &focus,
                          int touche = 0) { QTest::newRow(nom) << panneau << bulle << focus << touche; };
    ligne("juste", {u"1987"_s, u"12"_s, u"165"_s, u"7"_s, u"7"_s, u"12"_s}, bravo, {});
    ligne("juste, Entrée", {u"1987"_s, u"12"_s, u"165"_s, u"7"_s, u"7"_s, u"12"_s}, bravo, {}, Qt::Key_Return);
    ligne("facteurs echanges", {u"1987"_s, u"165"_s, u"12"_s, u"7"_s, u"7"_s, u"12"_s}, bravo, {});
    // A number as it is written by hand: the thousands apart, spaces around.
    ligne("dividende en milliers", {u"1 987"_s, u"12"_s, u"165"_s, u"7"_s, u"7"_s, u"12"_s}, bravo, {});
    ligne("milliers insecables", {u"1\u202f987"_s, u"12"_s, u"165"_s, u"7"_s, u"7"_s, u"12"_s}, bravo, {});
    ligne("espaces autour", {u"1987 "_s, u" 12"_s, u" 165 "_s, u"7"_s, u"7"_s, u"12"_s}, bravo, {});
    ligne("dividende faux avant tout", {u"1988"_s, u""_s, u""_s, u""_s, u""_s, u""_s}, fauxDividende, u"dd"_s);
    ligne("dividende faux, Entrée du pavé", {u"1988"_s, u"12"_s, u"165"_s, u"7"_s, u"7"_s, u"12"_s}, fauxDividende,
          u"dd"_s, Qt::Key_Enter);
    ligne("dividende zero devant", {u"01987"_s, u"12"_s, u"165"_s, u"7"_s, u"7"_s, u"12"_s}, fauxDividende, u"dd"_s);
    ligne("milliers mal groupes", {u"19 87"_s, u"12"_s, u"165"_s, u"7"_s, u"7"_s, u"12"_s}, fauxDividende, u"dd"_s);
    // The factor that is wrong is named, the divisor being where the child put it.
    ligne("diviseur deux fois", {u"1987"_s, u"12"_s, u"12"_s, u"7"_s, u"7"_s, u"12"_s}, fauxQuotient, u"qt"_s);
    ligne("quotient faux", {u"1987"_s, u"12"_s, u"166"_s, u"7"_s, u"7"_s, u"12"_s}, fauxQuotient, u"qt"_s);
    ligne("quotient faux en premier", {u"1987"_s, u"166"_s, u"12"_s, u"7"_s, u"7"_s, u"12"_s}, fauxQuotient, u"dv"_s);
    ligne("diviseur faux", {u"1987"_s, u"13"_s, u"165"_s, u"7"_s, u"7"_s, u"12"_s}, fauxDiviseur, u"dv"_s);
    ligne("diviseur faux en second", {u"1987"_s, u"165"_s, u"13"_s, u"7"_s, u"7"_s, u"12"_s}, fauxDiviseur, u"qt"_s);
    ligne("deux facteurs faux", {u"1987"_s, u"13"_s, u"166"_s, u"7"_s, u"7"_s, u"12"_s}, fauxProduit, u"dv"_s);
    ligne("reste faux", {u"1987"_s, u"12"_s, u"165"_s, u"8"_s, u"7"_s, u"12"_s}, fauxReste, u"rs"_s);
    ligne("reste d'inegalite faux", {u"1987"_s, u"12"_s, u"165"_s, u"7"_s, u"8"_s, u"12"_s}, fauxInegalite, u"rs2"_s);
    ligne("inegalite a l'envers", {u"1987"_s, u"12"_s, u"165"_s, u"7"_s, u"12"_s, u"7"_s}, fauxInegalite, u"rs2"_s);
    ligne("diviseur d'inegalite faux", {u"1987"_s, u"12"_s, u"165"_s, u"7"_s, u"7"_s, u"13"_s}, fauxInegalite,
          u"dv2"_s);
    // Two wrong at once: the check made first speaks.
    ligne("produit et reste faux", {u"1987"_s, u"12"_s, u"166"_s, u"8"_s, u"7"_s, u"12"_s}, fauxQuotient, u"qt"_s);
    ligne("reste et inegalite faux", {u"1987"_s, u"12"_s, u"165"_s, u"8"_s, u"8"_s, u"12"_s}, fauxReste, u"rs"_s);
    // A box left empty is no answer yet: asked again, nothing counted, the focus put in it.
    ligne("tout vide, Entrée", {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}, encore, u"dd"_s, Qt::Key_Return);
    ligne("quotient vide", {u"1987"_s, u"12"_s, u""_s, u"7"_s, u"7"_s, u"12"_s}, encore, u"qt"_s);
    ligne("diviseur d'inegalite vide", {u"1987"_s, u"12"_s, u"165"_s, u"7"_s, u"7"_s, u""_s}, encore, u"dv2"_s);
    ligne("espaces seuls", {u"1987"_s, u"12"_s, u"165"_s, u"  "_s, u"7"_s, u"12"_s}, encore, u"rs"_s);
}

// Checks run in a fixed order; a failed one costs one error and keeps what was typed.
void TestEgalite::verification()
{
    QFETCH(QStringList, panneau);
    QFETCH(QString, bulle);
    QFETCH(QString, focus);
    QFETCH(int, valideePar);
    const Division d(2, 1987, 12);
    Banc b;
    jusquALEgalite(b, d);
    QCOMPARE(b.etat().etape, Etape::egalite);
    for (const QString &nom : {u"dd"_s, u"dv"_s, u"qt"_s, u"rs"_s, u"rs2"_s, u"dv2"_s, u"egal"_s, u"fois"_s,
                               u"plus"_s, u"inf"_s})
        QVERIFY(b.montre(nom));
    b.remplirEgalite(panneau[0], panneau[1], panneau[2], panneau[3], panneau[4], panneau[5]);
    if (valideePar)
        QTest::keyClick(b.w(u"dv2"_s), Qt::Key(valideePar),
                        valideePar == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    else
        b.cliquer(u"valid"_s);
    QCOMPARE(b.bulle(), bulle);
    const bool juste = bulle.startsWith(u"Bravo"_s);
    QCOMPARE(b.etat().erreurs, juste || bulle.startsWith(u"Complète"_s) ? 0u : 1u);
    const QString noms[] = {u"dd"_s, u"dv"_s, u"qt"_s, u"rs"_s, u"rs2"_s, u"dv2"_s};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(b.texte(noms[i]), panneau[i]);
    QCOMPARE(b.montre(u"valid"_s), !juste);
    QCOMPARE(b.montre(u"hilfe"_s), !juste);
    QCOMPARE(b.montre(u"RadioGroup1"_s), juste);
    QCOMPARE(b.texte(u"Label19"_s), juste ? u"Tu t'es trompé 0 fois"_s : QString());
    if (!juste)
        QTRY_COMPARE(QApplication::focusWidget(), b.w(focus));
}

// One division for each level: 721 / 7 = 103 exactly, 1987 / 12 = 165 remainder 7, and 99999 / 17
// = 5882 remainder 5.
void TestEgalite::finSansAide_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<quint32>("diviseur");
    QTest::newRow("niveau 1") << 1 << 721u << 7u;
    QTest::newRow("niveau 2") << 2 << 1987u << 12u;
    QTest::newRow("niveau 3") << 3 << 99999u << 17u;
}

// An exercise with two mistakes on the way ends with the praise, the score and the levels back.
void TestEgalite::finSansAide()
{
    QFETCH(int, niveau);
    QFETCH(quint32, dividende);
    QFETCH(quint32, diviseur);
    const Division d(niveau, dividende, diviseur);
    Banc b;
    b.nouvelle(d.niveau, d.dividende, d.diviseur);
    b.cliquer(d.chiffresSousArc == 1 ? u"non"_s : u"oui"_s); // wrong
    b.trouverPartiel(d);
    b.repondre(u"0"_s); // wrong: the first quotient digit is never 0
    b.jouerChiffres(d);
    b.ecrireEgalite(d);
    QCOMPARE(b.bulle(), u"Bravo, tu peux essayer une nouvelle division."_s);
    QCOMPARE(b.texte(u"Label19"_s), u"Tu t'es trompé 2 fois"_s);
    QCOMPARE(b.texte(u"Label20"_s), u"Tu as demandé de l'aide 0 fois"_s);
    for (const QString &nom : {u"RadioGroup1"_s, u"niv1"_s, u"niv2"_s, u"niv3"_s, u"demarrer"_s})
        QVERIFY(b.montre(nom));
    QVERIFY(b.w<QRadioButton>(u"niv"_s + QString::number(niveau))->isChecked());
    QVERIFY(b.w(u"valid"_s)->isHidden());
    QVERIFY(b.w(u"hilfe"_s)->isHidden());
    QCOMPARE(b.etat().etape, Etape::finie);
    QVERIFY(b.w(u"Label19"_s)->width() > 100); // the score line grows to its text
}

// The rows follow the first round of 1987 / 12: 1, then 12, then 19 - 12 = 7, then the 8 brought
// down to make 78. The message expected is the question of the next step, and bringing down leads
// back to step 2.
void TestEgalite::aide_data()
{
    QTest::addColumn<int>("etape");
    QTest::addColumn<QStringList>("rouges");   // boxes given a red background
    QTest::addColumn<QStringList>("encreRouge"); // labels given red text
    QTest::addColumn<QString>("bulle");
    QTest::addColumn<int>("etapeSuivante");
    QTest::newRow("quotient") << 2 << QStringList{u"Edit24"_s} << QStringList{}
                              << u"Combien font 1 fois 12 ?"_s << 3;
    // The four digits of 1987 stand in columns 2 to 5, so the product 12 goes under 19 in columns
    // 2 and 3, which are Label3 and Label4. Being labels, they are marked by their ink and not by
    // their background.
    QTest::newRow("produit") << 3 << QStringList{} << QStringList{u"Label3"_s, u"Label4"_s}
                             << u"Que reste-t-il si l'on enlève 12 à 19 ?"_s << 4;
    QTest::newRow("reste") << 4 << QStringList{u"Edit8"_s} << QStringList{}
                           << u"Clique sur le chiffre à abaisser."_s << 5;
    QTest::newRow("abaisser") << 5 << QStringList{u"Edit9"_s} << QStringList{}
                              << u"Dans 78, combien de fois peut-on mettre 12 ?"_s << 2;
}

// Help writes the answer of the step in red and moves on as after a right answer.
void TestEgalite::aide()
{
    QFETCH(int, etape);
    QFETCH(QStringList, rouges);
    QFETCH(QStringList, encreRouge);
    QFETCH(QString, bulle);
    QFETCH(int, etapeSuivante);
    const Division d(2, 1987, 12);
    Banc b;
    b.nouvelle(2, 1987, 12);
    b.trouverPartiel(d);
    // Right answers for steps 2, 3 and 4, so the answer to step n is at index n - 2. For step 5
    // the loop gives 1, 12 and 7; for step 2 it gives nothing.
    const QString justes[] = {u"1"_s, u"12"_s, u"7"_s};
    for (int i = 2; i < etape; ++i)
        b.repondre(justes[i - 2]);
    b.cliquer(u"hilfe"_s);
    QCOMPARE(b.etat().aides, 1u);
    QCOMPARE(b.etat().erreurs, 0u);
    QCOMPARE(int(b.etat().etape), etapeSuivante);
    QCOMPARE(b.bulle(), bulle);
    // The whole board is looked at, so a red mark left on a cell outside the row's lists fails
    // too.
    for (const QString &nom : nomsCellules()) {
        QCOMPARE(controle::fond(b.w(nom)) == Couleur::clRed, rouges.contains(nom));
        if (nom.startsWith(u"Label"_s))
            QCOMPARE(controle::encre(b.w(nom)) == Couleur::clRed, encreRouge.contains(nom));
    }
    // What help wrote is what a right answer would have written.
    Banc t;
    t.nouvelle(2, 1987, 12);
    t.trouverPartiel(d);
    for (int i = 2; i < etape; ++i)
        t.repondre(justes[i - 2]);
    // Step 5 is answered by a click on a digit and not by typing, and justes has no entry for it.
    // Column 4 holds the 8 of 1987.
    if (etape == 5)
        t.abaisser(4);
    else
        t.repondre(justes[etape - 2]);
    QCOMPARE(b.lirePlateau(), t.lirePlateau());
}

// 987 / 4 gives 246, remainder 3. After the last remainder there is no digit left to bring down,
// so help must go straight to the equality.
void TestEgalite::aideAuDernierReste()
{
    const Division d(1, 987, 4);
    Banc b;
    b.nouvelle(1, 987, 4);
    b.trouverPartiel(d);
    for (std::size_t j = 0; j < d.tours.size(); ++j) {
        const auto &t = d.tours[j];
        b.repondre(QString::number(t.chiffre));
        b.repondre(QString::number(t.produit));
        // In the last round the remainder, 27 - 24 = 3, is left for the help to write.
        if (j + 1 < d.tours.size()) {
            b.repondre(QString::number(t.reste));
            b.abaisser(t.colonne + 1);
        }
    }
    b.cliquer(u"hilfe"_s);
    QCOMPARE(b.etat().etape, Etape::egalite);
    QVERIFY(b.montre(u"dd"_s));
    QVERIFY(b.w(u"reponse"_s)->isHidden());
    QCOMPARE(b.texte(u"Edit17"_s), u"3"_s);
    QCOMPARE(controle::fond(b.w(u"Edit17"_s)), Couleur::clRed);
    QCOMPARE(b.lirePlateau(), d.grille);
}

// The first round of 99999 / 17 leaves 99 - 85 = 14, and the digit to bring down is in column 3.
// Clicks on columns 5 and 2 are two mistakes, and the help that follows must still take column 3.
void TestEgalite::aideApresMauvaisClics()
{
    const Division d(3, 99999, 17);
    Banc b;
    b.nouvelle(3, 99999, 17);
    b.trouverPartiel(d);
    const auto &t = d.tours[0];
    b.repondre(QString::number(t.chiffre));
    b.repondre(QString::number(t.produit));
    b.repondre(QString::number(t.reste));
    b.abaisser(5);
    b.abaisser(2);
    QCOMPARE(b.etat().erreurs, 2u);
    b.cliquer(u"hilfe"_s);
    QCOMPARE(b.texte(u"Edit8"_s), u"9"_s);
    QCOMPARE(controle::fond(b.w(u"Edit8"_s)), Couleur::clRed);
    // The 9 joins the remainder 14 to give the next partial dividend, 14 x 10 + 9 = 149. The
    // mistakes made before are kept, and help adds none.
    QCOMPARE(b.etat().partiel, quint32(t.reste * 10 + 9));
    QCOMPARE(b.etat().erreurs, 2u);
    QCOMPARE(b.etat().aides, 1u);
}

// Help on the equality writes all six boxes in red and ends the exercise.
void TestEgalite::aideALEgalite()
{
    const Division d(2, 1987, 12);
    Banc b;
    jusquALEgalite(b, d);
    // A wrong value already typed must be replaced by the help, not kept or added to.
    b.taper(u"dd"_s, u"5"_s);
    b.cliquer(u"hilfe"_s);
    const std::pair<QString, QString> attendu[] = {{u"dd"_s, u"1987"_s}, {u"dv"_s, u"12"_s}, {u"qt"_s, u"165"_s},
                                                   {u"rs"_s, u"7"_s},    {u"rs2"_s, u"7"_s}, {u"dv2"_s, u"12"_s}};
    for (const auto &[nom, valeur] : attendu) {
        QCOMPARE(b.texte(nom), valeur);
        QCOMPARE(controle::fond(b.w(nom)), Couleur::clRed);
        QVERIFY(b.montre(nom));
    }
    QCOMPARE(b.bulle(),
             u"Voici la réponse. Tu peux essayer une nouvelle division sans utiliser la touche d'aide."_s);
    QCOMPARE(b.texte(u"Label19"_s), u"Tu t'es trompé 0 fois"_s);
    QCOMPARE(b.texte(u"Label20"_s), u"Tu as demandé de l'aide 1 fois"_s);
    QVERIFY(b.w(u"hilfe"_s)->isHidden());
    QVERIFY(b.w(u"valid"_s)->isHidden());
    QVERIFY(b.montre(u"demarrer"_s));
    // Choosing a level hides the panel and takes its red away; the board stays.
    const Grille plateau = b.lirePlateau();
    b.choisirNiveau(3);
    QVERIFY(b.w(u"dd"_s)->isHidden());
    QCOMPARE(controle::fond(b.w(u"dd"_s)), Couleur::clWindow);
    QCOMPARE(b.lirePlateau(), plateau);
    QCOMPARE(b.texte(u"Label20"_s), u"Tu as demandé de l'aide 1 fois"_s);
}

// A whole exercise answered by help alone, then a right equality: the praise that names the help.
void TestEgalite::aideDansToutUnExercice()
{
    // 18020 / 18 gives 1001, remainder 2. The two zeros in the quotient make rounds whose product
    // is 0, and help has to go through them as well.
    const Division d(3, 18020, 18);
    Banc b;
    b.nouvelle(3, 18020, 18);
    b.trouverPartiel(d);
    int aides = 0;
    while (b.etat().etape != Etape::egalite) {
        b.cliquer(u"hilfe"_s);
        ++aides;
        // One click is one help and moves one step; a click that did not move on would make the
        // total below too high.
        QCOMPARE(b.etat().aides, quint32(aides));
    }
    QCOMPARE(aides, 4 * 4 - 1); // four digits, each quotient, product, remainder, and three bring-downs
    QCOMPARE(b.lirePlateau(), d.grille);
    b.ecrireEgalite(d);
    QCOMPARE(b.bulle(), u"C'est bien. Essaye une nouvelle division sans utiliser la touche d'aide."_s);
    QCOMPARE(b.texte(u"Label20"_s), u"Tu as demandé de l'aide 15 fois"_s);
    QCOMPARE(b.texte(u"Label19"_s), u"Tu t'es trompé 0 fois"_s);
}

// Every digit the help writes is red, each digit of a number of several.
void TestEgalite::aideToutEnRouge()
{
    const Division d(3, 98765, 43); // remainders 12, 41, 29 and 37: two digits each
    Banc b;
    b.nouvelle(3, 98765, 43);
    b.trouverPartiel(d);
    while (b.etat().etape != Etape::egalite)
        b.cliquer(u"hilfe"_s);
    QCOMPARE(b.lirePlateau(), d.grille);
    int rouges = 0;
    // The digits of the divisor and the dividend are set by the exercise, so they must stay
    // unmarked.
    QStringList donnes{Case::diviseurDizaines().nom(), Case::diviseurUnites().nom()};
    for (int c = 1; c <= Case::nbColonnes; ++c)
        donnes << nomDividende(c);
    for (const auto &[nom, texte] : d.grille.textes) {
        const bool ecritParAide = !texte.isEmpty() && !donnes.contains(nom);
        if (nom.startsWith(u"Label"_s)) {
            QCOMPARE(controle::encre(b.w(nom)) == Couleur::clRed, ecritParAide);
        } else {
            QCOMPARE(controle::fond(b.w(nom)) == Couleur::clRed, ecritParAide);
        }
        rouges += ecritParAide;
    }
    // The products are 86, 86, 387 and 258, so 2 + 2 + 3 + 3 = 10 digits, and the total is 25.
    // Counting also keeps the loop from passing on a board with digits missing.
    QCOMPARE(rouges, 4 + 10 + 4 * 2 + 3); // quotient, products, remainders, digits brought down
}

// A new exercise after one finished with help leaves no red anywhere.
void TestEgalite::plusDeMarquesRouges()
{
    const Division d(2, 1987, 12);
    Banc b;
    b.nouvelle(2, 1987, 12);
    b.trouverPartiel(d);
    b.finirParAide();
    b.nouvelle(2, 1050, 10);
    for (const QString &nom : nomsCellules() + QStringList{u"dd"_s, u"dv"_s, u"qt"_s, u"rs"_s, u"rs2"_s, u"dv2"_s}) {
        QCOMPARE(controle::fond(b.w(nom)), Couleur::clWindow);
        QCOMPARE(controle::encre(b.w(nom)), Couleur::clBlack);
    }
    QCOMPARE(b.etat().aides, 0u);
    QCOMPARE(b.etat().aideutilisee, false);
    QCOMPARE(b.texte(u"Label19"_s), QString());
    const Division e(2, 1050, 10);
    b.trouverPartiel(e);
    b.jouerChiffres(e);
    b.ecrireEgalite(e);
    QCOMPARE(b.bulle(), u"Bravo, tu peux essayer une nouvelle division."_s);
}

// A child giving the same wrong answer 300 times is told 300, not a wrapped count.
void TestEgalite::compteursSansDebordement()
{
    const Division d(1, 21, 9);
    Banc b;
    b.nouvelle(1, 21, 9);
    b.trouverPartiel(d);
    for (int i = 0; i < 300; ++i)
        b.repondre(u"9"_s);
    b.finirParAide();
    QCOMPARE(b.texte(u"Label19"_s), u"Tu t'es trompé 300 fois"_s);
}

// A hidden button pressed some other way than by the mouse (a screen reader's
// press action clicks it) must not touch a finished exercise.
void TestEgalite::boutonsCachesInertes()
{
    const Division d(2, 1987, 12);
    Banc b;
    b.jouer(d);
    QCOMPARE(b.bulle(), u"Bravo, tu peux essayer une nouvelle division."_s);
    b.w<QPushButton>(u"hilfe"_s)->click();
    b.w<QPushButton>(u"valid"_s)->click();
    QCOMPARE(b.etat().aides, 0u);
    QCOMPARE(b.bulle(), u"Bravo, tu peux essayer une nouvelle division."_s);
    QCOMPARE(b.texte(u"Label20"_s), u"Tu as demandé de l'aide 0 fois"_s);
}

KORALUME_TEST_MAIN(TestEgalite)
#include "tst_egalite.moc"
