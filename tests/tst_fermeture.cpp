// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Closing the window at any point of an exercise ends the program at once with
// status 0. (Closing during a pause is in tst_pause; the real program under Xvfb
// is in fermer-sous-xvfb.)
#include "banc.h"

#include <QElapsedTimer>
#include <QTimer>

class TestFermeture : public QObject
{
    Q_OBJECT

private slots:
    void fermer_data();
    void fermer();
};

void TestFermeture::fermer_data()
{
    QTest::addColumn<int>("pas");        // moves made before closing, see below
    QTest::addColumn<bool>("quitter");   // with "Quitter" rather than the window's close button
    const char *etapes[] = {"au debut",  "niveau choisi", "etape 1", "etape 2", "etape 3",
                            "etape 4",   "etape 5",       "etape 6", "exercice fini"};
    for (bool quitter : {false, true})
        for (int pas = 0; pas < int(std::size(etapes)); ++pas)
            QTest::newRow(qPrintable(QLatin1StringView(etapes[pas]) + (quitter ? u", Quitter"_s : u", fenetre"_s)))
                << pas << quitter;
}

void TestFermeture::fermer()
{
    QFETCH(int, pas);
    QFETCH(bool, quitter);
    const Division d(2, 1987, 12);
    Banc b;
    // Level, new division, partial dividend, then quotient digit, product, remainder, bring-down.
    const std::function<void()> coups[] = {
        [&] { b.choisirNiveau(2); },
        [&] {
            b.hasard.imposer(2, 1987, 12);
            b.cliquer(u"demarrer"_s);
        },
        [&] { b.trouverPartiel(d); },
        [&] { b.repondre(u"1"_s); },
        [&] { b.repondre(u"12"_s); },
        [&] { b.repondre(u"7"_s); },
        [&] {
            b.abaisser(4);
            for (const QString &r : {u"6"_s, u"72"_s, u"6"_s})
                b.repondre(r);
            b.abaisser(5);
            for (const QString &r : {u"5"_s, u"60"_s, u"7"_s})
                b.repondre(r);
        },
        [&] { b.ecrireEgalite(d); },
    };
    const Etape attendues[] = {Etape::aucune,  Etape::aucune,      Etape::partiel, Etape::quotient, Etape::produit,
                               Etape::reste,   Etape::abaissement, Etape::egalite, Etape::finie};

    QElapsedTimer depuisFermeture;
    QTimer::singleShot(0, &b.fm, [&] {
        for (int i = 0; i < pas; ++i)
            coups[i]();
        QCOMPARE(b.etat().etape, attendues[pas]);
        QCOMPARE(b.bulle().startsWith(u"Bravo"_s), pas == 8);
        depuisFermeture.start();
        if (quitter)
            b.cliquer(u"Button1"_s);
        else
            b.fm.windowHandle()->close(); // what the window manager's close button does
    });
    QTimer filet; // so a program that never ends fails instead of hanging
    filet.setSingleShot(true);
    connect(&filet, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    filet.start(std::chrono::seconds(30));
    // A window closed by an earlier row may have left a quit request behind.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(depuisFermeture.isValid());
    QVERIFY2(depuisFermeture.elapsed() < 1000, qPrintable(u"%1 ms"_s.arg(depuisFermeture.elapsed())));
    QVERIFY(b.fm.isHidden());
}

KORALUME_TEST_MAIN(TestFermeture)
#include "tst_fermeture.moc"
