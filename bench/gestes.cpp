// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of each handler through the real window on Qt's offscreen platform:
// one real click and the processEvents() that repaints after it. The target is
// what a child could notice: every click, handled and repainted, under 2 ms
// (a 60 Hz frame is 16.7 ms). Beside each click, for information only, a
// yardstick slot that changes 50 line edits' text and visibility in the same run.
//
// A click moves the exercise on, so each measurement plays the window up to its
// step outside the timed block and times one click (QBENCHMARK_ONCE); -median N
// repeats the whole slot N times. Each row keeps one window for all its runs, as
// a child keeps the program open from one division to the next: between runs the
// exercise under way is finished and another level chosen, then the row's steps
// are played again. The median is what a click costs once the window is warm.
// scripts/bench runs it with -tickcounter, since one click is well under a
// millisecond. Each click row follows a row "<click> | reference" that
// plays its own window the same way and then times the yardstick instead: the two
// are measured seconds apart, in the same state, so a change of load on a shared
// machine moves both alike.
#include "tests/banc.h"

#include <QElapsedTimer>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace {

constexpr int nbBoites = 50;
// The yardstick window: the size the bench gives KORALUME's, its boxes in a grid.
constexpr int largeurFenetre = 1000, hauteurFenetre = 700, colonnes = 10, pasX = 90, pasY = 40;
constexpr QSize tailleBoite(57, 26);

// The division every row plays: 1987 = 12 x 165 + 7, three quotient digits.
constexpr int niveau = 2;
constexpr quint32 dividende = 1987, diviseur = 12;

// Plays a preparation written as space-separated actions:
//   niv2, demarrer, oui, non, valid, hilfe, EditN   click that control
//   =TEXT      types TEXT in the answer box       >TEXT   types it and validates
//   egalite / egalite-fausse   types the right / a wrong equality
void preparer(Banc &b, const QString &preparation)
{
    const Division d(niveau, dividende, diviseur);
    const QString D = QString::number(d.diviseur), R = QString::number(d.reste());
    for (const QString &action : preparation.split(u' ', Qt::SkipEmptyParts)) {
        if (action.startsWith(u'='))
            b.taper(u"reponse"_s, action.mid(1));
        else if (action.startsWith(u'>'))
            b.repondre(action.mid(1));
        else if (action == u"egalite"_s)
            b.remplirEgalite(QString::number(d.dividende), D, QString::number(d.quotient()), R, R, D);
        else if (action == u"egalite-fausse"_s)
            b.remplirEgalite(QString::number(d.dividende), D, QString::number(d.quotient() + 1), R, R, D);
        else
            b.cliquer(action);
    }
}

// Brings a window that has played back to where a child stands between two
// exercises: the exercise under way finished, a level other than the row's chosen.
void remettre(Banc &b)
{
    // The first partial dividend of 1987 / 12 is 19: "non" under one digit, "oui" under two.
    // After a wrong answer only the right one is left.
    while (!b.w(u"oui"_s)->isHidden() || !b.w(u"non"_s)->isHidden())
        b.cliquer(b.w(u"arc1"_s)->isHidden() ? u"oui"_s : u"non"_s);
    b.finirParAide();
    if (b.w<QRadioButton>(u"niv"_s + QString::number(niveau))->isChecked())
        b.cliquer(u"niv1"_s);
}

} // namespace

class BancGestes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void geste_data();
    void geste();

private:
    std::unique_ptr<QWidget> etalon;
    std::unique_ptr<Banc> fenetre; // the window of the row being run
    QString ligneFenetre;
    std::array<QLineEdit *, nbBoites> boites{};
    bool pairesMontrees = true;
};

void BancGestes::initTestCase()
{
#if defined(__x86_64__) || defined(__i386__)
    // -tickcounter counts the time-stamp counter: say how fast it runs, for microseconds.
    QElapsedTimer montre;
    montre.start();
    const auto debut = __rdtsc();
    QTest::qSleep(200);
    qInfo("ticks per microsecond: %.1f", double(__rdtsc() - debut) * 1e3 / double(montre.nsecsElapsed()));
#endif
    etalon = std::make_unique<QWidget>();
    etalon->resize(largeurFenetre, hauteurFenetre);
    for (int i = 0; i < nbBoites; ++i) {
        boites.at(i) = new QLineEdit(etalon.get());
        boites.at(i)->setGeometry(QRect(QPoint(pasX * (i % colonnes), pasY * (i / colonnes)), tailleBoite));
        boites.at(i)->setVisible(i % 2 == 0);
    }
    etalon->show();
    QVERIFY(QTest::qWaitForWindowExposed(etalon.get()));
}

void BancGestes::geste_data()
{
    QTest::addColumn<QString>("preparation");
    QTest::addColumn<QString>("clic");
    const QString partiel = u"niv2 demarrer non oui"_s;
    const QString premierTour = partiel + u" >1 >12 >7"_s;
    const QString chiffres = premierTour + u" Edit4 >6 >72 >6 Edit5 >5 >60"_s;
    const QString egalite = chiffres + u" >7"_s;
    // Each click, just after its yardstick (an empty click).
    auto ligne = [](const char *nom, const QString &preparation, const QString &clic) {
        QTest::addRow("%s | reference", nom) << preparation << QString();
        QTest::newRow(nom) << preparation << clic;
    };
    ligne("niveau choisi", QString(), u"niv2"_s);
    ligne("nouvelle division", u"niv2"_s, u"demarrer"_s);
    ligne("non juste", u"niv2 demarrer"_s, u"non"_s);
    ligne("oui faux", u"niv2 demarrer"_s, u"oui"_s);
    ligne("non faux", u"niv2 demarrer non"_s, u"non"_s);
    ligne("oui juste", u"niv2 demarrer non"_s, u"oui"_s);
    ligne("valider quotient juste", partiel + u" =1"_s, u"valid"_s);
    ligne("valider quotient faux", partiel + u" =2"_s, u"valid"_s);
    ligne("valider produit juste", partiel + u" >1 =12"_s, u"valid"_s);
    ligne("valider produit faux", partiel + u" >1 =13"_s, u"valid"_s);
    ligne("valider reste juste", partiel + u" >1 >12 =7"_s, u"valid"_s);
    ligne("valider reste faux", partiel + u" >1 >12 =8"_s, u"valid"_s);
    ligne("abaisser juste", premierTour, u"Edit4"_s);
    ligne("abaisser faux", premierTour, u"Edit5"_s);
    ligne("valider dernier reste", chiffres + u" =7"_s, u"valid"_s);
    ligne("valider egalite juste", egalite + u" egalite"_s, u"valid"_s);
    ligne("valider egalite fausse", egalite + u" egalite-fausse"_s, u"valid"_s);
    ligne("aide quotient", partiel, u"hilfe"_s);
    ligne("aide produit", partiel + u" >1"_s, u"hilfe"_s);
    ligne("aide reste", partiel + u" >1 >12"_s, u"hilfe"_s);
    ligne("aide abaisser", premierTour, u"hilfe"_s);
    ligne("aide egalite", egalite, u"hilfe"_s);
}

void BancGestes::geste()
{
    QFETCH(QString, preparation);
    QFETCH(QString, clic);
    if (!fenetre || ligneFenetre != QString::fromLatin1(QTest::currentDataTag())) {
        fenetre.reset(); // one window at a time
        fenetre = std::make_unique<Banc>();
        ligneFenetre = QString::fromLatin1(QTest::currentDataTag());
    } else {
        remettre(*fenetre);
    }
    Banc &b = *fenetre;
    b.hasard.imposer(niveau, dividende, diviseur);
    preparer(b, preparation);
    if (clic.isEmpty()) {
        // Every run swaps which half of the boxes is shown and rewrites all fifty texts,
        // so each run costs the same.
        pairesMontrees = !pairesMontrees;
        const QString texte = pairesMontrees ? u"12"_s : u"345"_s;
        QCoreApplication::processEvents();
        QBENCHMARK_ONCE {
            for (int i = 0; i < nbBoites; ++i) {
                boites.at(i)->setText(texte);
                boites.at(i)->setVisible((i % 2 == 0) == pairesMontrees);
            }
            QCoreApplication::processEvents();
        }
        return;
    }
    QWidget *cible = b.w(clic);
    QVERIFY(cible->isVisibleTo(&b.fm));
    const auto avant = b.etat();
    const QString bulle = b.bulle();
    auto *niveauDeLaLigne = b.w<QRadioButton>(u"niv"_s + QString::number(niveau));
    const bool coche = niveauDeLaLigne->isChecked();
    QCoreApplication::processEvents();
    QBENCHMARK_ONCE {
        cliquerSur(cible);
        QCoreApplication::processEvents();
    }
    // The click did reach its handler.
    QVERIFY(b.bulle() != bulle || b.etat().etape != avant.etape || b.etat().erreurs != avant.erreurs
            || niveauDeLaLigne->isChecked() != coche);
}

KORALUME_TEST_MAIN(BancGestes)
#include "gestes.moc"
