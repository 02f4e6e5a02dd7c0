// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real one-second pauses while the quotient's boxes are pointed out: how long
// each one lasts, and whether the window shows the lit box and keeps repainting
// meanwhile. Run on any platform: on X11 the picture is read back from the X
// server, so it is what the screen shows.
#include "tests/banc.h"

#include "window/attente.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

constexpr auto milieu = 500ms;       // when, inside a pause, the screen is read back
constexpr int divisionsJouees = 2;   // four pauses each
const QColor bleuCiel(166, 202, 240);

// What one pause measured.
struct Mesure
{
    double millisecondes = 0;
    QColor vu;                  // the lit quotient box, read back from the screen
    double repeint = -1;        // ms from an update asked mid-pause to its paint, -1 if none
};

// Counts the paints of one control from a given moment.
class Peintures : public QObject
{
public:
    explicit Peintures(QObject *parent) : QObject(parent) {}
    void guetter(QWidget *controle, QElapsedTimer *depuis)
    {
        if (cible)
            cible->removeEventFilter(this);
        cible = controle;
        horloge = depuis;
        apres = -1;
        cible->installEventFilter(this);
    }
    double apres = -1;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (objet == cible && evenement->type() == QEvent::Paint && apres < 0)
            apres = double(horloge->nsecsElapsed()) / 1e6;
        return false;
    }

private:
    QWidget *cible = nullptr;
    QElapsedTimer *horloge = nullptr;
};

// The program's own pause, timed from outside and looked at halfway through.
class AttenteMesuree : public Attente
{
public:
    void attendre(std::chrono::milliseconds duree) override
    {
        QWidget *quotient = fenetre->findChild<QWidget *>(nomQuotient(rang + 1));
        Mesure m;
        QElapsedTimer horloge;
        QElapsedTimer depuisDemande;
        QTimer::singleShot(milieu, Qt::PreciseTimer, fenetre, [&] {
            const QPoint centre = quotient->mapTo(fenetre, QPoint(quotient->width() / 4, quotient->height() / 2));
            const QImage ecran = fenetre->screen()->grabWindow(fenetre->winId(), centre.x(), centre.y(), 1, 1).toImage();
            m.vu = ecran.pixelColor(0, 0);
            peintures->guetter(quotient, &depuisDemande);
            depuisDemande.start();
            quotient->update();
        });
        horloge.start();
        Attente::attendre(duree);
        m.millisecondes = double(horloge.nsecsElapsed()) / 1e6;
        m.repeint = peintures->apres;
        mesures.push_back(m);
        ++rang;
    }

    QWidget *fenetre = nullptr;
    Peintures *peintures = nullptr;
    int rang = 0; // pause number within the division, from 0
    std::vector<Mesure> mesures;
};

} // namespace

class BancPauses : public QObject
{
    Q_OBJECT

private slots:
    void pauses();
};

void BancPauses::pauses()
{
    AttenteMesuree attente;
    HasardFixe hasard;
    Tfm fm(&hasard, &attente);
    attente.fenetre = &fm;
    attente.peintures = new Peintures(&fm);
    // Offscreen, the "screen" is narrower than the board: there the window is just made big enough.
    if (QGuiApplication::platformName() == u"offscreen"_s) {
        fm.resize(1000, 700);
        fm.show();
    } else {
        fm.showMaximized();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&fm));
    fm.activateWindow();
    QTest::qWait(200); // let a window manager settle the maximised size
    cliquerSur(fm.findChild<QWidget *>(u"niv3"_s));
    for (int d = 0; d < divisionsJouees; ++d) {
        attente.rang = 0;
        hasard.imposer(3, 98765, 43);
        cliquerSur(fm.findChild<QWidget *>(u"demarrer"_s));
        cliquerSur(fm.findChild<QWidget *>(u"non"_s));
        cliquerSur(fm.findChild<QWidget *>(u"oui"_s));
        QCOMPARE(attente.rang, 4);
        // The help plays the rest, back to the level choice for the next one.
        QWidget *demarrer = fm.findChild<QWidget *>(u"demarrer"_s);
        for (int pas = 0; demarrer->isHidden() && pas < 50; ++pas)
            cliquerSur(fm.findChild<QWidget *>(u"hilfe"_s));
        QVERIFY(!demarrer->isHidden());
    }
    int n = 0;
    for (const Mesure &m : attente.mesures) {
        qInfo("pause %d: %.1f ms, lit box on screen %s (%s), update asked mid-pause painted after %.1f ms", ++n,
              m.millisecondes, m.vu == bleuCiel ? "yes" : "no", qPrintable(m.vu.name()), m.repeint);
        QCOMPARE(m.vu, bleuCiel);
        QVERIFY2(m.repeint >= 0, "the window did not repaint during the pause");
    }
}

KORALUME_TEST_MAIN(BancPauses)
#include "pauses.moc"
