// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The divisions drawn at a level, with the zero in the quotient or not, for the board and for a
// worksheet: Qt Core only, no widget.
#include "tutor/hasard.h"
#include "tutor/hasardhorloge.h"
#include "tutor/niveau.h"
#include "tutor/pause.h"
#include "tutor/releve.h"
#include "tutor/tirage.h"
#include "tutor/tuteur.h"

#include <QTest>

#include <deque>

using namespace Qt::StringLiterals;

namespace {

// The quotient's digits written out, the way a child reads them.
bool zeroEcrit(quint32 dividende, quint32 diviseur) { return QString::number(dividende / diviseur).contains(u'0'); }

// Gives the values queued, then those of the clock.
class HasardFile : public Hasard
{
public:
    quint32 random(quint32 n) override
    {
        if (file.empty())
            return horloge.random(n);
        const quint32 v = file.front();
        file.pop_front();
        return v % n;
    }
    std::deque<quint32> file;
    HasardHorloge horloge;
};

class SansPause : public Pause
{
public:
    void attendre(std::chrono::milliseconds) override {}
};

} // namespace

class TestTirage : public QObject
{
    Q_OBJECT
private slots:
    void niveaux_data();
    void niveaux();
    void sansRepetition();
    void pasAssez();
    void tuteurVise();
};

void TestTirage::niveaux_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("zero");
    for (int n = 1; n <= Niveau::nombre; ++n) {
        QTest::addRow("niveau %d", n) << n << false;
        QTest::addRow("niveau %d, zéro", n) << n << true;
    }
}

// Within the level's ranges; with the zero, every quotient holds one, and without it the draw
// is not held to it.
void TestTirage::niveaux()
{
    QFETCH(int, niveau);
    QFETCH(bool, zero);
    HasardHorloge hasard;
    const Niveau &nv = Niveau::de(quint8(niveau));
    int avecZero = 0;
    constexpr int tirages = 3000;
    for (int i = 0; i < tirages; ++i) {
        const Enonce e = Tirage::tirer(quint8(niveau), zero, hasard);
        QVERIFY(e.dividende >= nv.dividendeMin && e.dividende <= nv.dividendeMax());
        QVERIFY(e.diviseur >= nv.diviseurMin && e.diviseur <= nv.diviseurMax());
        QCOMPARE(Tirage::zeroAuQuotient(e), zeroEcrit(e.dividende, e.diviseur));
        avecZero += zeroEcrit(e.dividende, e.diviseur) ? 1 : 0;
    }
    if (zero)
        QCOMPARE(avecZero, tirages);
    else
        QVERIFY(avecZero < tirages);
}

// A draw that comes twice is drawn again: the series has as many different divisions as asked.
void TestTirage::sansRepetition()
{
    HasardFile hasard;
    const Niveau &nv = Niveau::de(1);
    for (int fois = 0; fois < 3; ++fois)
        hasard.file.insert(hasard.file.end(), {100 - nv.dividendeMin, 7 - nv.diviseurMin});
    const auto serie = Tirage::serie(1, false, 24, hasard);
    QVERIFY(serie);
    QCOMPARE(int(serie->size()), 24);
    QCOMPARE(serie->front(), (Enonce{100, 7}));
    for (std::size_t i = 0; i < serie->size(); ++i)
        for (std::size_t j = i + 1; j < serie->size(); ++j)
            QVERIFY(!(serie->at(i) == serie->at(j)));
}

void TestTirage::pasAssez()
{
    HasardHorloge hasard;
    // Level 2 has 9900 × 6 divisions; far fewer have a 0 in their quotient.
    QVERIFY(Tirage::suffit(2, false, 9900 * 6));
    QVERIFY(!Tirage::suffit(2, false, 9900 * 6 + 1));
    int avecZero = 0;
    for (quint32 d = 10; d <= 15; ++d)
        for (quint32 n = 100; n <= 9999; ++n)
            avecZero += zeroEcrit(n, d) ? 1 : 0;
    QVERIFY(Tirage::suffit(2, true, avecZero));
    QVERIFY(!Tirage::suffit(2, true, avecZero + 1));
    QVERIFY(!Tirage::serie(2, true, avecZero + 1, hasard));
}

// On the board too the tutor draws only quotients with a 0 once told to.
void TestTirage::tuteurVise()
{
    HasardHorloge hasard;
    SansPause pause;
    Releve board;
    Tuteur tuteur(board, hasard, pause);
    tuteur.viserZero(true);
    tuteur.niv3Click();
    for (int i = 0; i < 200; ++i) {
        tuteur.demarrerClick();
        QVERIFY(zeroEcrit(tuteur.etat().dividende, tuteur.etat().diviseur));
        QVERIFY(tuteur.etat().diviseur >= 17);
    }
}

QTEST_GUILESS_MAIN(TestTirage)
#include "tst_tirage.moc"
