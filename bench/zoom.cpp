// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one zoom step, and of switching into full screen, through the real window on Qt's offscreen platform, in full
// screen on a 1920x1080 screen in the middle of a level 3 division: the key press and the
// processEvents() that lays out, draws the pictures anew and repaints the whole screen.
// The target is one 60 Hz frame, 16.7 ms. Each row sets the zoom it starts from, outside the
// time taken, then times the step, 31 times, and prints the median and the slowest; beside
// them the processor time all the program's threads used for the step, which moves far less
// with the load others put on a shared machine.
// scripts/bench runs it on a screen of that size (QT_QPA_PLATFORM=offscreen:configfile=...).
#include "tests/banc.h"

#include <QElapsedTimer>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <ctime>

class BancZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pas_data();
    void pas();
    void pleinEcran();

private:
    std::unique_ptr<Banc> b;
};

void BancZoom::initTestCase()
{
    const QSize ecran = QGuiApplication::primaryScreen()->size();
    if (ecran != QSize(1920, 1080))
        qWarning("the screen is %dx%d, not 1920x1080", ecran.width(), ecran.height());
    b = std::make_unique<Banc>();
    b->fm.showFullScreen();
    QTRY_VERIFY(b->fm.isFullScreen());
    // 52847 divided by 36, up to the third quotient digit.
    const Division d(3, 52847, 36);
    b->nouvelle(3, 52847, 36);
    b->trouverPartiel(d);
    for (const QString &pas : {u"1"_s, u"36"_s, u"16"_s, u"Edit3"_s, u"4"_s, u"144"_s, u"24"_s, u"Edit4"_s}) {
        if (pas.startsWith(u"Edit"_s))
            b->cliquer(pas);
        else
            b->repondre(pas);
    }
    QCoreApplication::processEvents();
}

void BancZoom::pas_data()
{
    QTest::addColumn<qreal>("depart");
    QTest::addColumn<int>("touche");
    QTest::newRow("zoom step 175 -> 200 % (Ctrl and +)") << 1.75 << int(Qt::Key_Plus);
    QTest::newRow("zoom step 200 -> 175 % (Ctrl and -)") << 2.0 << int(Qt::Key_Minus);
    QTest::newRow("zoom step 100 -> 110 % (Ctrl and +)") << 1.0 << int(Qt::Key_Plus);
    QTest::newRow("zoom step 300 -> 400 % (Ctrl and +)") << 3.0 << int(Qt::Key_Plus);
}

void BancZoom::pas()
{
    QFETCH(qreal, depart);
    QFETCH(int, touche);
    constexpr int tours = 31;
    std::vector<double> ms, processeur;
    for (int i = 0; i < tours; ++i) {
        b->zoomer(depart);
        QCoreApplication::processEvents();
        const std::clock_t avant = std::clock();
        QElapsedTimer chrono;
        chrono.start();
        QTest::keyClick(b->fm.windowHandle(), Qt::Key(touche), Qt::ControlModifier);
        QCoreApplication::processEvents();
        ms.push_back(chrono.nsecsElapsed() / 1e6);
        processeur.push_back(1000.0 * double(std::clock() - avant) / CLOCKS_PER_SEC);
        QVERIFY(b->fm.zoom() != depart);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(processeur.begin(), processeur.end());
    std::printf("%-38s median %6.2f ms, slowest %6.2f ms, processor median %6.2f ms (target: one 60 Hz "
                "frame, 16.7 ms)\n",
                QTest::currentDataTag(), ms[ms.size() / 2], ms.back(), processeur[processeur.size() / 2]);
    std::fflush(stdout);
}

// F11 from the window at 100 %, timed the same way: the layout fitted to the screen and drawn.
void BancZoom::pleinEcran()
{
    constexpr int tours = 31;
    std::vector<double> ms, processeur;
    QWindow *fenetre = b->fm.windowHandle();
    for (int i = 0; i < tours; ++i) {
        QTest::keyClick(fenetre, Qt::Key_F11);
        QTRY_VERIFY(!b->fm.isFullScreen());
        b->zoomer(1.0);
        QCoreApplication::processEvents();
        const std::clock_t avant = std::clock();
        QElapsedTimer chrono;
        chrono.start();
        QTest::keyClick(fenetre, Qt::Key_F11);
        QCoreApplication::processEvents();
        ms.push_back(chrono.nsecsElapsed() / 1e6);
        processeur.push_back(1000.0 * double(std::clock() - avant) / CLOCKS_PER_SEC);
        QVERIFY(b->fm.isFullScreen() && b->fm.zoom() > 1.5);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(processeur.begin(), processeur.end());
    std::printf("%-38s median %6.2f ms, slowest %6.2f ms, processor median %6.2f ms (target: one 60 Hz "
                "frame, 16.7 ms)\n",
                "into full screen (F11)", ms[ms.size() / 2], ms.back(), processeur[processeur.size() / 2]);
    std::fflush(stdout);
}

KORALUME_TEST_MAIN(BancZoom)
#include "zoom.moc"
