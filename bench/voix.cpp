// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The owl's voice: the time from the click that shows a new message in the bubble to the
// moment the speech server's voice has the text, with the voice on, through the real window
// on Qt's offscreen platform. The target is under 150 ms. The server is the tests' own
// (tests/parole_privee.py), whose voice writes each text to a file as it begins it: the time
// ends when the text is in that file, which is later than the server's receiving it. Two
// levels are checked in turn, each a new message; 31 of them, the median and the slowest.
#include "tests/banc.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

class BancVoix : public QObject
{
    Q_OBJECT

private slots:
    void latence();
};

void BancVoix::latence()
{
    const QString dits = qEnvironmentVariable("PAROLE_DITS");
    QVERIFY2(!dits.isEmpty(), "run under tests/parole_privee.py");
    Banc b;
    cliquerSur(b.w(u"voix"_s));
    QTRY_VERIFY(QFileInfo(dits).size() > 0);
    std::vector<double> ms;
    for (int i = 0; i < 31; ++i) {
        QTest::qWait(50);
        const qint64 avant = QFileInfo(dits).size();
        QElapsedTimer t;
        t.start();
        b.choisirNiveau(1 + i % 2);
        while (QFileInfo(dits).size() == avant && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("message shown -> speech server's voice has its text: median %.1f ms, slowest %.1f ms "
                "(target < 150 ms)\n",
                ms[ms.size() / 2], ms.back());
    QVERIFY(ms[ms.size() / 2] < 150);
}

QTEST_MAIN(BancVoix)
#include "voix.moc"
