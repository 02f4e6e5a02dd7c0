// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real one-second pause: the window repaints, input is dropped, closing cuts it short.
#include "banc.h"

#include "window/attente.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// The real pause at a length of the test's choosing.
class AttenteReglee : public Attente
{
public:
    explicit AttenteReglee(std::chrono::milliseconds duree) : duree(duree) {}
    void attendre(std::chrono::milliseconds demandee) override
    {
        demandees.push_back(demandee);
        // Tied to this pause, so a timer left over from a skipped pause dies with the test
        // instead of acting on its window after it is gone.
        if (pendant)
            QTimer::singleShot(std::chrono::milliseconds(20), this, pendant);
        Attente::attendre(duree);
    }
    std::chrono::milliseconds duree;
    std::vector<std::chrono::milliseconds> demandees;
    std::function<void()> pendant;
};

} // namespace

class TestPause : public QObject
{
    Q_OBJECT

private slots:
    void entreesPerdues();
    void repeintPendant();
    void fermerPendant();
    void fermerPendantFinitLeProgramme();
};

// Clicks and keys made while the quotient's boxes are pointed out never reach the window.
void TestPause::entreesPerdues()
{
    AttenteReglee attente(std::chrono::milliseconds(200));
    HasardFixe hasard;
    Tfm fm(&hasard, &attente);
    fm.resize(1000, 700);
    fm.show();
    QVERIFY(QTest::qWaitForWindowActive(&fm));
    auto *valid = fm.findChild<QPushButton *>(u"valid"_s);
    auto *reponse = fm.findChild<QLineEdit *>(u"reponse"_s);
    int clicsValider = 0;
    connect(valid, &QPushButton::clicked, this, [&] { ++clicsValider; });

    cliquerSur(fm.findChild<QWidget *>(u"niv2"_s));
    hasard.imposer(2, 1987, 12);
    cliquerSur(fm.findChild<QWidget *>(u"demarrer"_s));
    cliquerSur(fm.findChild<QWidget *>(u"non"_s));
    int pendant = 0;
    auto *quitter = fm.findChild<QWidget *>(u"Button1"_s);
    QStringList focusApres;
    attente.pendant = [&] {
        ++pendant;
        cliquerSur(quitter);
        cliquerSur(fm.findChild<QWidget *>(u"Edit3"_s));
        // Keys go where the focus is: on a shown button they would act if they got through.
        quitter->setFocus(Qt::OtherFocusReason);
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_1})
            QTest::keyClick(fm.windowHandle(), k);
        focusApres << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        QTest::keyClicks(reponse, u"1"_s);
        cliquerSur(valid);
        QTest::mouseClick(valid, Qt::LeftButton, {}, QPoint(5, 5)); // straight to the button
    };
    cliquerSur(fm.findChild<QWidget *>(u"oui"_s));
    QCOMPARE(attente.demandees.size(), std::size_t(3));
    QCOMPARE(pendant, 3);
    QCOMPARE(focusApres, QStringList(3, u"Button1"_s));
    // Nothing was replayed once the pauses were over either.
    QTest::qWait(50);
    QVERIFY(!fm.isHidden());
    QCOMPARE(clicsValider, 0);
    QCOMPARE(reponse->text(), QString());
    QCOMPARE(fm.tuteur().etat().erreurs, 0u);
    QCOMPARE(fm.tuteur().etat().etape, Etape::quotient);
    QCOMPARE(fm.findChild<QLabel *>(u"Label1"_s)->text(), u"Dans 19, combien de fois peut-on mettre 12 ?"_s);
    // And the window takes input again.
    QTest::keyClicks(reponse, u"1"_s);
    cliquerSur(valid);
    QCOMPARE(clicsValider, 1);
    QCOMPARE(fm.tuteur().etat().etape, Etape::produit);
}

// The lit cells are painted during the pause, not only after it.
void TestPause::repeintPendant()
{
    AttenteReglee attente(std::chrono::milliseconds(100));
    HasardFixe hasard;
    Tfm fm(&hasard, &attente);
    fm.resize(1000, 700);
    fm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fm));
    cliquerSur(fm.findChild<QWidget *>(u"niv1"_s));
    hasard.imposer(1, 987, 4);
    cliquerSur(fm.findChild<QWidget *>(u"demarrer"_s));
    std::vector<QColor> vus;
    attente.pendant = [&] {
        // What is on screen now, read back from the window's backing store.
        const QImage ecran = fm.grab().toImage();
        const QWidget *quotient = fm.findChild<QWidget *>(u"Edit24"_s);
        vus.push_back(ecran.pixelColor(quotient->mapTo(&fm, QPoint(12, 18))));
    };
    cliquerSur(fm.findChild<QWidget *>(u"oui"_s));
    QCOMPARE(vus.size(), std::size_t(3));
    QCOMPARE(vus[0], QColor(166, 202, 240));
    QVERIFY(vus[1] != QColor(166, 202, 240));
}

// Closing the window in a pause ends it, and the ones after it, at once.
void TestPause::fermerPendant()
{
    AttenteReglee attente(std::chrono::minutes(1));
    HasardFixe hasard;
    Tfm fm(&hasard, &attente);
    fm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fm));
    cliquerSur(fm.findChild<QWidget *>(u"niv3"_s));
    hasard.imposer(3, 98765, 43);
    cliquerSur(fm.findChild<QWidget *>(u"demarrer"_s));
    cliquerSur(fm.findChild<QWidget *>(u"non"_s));
    attente.pendant = [&] { fm.close(); };
    QElapsedTimer montre;
    montre.start();
    cliquerSur(fm.findChild<QWidget *>(u"oui"_s));
    // Four one-minute pauses were asked for; the first was cut short and the rest skipped.
    QVERIFY2(montre.elapsed() < 30'000, "the pauses went on after the window closed");
    QVERIFY(fm.isHidden());
}

// Closed in a pause, the program leaves its event loop with status 0.
void TestPause::fermerPendantFinitLeProgramme()
{
    AttenteReglee attente(std::chrono::minutes(1));
    HasardFixe hasard;
    Tfm fm(&hasard, &attente);
    fm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fm));
    attente.pendant = [&] { fm.close(); };
    QTimer::singleShot(0, &fm, [&] {
        cliquerSur(fm.findChild<QWidget *>(u"niv2"_s));
        hasard.imposer(2, 1987, 12);
        cliquerSur(fm.findChild<QWidget *>(u"demarrer"_s));
        cliquerSur(fm.findChild<QWidget *>(u"non"_s));
        cliquerSur(fm.findChild<QWidget *>(u"oui"_s));
    });
    // A safety net so a hang shows as a failure, not a stuck test.
    QTimer::singleShot(std::chrono::seconds(30), qApp, [] { QCoreApplication::exit(99); });
    // An earlier test's closed window may have left a quit request behind.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(fm.isHidden());
}

KORALUME_TEST_MAIN(TestPause)
#include "tst_pause.moc"
