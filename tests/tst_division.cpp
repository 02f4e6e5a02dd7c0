// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole division played through the real window, step by step.
#include "banc.h"

class TestDivision : public QObject
{
    Q_OBJECT

private slots:
    void exempleTravaille();
    void divisionsEntieres_data();
    void divisionsEntieres();
    void partiel_data();
    void partiel();
    void pointage();
    void mauvaisesReponses_data();
    void mauvaisesReponses();
    void mauvaisChiffreAbaisse();
    void clicsHorsEtape();
    void relacheAilleurs_data();
    void relacheAilleurs();
    void doublesClics_data();
    void doublesClics();
    void focusCache();
};

namespace {

// Counts the double clicks a control receives, to be sure a test makes the platform send one.
class Espion : public QObject
{
public:
    int doubles = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        doubles += e->type() == QEvent::MouseButtonDblClick;
        return false;
    }
};

} // namespace

// 1987 divided by 12, checking the bubble and the cells written after each step.
void TestDivision::exempleTravaille()
{
    Banc b;
    b.nouvelle(2, 1987, 12);
    QCOMPARE(b.bulle(), u"1 est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)"_s);
    QVERIFY(b.montre(u"arc1"_s));
    QCOMPARE(b.w(u"arc1"_s)->x(), 568);
    b.cliquer(u"non"_s);
    QVERIFY(b.montre(u"arc2"_s));
    QVERIFY(b.w(u"arc2"_s)->isHidden() == false && b.w(u"arc1"_s)->isHidden());
    QCOMPARE(b.w(u"arc2"_s)->x(), 568);
    QCOMPARE(b.bulle(), u"19 est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)"_s);
    b.cliquer(u"oui"_s);
    QCOMPARE(b.etat().restants, quint8(3));
    QCOMPARE(b.bulle(), u"Dans 19, combien de fois peut-on mettre 12 ?"_s);
    QVERIFY(b.montre(u"reponse"_s) && b.montre(u"valid"_s) && b.montre(u"hilfe"_s));
    QTRY_VERIFY(b.w(u"reponse"_s)->hasFocus());

    struct Pas
    {
        QString reponse;       // typed, or "EditN" to click
        QString bulle;
        std::map<QString, QString> ecrit;
    };
    const Pas pas[] = {
        {u"1"_s, u"Combien font 1 fois 12 ?"_s, {{u"Edit24"_s, u"1"_s}}},
        {u"12"_s, u"Que reste-t-il si l'on enlève 12 à 19 ?"_s, {{u"Label3"_s, u"1"_s}, {u"Label4"_s, u"2"_s}}},
        {u"7"_s, u"Clique sur le chiffre à abaisser."_s, {{u"Edit8"_s, u"7"_s}}},
        {u"Edit4"_s, u"Dans 78, combien de fois peut-on mettre 12 ?"_s, {{u"Edit9"_s, u"8"_s}}},
        {u"6"_s, u"Combien font 6 fois 12 ?"_s, {{u"Edit25"_s, u"6"_s}}},
        {u"72"_s, u"Que reste-t-il si l'on enlève 72 à 78 ?"_s, {{u"Label9"_s, u"7"_s}, {u"Label10"_s, u"2"_s}}},
        {u"6"_s, u"Clique sur le chiffre à abaisser."_s, {{u"Edit13"_s, u"6"_s}}},
        {u"Edit5"_s, u"Dans 67, combien de fois peut-on mettre 12 ?"_s, {{u"Edit14"_s, u"7"_s}}},
        {u"5"_s, u"Combien font 5 fois 12 ?"_s, {{u"Edit26"_s, u"5"_s}}},
        {u"60"_s, u"Que reste-t-il si l'on enlève 60 à 67 ?"_s, {{u"Label14"_s, u"6"_s}, {u"Label15"_s, u"0"_s}}},
        {u"7"_s,
         u"Complète l'égalité avec le dividende, le diviseur, le quotient et le reste, puis complète l'inégalité."_s,
         {{u"Edit17"_s, u"7"_s}}},
    };
    Grille attendu = b.lirePlateau();
    int ligne = 0;
    for (const Pas &p : pas) {
        if (p.reponse.startsWith(u"Edit"_s))
            b.cliquer(p.reponse);
        else
            b.repondre(p.reponse);
        for (const auto &[nom, texte] : p.ecrit)
            attendu.textes[nom] = texte;
        QCOMPARE(b.bulle(), p.bulle);
        QCOMPARE(b.lirePlateau(), attendu);
        QCOMPARE(b.etat().erreurs, 0u);
        if (p.reponse.size() > 1 && !p.reponse.startsWith(u"Edit"_s)) {
            ++ligne; // a product was written: its row's minus and bar come up
            QVERIFY(b.montre(Case::moins(ligne).nom()));
            QVERIFY(b.montre(Case::barre(ligne).nom()));
        }
    }
    QCOMPARE(ligne, 3);
    QVERIFY(b.montre(u"dd"_s));
    QVERIFY(b.w(u"reponse"_s)->isHidden());
    QTRY_VERIFY(b.w(u"dd"_s)->hasFocus());
}

void TestDivision::divisionsEntieres_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<quint32>("diviseur");
    QTest::newRow("niveau 1, premier chiffre assez grand") << 1 << 987u << 4u;
    QTest::newRow("niveau 1, deux chiffres") << 1 << 21u << 9u;
    QTest::newRow("niveau 1, zero au quotient") << 1 << 721u << 7u;
    QTest::newRow("niveau 1, partiel egal au diviseur") << 1 << 999u << 9u;
    QTest::newRow("niveau 2, reste nul") << 2 << 9996u << 12u;
    QTest::newRow("niveau 2, trois chiffres sous l'arc") << 2 << 1009u << 15u;
    QTest::newRow("niveau 2, zero au milieu") << 2 << 1050u << 10u;
    QTest::newRow("niveau 2, plus petit dividende") << 2 << 100u << 15u;
    QTest::newRow("niveau 3, cinq chiffres, quatre lignes") << 3 << 99999u << 17u;
    QTest::newRow("niveau 3, trois chiffres sous l'arc") << 3 << 10000u << 99u;
    QTest::newRow("niveau 3, zeros au quotient") << 3 << 18020u << 18u;
    QTest::newRow("niveau 3, plus petit") << 3 << 1000u << 17u;
}

// Played right through, the board ends exactly as the long division done by hand.
void TestDivision::divisionsEntieres()
{
    QFETCH(int, niveau);
    QFETCH(quint32, dividende);
    QFETCH(quint32, diviseur);
    const Division d(niveau, dividende, diviseur);
    QVERIFY(d.tientSurLePlateau);
    Banc b;
    b.nouvelle(d.niveau, d.dividende, d.diviseur);
    b.trouverPartiel(d);
    QVERIFY(b.montre(u"arc"_s + QString::number(d.chiffresSousArc)));
    b.jouerChiffres(d);
    QCOMPARE(b.lirePlateau(), d.grille);
    for (int r = 1; r <= 4; ++r) {
        const bool utilisee = r <= d.chiffresQuotient();
        QCOMPARE(b.montre(Case::moins(r).nom()), utilisee);
        QCOMPARE(b.montre(Case::barre(r).nom()), utilisee);
    }
    for (int a = 1; a <= 3; ++a)
        QCOMPARE(b.montre(u"arc"_s + QString::number(a)), a == d.chiffresSousArc);
    QCOMPARE(b.etat().etape, Etape::egalite);
    QCOMPARE(b.etat().erreurs, 0u);
    b.ecrireEgalite(d);
    QCOMPARE(b.bulle(), u"Bravo, tu peux essayer une nouvelle division."_s);
    QCOMPARE(b.lirePlateau(), d.grille);
}

void TestDivision::partiel_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<quint32>("diviseur");
    QTest::addColumn<QString>("clics");  // o = oui, n = non
    QTest::addColumn<QString>("bulle");
    QTest::addColumn<quint32>("erreurs");
    QTest::addColumn<bool>("ouiMontre");
    QTest::addColumn<bool>("nonMontre");

    QTest::newRow("oui trop tot") << 2 << 1987u << 12u << u"o"_s
                                  << u"Erreur ! 1 est plus petit que 12. Clique sur «\u00a0non\u00a0»."_s << 1u << false << true;
    QTest::newRow("non apres l'erreur") << 2 << 1987u << 12u << u"on"_s
                                        << u"19 est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)"_s
                                        << 1u << true << true;
    QTest::newRow("non de trop") << 2 << 1987u << 12u << u"nn"_s
                                 << u"Erreur ! 19 est plus grand que 12. Clique sur «\u00a0oui\u00a0»."_s << 1u << true << false;
    QTest::newRow("egal au diviseur, non") << 1 << 721u << 7u << u"n"_s
                                           << u"Erreur ! 7 est égal à 7. Clique sur «\u00a0oui\u00a0»."_s << 1u << true << false;
    QTest::newRow("trois chiffres puis non") << 3 << 10000u << 99u << u"nnn"_s
                                             << u"Erreur ! 100 est plus grand que 99. Clique sur «\u00a0oui\u00a0»."_s << 1u
                                             << true << false;
    QTest::newRow("oui deux fois de suite") << 2 << 1987u << 12u << u"oo"_s
                                            << u"Erreur ! 1 est plus petit que 12. Clique sur «\u00a0non\u00a0»."_s << 1u << false
                                            << true;
}

// oui / non answered the wrong way: one error each, only the right label left to click.
void TestDivision::partiel()
{
    QFETCH(int, niveau);
    QFETCH(quint32, dividende);
    QFETCH(quint32, diviseur);
    QFETCH(QString, clics);
    QFETCH(QString, bulle);
    QFETCH(quint32, erreurs);
    QFETCH(bool, ouiMontre);
    QFETCH(bool, nonMontre);
    Banc b;
    b.nouvelle(niveau, dividende, diviseur);
    for (QChar c : clics)
        b.cliquer(c == u'o' ? u"oui"_s : u"non"_s);
    QCOMPARE(b.bulle(), bulle);
    QCOMPARE(b.etat().erreurs, erreurs);
    QCOMPARE(b.etat().etape, Etape::partiel);
    QCOMPARE(b.montre(u"oui"_s), ouiMontre);
    QCOMPARE(b.montre(u"non"_s), nonMontre);
    QVERIFY(b.w(u"reponse"_s)->isHidden());
    QVERIFY(b.w(u"hilfe"_s)->isHidden());
}

// The quotient's boxes are pointed out one by one, each for one pause, and seen lit.
void TestDivision::pointage()
{
    Banc b;
    std::vector<QStringList> bleus;
    b.pause.pendant = [&] {
        QStringList lit;
        for (const QString &nom : nomsCellules())
            if (controle::fond(b.w(nom)) == Couleur::clSkyBlue) {
                QVERIFY2(!b.w(nom)->isHidden(), qPrintable(nom + u" is lit while hidden"_s));
                lit << nom;
            }
        bleus.push_back(lit);
    };
    b.nouvelle(3, 98765u, 43u);
    b.cliquer(u"non"_s);
    b.cliquer(u"oui"_s);
    QCOMPARE(b.pause.durees.size(), std::size_t(4));
    for (auto d : b.pause.durees)
        QCOMPARE(d.count(), 1000);
    const std::vector<QStringList> attendu = {
        {u"Edit1"_s, u"Edit2"_s, u"Edit24"_s},
        {u"Edit3"_s, u"Edit25"_s},
        {u"Edit4"_s, u"Edit26"_s},
        {u"Edit5"_s, u"Edit27"_s},
    };
    QCOMPARE(bleus, attendu);
    for (const QString &nom : nomsCellules())
        QCOMPARE(controle::fond(b.w(nom)), Couleur::clWindow);
    for (int rang = 1; rang <= 4; ++rang) {
        QVERIFY(b.montre(nomQuotient(rang)));
        QCOMPARE(b.texte(nomQuotient(rang)), QString());
    }
    QVERIFY(b.w(nomQuotient(5))->isHidden());
}

void TestDivision::mauvaisesReponses_data()
{
    QTest::addColumn<int>("etape");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("bulle");
    QTest::addColumn<int>("valideePar"); // 0: a click on "valider", or this key in the box
    const QString q = u"Dans 19, combien de fois peut-on mettre 12 ?"_s;
    const QString p = u"Combien font 1 fois 12 ?"_s;
    const QString r = u"Que reste-t-il si l'on enlève 12 à 19 ?"_s;
    const QString non = u"Non, essaye à nouveau. "_s;
    QTest::newRow("quotient faux") << 2 << u"2"_s << non + q << 0;
    QTest::newRow("quotient faux, Entrée") << 2 << u"2"_s << non + q << int(Qt::Key_Return);
    QTest::newRow("quotient zero devant") << 2 << u"01"_s << non + q << 0;
    QTest::newRow("produit faux, Entrée du pavé") << 3 << u"13"_s << non + p << int(Qt::Key_Enter);
    QTest::newRow("produit zero devant") << 3 << u"012"_s << non + p << 0;
    QTest::newRow("reste faux") << 4 << u"8"_s << non + r << 0;
    QTest::newRow("reste avec point") << 4 << u"7.0"_s << non + r << 0; // the point does not go in: 70
    // No answer: the owl asks again, and nothing is counted.
    QTest::newRow("quotient vide") << 2 << QString() << q << 0;
    QTest::newRow("quotient vide, Entrée") << 2 << QString() << q << int(Qt::Key_Return);
    QTest::newRow("produit vide") << 3 << QString() << p << 0;
    QTest::newRow("produit d'espaces") << 3 << u"  "_s << p << 0;
    QTest::newRow("produit de lettres") << 3 << u"dz"_s << p << 0;
    QTest::newRow("produit chiffres arabes") << 3 << u"\u0661\u0662"_s << p << 0;
    QTest::newRow("produit pleine chasse") << 3 << u"\uFF11\uFF12"_s << p << 0;
}

// A wrong answer costs one error and leaves the board and the step as they were; no answer
// costs nothing.
void TestDivision::mauvaisesReponses()
{
    QFETCH(int, etape);
    QFETCH(QString, tape);
    QFETCH(QString, bulle);
    QFETCH(int, valideePar);
    Banc b;
    b.nouvelle(2, 1987, 12);
    b.cliquer(u"non"_s);
    b.cliquer(u"oui"_s);
    const QString justes[] = {u"1"_s, u"12"_s};
    for (int i = 2; i < etape; ++i)
        b.repondre(justes[i - 2]);
    const Grille avant = b.lirePlateau();
    b.taper(u"reponse"_s, tape);
    if (valideePar)
        QTest::keyClick(b.w(u"reponse"_s), Qt::Key(valideePar),
                        valideePar == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    else
        b.cliquer(u"valid"_s);
    QCOMPARE(b.bulle(), bulle);
    const quint32 erreurs = bulle.startsWith(u"Non"_s) ? 1 : 0;
    QCOMPARE(b.etat().erreurs, erreurs);
    QCOMPARE(int(b.etat().etape), etape);
    QCOMPARE(b.lirePlateau(), avant);
    QCOMPARE(b.texte(u"reponse"_s), QString());
    QTRY_VERIFY(b.w(u"reponse"_s)->hasFocus());
    // The right answer still goes through.
    const QString bonnes[] = {u"1"_s, u"12"_s, u"7"_s};
    b.repondre(bonnes[etape - 2]);
    QCOMPARE(int(b.etat().etape), etape + 1);
    QCOMPARE(b.etat().erreurs, erreurs);
}

// Any dividend digit but the next one is an error; the first column is never one.
void TestDivision::mauvaisChiffreAbaisse()
{
    Banc b;
    b.nouvelle(2, 1987, 12);
    b.cliquer(u"non"_s);
    b.cliquer(u"oui"_s);
    for (const QString &r : {u"1"_s, u"12"_s, u"7"_s})
        b.repondre(r);
    const Grille avant = b.lirePlateau();
    b.abaisser(1); // the leading digit: no effect at all
    QCOMPARE(b.etat().erreurs, 0u);
    QCOMPARE(b.bulle(), u"Clique sur le chiffre à abaisser."_s);
    quint32 erreurs = 0;
    for (int c : {2, 3, 5}) {
        b.abaisser(c);
        QCOMPARE(b.etat().erreurs, ++erreurs);
        QCOMPARE(b.bulle(), u"Non, essaye à nouveau. Clique sur le chiffre à abaisser."_s);
        QCOMPARE(b.lirePlateau(), avant);
        QCOMPARE(b.etat().etape, Etape::abaissement);
    }
    QVERIFY(b.w(u"reponse"_s)->isHidden());
    QVERIFY(b.w(u"valid"_s)->isHidden());
    QVERIFY(b.montre(u"hilfe"_s));
    b.abaisser(4);
    QCOMPARE(b.texte(u"Edit9"_s), u"8"_s);
    QCOMPARE(b.etat().etape, Etape::quotient);
    QTRY_VERIFY(b.w(u"reponse"_s)->hasFocus());
    // Already brought down: a click on it now is no bring-down at all.
    b.abaisser(4);
    QCOMPARE(b.etat().erreurs, erreurs);
}

// Dividend digits react only while a digit is to be brought down.
void TestDivision::clicsHorsEtape()
{
    Banc b;
    b.nouvelle(2, 1987, 12);
    for (int c = 1; c <= 5; ++c)
        cliquerA(&b.fm, b.w(nomDividende(c))->geometry().topLeft() + QPoint(10, 16));
    QCOMPARE(b.etat().erreurs, 0u);
    QCOMPARE(b.etat().etape, Etape::partiel);
    b.cliquer(u"non"_s);
    b.cliquer(u"oui"_s);
    for (int c = 2; c <= 5; ++c)
        b.abaisser(c);
    QCOMPARE(b.etat().erreurs, 0u);
    QCOMPARE(b.etat().etape, Etape::quotient);
    QVERIFY(b.texte(u"Edit24"_s).isEmpty());
}

void TestDivision::relacheAilleurs_data()
{
    QTest::addColumn<bool>("abaissement"); // pressed while a digit is to be brought down
    QTest::addColumn<QString>("nom");
    QTest::newRow("oui") << false << u"oui"_s;
    QTest::newRow("non") << false << u"non"_s;
    QTest::newRow("chiffre a abaisser") << true << u"Edit4"_s;
    QTest::newRow("autre chiffre") << true << u"Edit2"_s;
}

// A press that the mouse carries off the control before letting go is no click.
void TestDivision::relacheAilleurs()
{
    QFETCH(bool, abaissement);
    QFETCH(QString, nom);
    Banc b;
    b.nouvelle(2, 1987, 12);
    if (abaissement) {
        b.cliquer(u"non"_s);
        b.cliquer(u"oui"_s);
        for (const QString &r : {u"1"_s, u"12"_s, u"7"_s})
            b.repondre(r);
    }
    const Grille avant = b.lirePlateauEntier();
    const QString bulle = b.bulle();
    const Etape etape = b.etat().etape;
    QWidget *c = b.w(nom);
    QTest::mousePress(b.fm.windowHandle(), Qt::LeftButton, {}, c->mapTo(&b.fm, c->rect().center()));
    QTest::mouseRelease(b.fm.windowHandle(), Qt::LeftButton, {}, c->mapTo(&b.fm, c->rect().center() + QPoint(0, 60)));
    QCOMPARE(b.etat().erreurs, 0u);
    QCOMPARE(b.etat().etape, etape);
    QCOMPARE(b.bulle(), bulle);
    QCOMPARE(b.lirePlateauEntier(), avant);
    QVERIFY(b.montre(u"oui"_s) != abaissement);
    QVERIFY(b.montre(u"non"_s) != abaissement);
}

void TestDivision::doublesClics_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<quint32>("diviseur");
    QTest::addColumn<QStringList>("avant"); // clicks, or answers after "=", to reach the step
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("rate");          // pixels left of the control the first press lands, 0 = on it
    QTest::addColumn<QString>("bulle");
    QTest::addColumn<quint32>("erreurs");
    QTest::newRow("non") << 1 << 814u << 9u << QStringList() << u"non"_s << 0
                         << u"Erreur ! 81 est plus grand que 9. Clique sur «\u00a0oui\u00a0»."_s << 1u;
    // The first click on oui hides it, so the second press only finds it after a near miss.
    QTest::newRow("oui, juste a cote puis dessus")
        << 2 << 1987u << 12u << QStringList() << u"oui"_s << 2
        << u"Erreur ! 1 est plus petit que 12. Clique sur «\u00a0non\u00a0»."_s << 1u;
    QTest::newRow("chiffre du dividende a abaisser")
        << 2 << 1987u << 12u << QStringList{u"non"_s, u"oui"_s, u"=1"_s, u"=12"_s, u"=7"_s} << u"Edit5"_s << 0
        << u"Non, essaye à nouveau. Clique sur le chiffre à abaisser."_s << 2u;
}

// Two quick presses, the second of which the platform reports as a double click, are two clicks.
void TestDivision::doublesClics()
{
    QFETCH(int, niveau);
    QFETCH(quint32, dividende);
    QFETCH(quint32, diviseur);
    QFETCH(QStringList, avant);
    QFETCH(QString, nom);
    QFETCH(int, rate);
    QFETCH(QString, bulle);
    QFETCH(quint32, erreurs);
    Banc b;
    b.nouvelle(niveau, dividende, diviseur);
    for (const QString &pas : avant) {
        if (pas.startsWith(u'='))
            b.repondre(pas.mid(1));
        else
            b.cliquer(pas);
    }
    QWidget *c = b.w(nom);
    Espion espion;
    c->installEventFilter(&espion);
    QWindow *fenetre = b.fm.windowHandle();
    const QPoint dessus = c->mapTo(&b.fm, QPoint(rate, c->height() / 2));
    if (rate == 0) {
        QTest::mouseDClick(fenetre, Qt::LeftButton, {}, dessus);
    } else {
        QTest::mouseClick(fenetre, Qt::LeftButton, {}, dessus - QPoint(2 * rate, 0));
        // QTest spaces its clicks out so that they never make a double click; these two must.
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        QTest::mouseClick(fenetre, Qt::LeftButton, {}, dessus);
    }
    QCOMPARE(espion.doubles, 1);
    QCOMPARE(b.bulle(), bulle);
    QCOMPARE(b.etat().erreurs, erreurs);
}

// When the control holding the focus disappears, the focus goes where the child
// acts next, so that a habitual Enter or Space never lands on "Quitter".
void TestDivision::focusCache()
{
    Banc b;
    const Division d(2, 1987, 12);
    b.nouvelle(2, 1987, 12); // "Nouvelle division" had the focus and is now hidden
    QTRY_VERIFY(b.w(u"oui"_s)->hasFocus());
    b.trouverPartiel(d);
    for (const QString &r : {u"1"_s, u"12"_s, u"7"_s})
        b.repondre(r); // "valider" had the focus and is now hidden
    QVERIFY(b.w(u"reponse"_s)->isHidden());
    QTRY_VERIFY(b.w(nomDividende(2))->hasFocus());
    QCOMPARE(b.etat().etape, Etape::abaissement);

    // The same while another window is active: the window still records a focus child, which
    // gets the keys when they come back: the digits again, not a hidden control nor nothing.
    QWidget autre;
    autre.show();
    autre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&autre));
    b.abaisser(4);
    b.repondre(u"6"_s);
    b.repondre(u"72"_s);
    b.repondre(u"6"_s);
    QVERIFY(b.w(u"reponse"_s)->isHidden());
    QCOMPARE(b.fm.focusWidget(), b.w(nomDividende(2)));
}

KORALUME_TEST_MAIN(TestDivision)
#include "tst_division.moc"
