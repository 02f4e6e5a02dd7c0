// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every division of levels 1 and 2, and a large seeded sample of level 3, played
// to the end through one window by a child who never errs, each board checked
// against the long division worked out here.
#include "joueur.h"

#include <QElapsedTimer>

#include <random>

namespace {

// The pairs of one level: all of them, one in `pas`, or `tirages` drawn with `graine`.
std::vector<std::pair<quint32, quint32>> paires(int niveau, int pas, int tirages, quint32 graine)
{
    const Niveau &nv = Niveau::de(quint8(niveau));
    std::vector<std::pair<quint32, quint32>> toutes;
    if (tirages > 0) {
        std::mt19937 generateur(graine);
        std::uniform_int_distribution<quint32> dividende(nv.dividendeMin, nv.dividendeMax());
        std::uniform_int_distribution<quint32> diviseur(nv.diviseurMin, nv.diviseurMax());
        for (int i = 0; i < tirages; ++i) {
            const quint32 n = dividende(generateur);
            toutes.emplace_back(n, diviseur(generateur));
        }
        return toutes;
    }
    int rang = 0;
    for (quint32 n = nv.dividendeMin; n <= nv.dividendeMax(); ++n)
        for (quint32 d = nv.diviseurMin; d <= nv.diviseurMax(); ++d)
            if (rang++ % pas == 0)
                toutes.emplace_back(n, d);
    return toutes;
}

} // namespace

class TestBalayage : public QObject
{
    Q_OBJECT

private slots:
    void apercu_data();
    void apercu() { jouerTout(); }
    void complet_data();
    void complet() { jouerTout(); }

private:
    void colonnes();
    void jouerTout();
};

void TestBalayage::colonnes()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("pas");
    QTest::addColumn<int>("tirages");
    QTest::addColumn<quint32>("graine");
    QTest::addColumn<int>("attendues");
}

// A spread of every level, quick enough for each build.
void TestBalayage::apercu_data()
{
    colonnes();
    QTest::newRow("niveau 1, une paire sur 53") << 1 << 53 << 0 << 0u << 148;
    QTest::newRow("niveau 2, une paire sur 401") << 2 << 401 << 0 << 0u << 149;
    QTest::newRow("niveau 3, 1500 tirages") << 3 << 1 << 1500 << 20240u << 1500;
}

void TestBalayage::complet_data()
{
    colonnes();
    QTest::newRow("niveau 1, toutes les paires") << 1 << 1 << 0 << 0u << 979 * 8;
    QTest::newRow("niveau 2, toutes les paires") << 2 << 1 << 0 << 0u << 9900 * 6;
    QTest::newRow("niveau 3, 100000 tirages") << 3 << 1 << 100000 << 1987u << 100000;
}

void TestBalayage::jouerTout()
{
    QFETCH(int, niveau);
    QFETCH(int, pas);
    QFETCH(int, tirages);
    QFETCH(quint32, graine);
    QFETCH(int, attendues);
    const auto liste = paires(niveau, pas, tirages, graine);
    QCOMPARE(int(liste.size()), attendues);

    Banc b;
    Joueur joueur(b.fm);
    b.choisirNiveau(niveau);
    QWidget *demarrer = b.w(u"demarrer"_s);
    const QString bravo = u"Bravo, tu peux essayer une nouvelle division."_s;
    const QString zeroErreur = u"Tu t'es trompé 0 fois"_s, zeroAide = u"Tu as demandé de l'aide 0 fois"_s;
    std::map<int, int> parLongueur; // divisions by number of quotient digits
    QElapsedTimer montre;
    montre.start();
    for (const auto &[n, d] : liste) {
        const Division attendu(niveau, n, d);
        const QString laquelle = u"%1 / %2"_s.arg(n).arg(d);
        QVERIFY2(attendu.tientSurLePlateau, qPrintable(laquelle));
        b.hasard.imposer(quint8(niveau), n, d);
        cliquerSur(demarrer);
        QVERIFY2(joueur.dividende() == QString::number(n) && joueur.diviseur() == d,
                 qPrintable(laquelle + u": the board shows "_s + joueur.dividende()));
        QVERIFY2(joueur.finir(), qPrintable(laquelle + u": "_s + joueur.ennui));
        QVERIFY2(b.etat().erreurs == 0, qPrintable(laquelle));
        QVERIFY2(b.bulle() == bravo, qPrintable(laquelle + u": "_s + b.bulle()));
        QVERIFY2(b.texte(u"Label19"_s) == zeroErreur && b.texte(u"Label20"_s) == zeroAide, qPrintable(laquelle));
        const Grille plateau = b.lirePlateauEntier();
        if (!(plateau == attendu.entiere))
            QCOMPARE(plateau, attendu.entiere);
        ++parLongueur[attendu.chiffresQuotient()];
    }
    const double secondes = double(montre.elapsed()) / 1000;
    QString longueurs;
    for (const auto &[longueur, nombre] : parLongueur)
        longueurs += u" %1 digit(s): %2;"_s.arg(longueur).arg(nombre);
    qInfo("level %d: %zu divisions in %.1f s, %.0f per second; quotients of%s", niveau, liste.size(), secondes,
          double(liste.size()) / std::max(secondes, 0.001), qPrintable(longueurs));
    if (pas != 1)
        return; // a thinned-out level may well miss the rare lengths
    // Every quotient length the level allows came up: 1 to 3 digits, or 2 to 4 with all four rows.
    const std::vector<int> longueursPossibles = niveau == 3 ? std::vector<int>{2, 3, 4} : std::vector<int>{1, 2, 3};
    for (int longueur : longueursPossibles)
        QVERIFY2(parLongueur[longueur] > 0, qPrintable(u"no quotient of %1 digit(s)"_s.arg(longueur)));
    QCOMPARE(int(parLongueur.size()), int(longueursPossibles.size()));
}

KORALUME_TEST_MAIN(TestBalayage)
#include "tst_balayage.moc"
