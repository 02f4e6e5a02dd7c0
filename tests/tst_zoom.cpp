// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board zoomed, in full screen and under the fingers, on a 1920x1080 screen.
#include "banc.h"

#include "window/annonce.h"

#include <QAccessible>
#include <QPointingDevice>
#include <QScrollBar>
#include <QScreen>

#include <memory>

namespace {

// Every control of the board, by name, with where it stands.
std::map<QString, QRect> places(const Banc &b)
{
    std::map<QString, QRect> p;
    // The focus ring is no control: it follows the focus, where the keyboard is used.
    for (QWidget *c : b.w(u"client"_s)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (c->objectName() != u"marqueFocus"_s)
            p[c->objectName()] = c->geometry();
    return p;
}

// The rectangle all the controls take together: the layout as it stands.
QRect emprise(const Banc &b)
{
    QRect r;
    for (const auto &[nom, place] : places(b))
        r |= place;
    return r;
}

// A finger's tap where the control stands.
void taper(QPointingDevice *ecran, QWidget *c)
{
    QWidget *fenetre = c->window();
    const QPoint p = c->mapTo(fenetre, c->rect().center());
    QTest::touchEvent(fenetre->windowHandle(), ecran).press(0, p);
    QTest::touchEvent(fenetre->windowHandle(), ecran).release(0, p);
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void disposition_data();
    void disposition();
    void molette();
    void pleinEcran();
    void pleinEcranRepete_data();
    void pleinEcranRepete();
    void normalEnPleinEcran();
    void valeurMontree();
    void focusEnVue();
    void glisser();
    void toucher();
    void pincer();
    void lecteurEcran();

private:
    // Qt Test registers the device and leaves it to the caller.
    std::unique_ptr<QPointingDevice> ecran;
};

void TestZoom::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
    ecran.reset(QTest::createTouchDevice());
}

void TestZoom::disposition_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("175 %") << 1.75;
    QTest::newRow("250 %") << 2.5;
}

// The same moves played at 100 % and zoomed: every control stands at its place at 100 % times
// the zoom, the arc moved along the dividend too, and the digits are drawn that much taller.
void TestZoom::disposition()
{
    QFETCH(qreal, zoom);
    Banc normal, zoome;
    zoome.fm.resize(1900, 1060);
    zoome.zoomer(zoom);
    for (Banc *b : {&normal, &zoome}) {
        b->nouvelle(2, 9876, 12);
        b->cliquer(u"non"_s);
    }
    QVERIFY(zoome.montre(u"arc2"_s));

    const auto attendues = places(normal), vues = places(zoome);
    QCOMPARE(vues.size(), attendues.size());
    for (const auto &[nom, a] : attendues) {
        const QRect v = vues.at(nom);
        const QString quoi = u"%1 at (%2,%3 %4x%5)"_s.arg(nom).arg(v.x()).arg(v.y()).arg(v.width()).arg(v.height());
        QVERIFY2(qAbs(v.left() - a.left() * zoom) <= 1 && qAbs(v.top() - a.top() * zoom) <= 1, qPrintable(quoi));
        // The score lines take the size of their text.
        const auto *annonce = qobject_cast<const Annonce *>(zoome.w(nom));
        if (!annonce || !annonce->ajustee())
            QVERIFY2(qAbs(v.right() + 1 - (a.right() + 1) * zoom) <= 1
                         && qAbs(v.bottom() + 1 - (a.bottom() + 1) * zoom) <= 1,
                     qPrintable(quoi));
    }
    QCOMPARE(zoome.w(u"client"_s)->minimumSize(), QSize(qRound(881 * zoom), qRound(609 * zoom)));

    const auto [haut, bas] = lignesDEncre(normal.w(nomDividende(2)));
    const auto [hautZoome, basZoome] = lignesDEncre(zoome.w(nomDividende(2)));
    QVERIFY(haut >= 0 && hautZoome >= 0);
    const qreal hauteur = bas + 1 - haut, hauteurZoomee = basZoome + 1 - hautZoome;
    QVERIFY2(qAbs(hauteurZoomee - hauteur * zoom) <= qMax(2.0, 0.08 * hauteur * zoom),
             qPrintable(u"digit ink %1 at 100 %, %2 zoomed"_s.arg(hauteur).arg(hauteurZoomee)));
}

// Ctrl and the wheel step the zoom; the wheel alone scrolls.
void TestZoom::molette()
{
    Banc b;
    // Where a turn of the wheel over the board ends up: no control takes it.
    QWidget *sous = b.fm.viewport();
    const auto tourner = [&](int angle, Qt::KeyboardModifiers touches) {
        const QPointF p = sous->rect().center();
        QWheelEvent roue(p, sous->mapToGlobal(p), QPoint(), QPoint(0, angle), Qt::NoButton, touches,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(sous, &roue);
    };
    tourner(120, Qt::ControlModifier);
    QCOMPARE(b.fm.zoom(), 1.1);
    tourner(60, Qt::ControlModifier);
    QCOMPARE(b.fm.zoom(), 1.1); // half a notch, as from a touchpad, waits for the other half
    tourner(60, Qt::ControlModifier);
    QCOMPARE(b.fm.zoom(), 1.25);
    tourner(-240, Qt::ControlModifier);
    QCOMPARE(b.fm.zoom(), 1.0);
    tourner(-120, Qt::NoModifier);
    QCOMPARE(b.fm.zoom(), 1.0);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(b.fm.windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(b.fm.zoom(), 0.5);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(b.fm.windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(b.fm.zoom(), 4.0);
}

// F11: the layout as large as the screen shows it whole, centred; F11 again: the window as it was.
void TestZoom::pleinEcran()
{
    Banc b;
    b.zoomer(1.25);
    const QRect fenetre = emprise(b);
    QTest::keyClick(b.fm.windowHandle(), Qt::Key_F11);
    QTRY_VERIFY(b.fm.isFullScreen());
    QTRY_COMPARE(b.fm.geometry(), QRect(0, 0, 1920, 1080));
    // In the board's arrangement the controls stand from (254, 40) to (881, 505) of the layout,
    // fitted inside a margin of 16 pixels: the screen's height decides, and they stand in the
    // middle across.
    const qreal z = (1080 - 32) / 465.0;
    const qreal gauche = (1920 - 627 * z) / 2;
    const QRect r = emprise(b);
    const QString vu = u"(%1,%2)-(%3,%4)"_s.arg(r.left()).arg(r.top()).arg(r.right() + 1).arg(r.bottom() + 1);
    QCOMPARE(b.fm.zoom(), z);
    QVERIFY2(qAbs(r.left() - gauche) <= 1 && qAbs(r.top() - 16) <= 1, qPrintable(vu));
    QVERIFY2(qAbs(r.right() + 1 - (1920 - gauche)) <= 1 && qAbs(r.bottom() + 1 - 1064) <= 1, qPrintable(vu));
    QCOMPARE(b.fm.horizontalScrollBar()->isVisible(), false);
    QCOMPARE(b.fm.verticalScrollBar()->isVisible(), false);
    // The board's arrangement: larger, bolder digits than the window's.
    QWidget *chiffre = b.w(nomDividende(5));
    QVERIFY(chiffre->font().bold());
    QCOMPARE(chiffre->font().pixelSize(), qRound(32 * z));
    // The board still plays: a level, clicked where it is drawn.
    b.choisirNiveau(1);
    QVERIFY(b.montre(u"demarrer"_s));

    // And leaves nothing of itself in the window.
    QTest::keyClick(b.fm.windowHandle(), Qt::Key_F11);
    QTRY_VERIFY(!b.fm.isFullScreen());
    QCOMPARE(b.fm.zoom(), 1.25);
    QCOMPARE(emprise(b), fenetre);
    QVERIFY(!chiffre->font().bold());
    QCOMPARE(chiffre->font().pixelSize(), qRound(21 * 1.25));
    QCOMPARE(b.w(u"Label1"_s)->font().pixelSize(), qRound(13 * 1.25));

    // In full screen again, "Quitter" clicked where it is drawn ends the program.
    QTest::keyClick(b.fm.windowHandle(), Qt::Key_F11);
    QTRY_VERIFY(b.fm.isFullScreen());
    QTRY_COMPARE(emprise(b), r);
    b.cliquer(u"Button1"_s);
    QVERIFY(b.fm.isHidden());
}

void TestZoom::pleinEcranRepete_data()
{
    QTest::addColumn<int>("pressions");
    QTest::addColumn<int>("repetitions"); // of the key held down, after each press
    QTest::newRow("une") << 1 << 0;
    QTest::newRow("deux") << 2 << 0;
    QTest::newRow("sept") << 7 << 0;
    QTest::newRow("vingt") << 20 << 0;
    QTest::newRow("une, tenue") << 1 << 9;
    QTest::newRow("deux, tenues") << 2 << 9;
}

// F11 pressed again and again before the window has changed, or held down: each press switches
// once, from what was asked last, and out of full screen the window is maximised as it was,
// at its own zoom.
void TestZoom::pleinEcranRepete()
{
    QFETCH(int, pressions);
    QFETCH(int, repetitions);
    Banc b;
    b.fm.showMaximized();
    QTRY_VERIFY(b.fm.isMaximized());
    b.zoomer(1.25);
    QWindow *fenetre = b.fm.windowHandle();
    for (int i = 0; i < pressions; ++i) {
        for (int r = 0; r <= repetitions; ++r)
            QTest::simulateEvent(fenetre, true, Qt::Key_F11, Qt::NoModifier, QString(), r > 0);
        QTest::simulateEvent(fenetre, false, Qt::Key_F11, Qt::NoModifier, QString(), false);
    }
    QCoreApplication::processEvents();
    const bool plein = pressions % 2 == 1;
    QTRY_COMPARE(b.fm.isFullScreen(), plein);
    if (plein) {
        QTRY_COMPARE(b.fm.geometry(), QRect(0, 0, 1920, 1080));
        QVERIFY(b.fm.zoom() > 1.7);
        QTest::keyClick(fenetre, Qt::Key_F11);
        QTRY_VERIFY(!b.fm.isFullScreen());
    }
    QTRY_VERIFY(b.fm.isMaximized());
    QCOMPARE(b.fm.zoom(), 1.25);
}

// Ctrl and 0 in full screen fits the screen again, whatever zoom was picked there. Opened in
// full screen, as --fullscreen does, F11 leaves it for the maximised window the program opens.
void TestZoom::normalEnPleinEcran()
{
    Banc b;
    b.fm.showFullScreen();
    QTRY_VERIFY(b.fm.isFullScreen());
    QTRY_COMPARE(b.fm.geometry(), QRect(0, 0, 1920, 1080));
    const qreal ajuste = b.fm.zoom();
    QVERIFY(ajuste > 1.7);
    QTest::keyClick(b.fm.windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(b.fm.zoom() < ajuste);
    QTest::keyClick(b.fm.windowHandle(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(b.fm.zoom(), ajuste);
    QTest::keyClick(b.fm.windowHandle(), Qt::Key_F11);
    QTRY_VERIFY(!b.fm.isFullScreen());
    QTRY_VERIFY(b.fm.isMaximized());
    QTest::keyClick(b.fm.windowHandle(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(b.fm.zoom(), 1.0);
}

// A zoom step shows its value in the window's corner for a moment.
void TestZoom::valeurMontree()
{
    Banc b;
    auto *valeur = b.fm.findChild<QLabel *>(u"valeurZoom"_s);
    QVERIFY(valeur && valeur->isHidden());
    QTest::keyClick(b.fm.windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(valeur->isVisible());
    QCOMPARE(valeur->text(), u"110 %"_s);
    QVERIFY(b.fm.rect().contains(valeur->geometry()));
    QTest::keyClick(b.fm.windowHandle(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(valeur->text(), u"100 %"_s);
    QTRY_VERIFY_WITH_TIMEOUT(valeur->isHidden(), 3000);
}

// At 250 % in a window smaller than the board, the control the child acts on next, which has
// the focus, is in view at every step of a division played with the keyboard.
void TestZoom::focusEnVue()
{
    const Division d(2, 9876, 12);
    Banc b;
    b.zoomer(2.5);
    const auto touche = [&b](Qt::Key k) { QTest::keyClick(b.fm.windowHandle(), k); };
    int vus = 0;
    const auto enVue = [&b, &vus](const char *quand) {
        QWidget *f = QApplication::focusWidget();
        QVERIFY2(f, quand);
        const QRect r(f->mapTo(b.fm.viewport(), QPoint(0, 0)), f->size());
        QVERIFY2(b.fm.viewport()->rect().contains(r), qPrintable(f->objectName() + u" "_s + QLatin1StringView(quand)));
        ++vus;
    };
    b.hasard.imposer(2, d.dividende, d.diviseur);
    QTRY_COMPARE(QApplication::focusWidget(), b.w(u"niv1"_s));
    touche(Qt::Key_Right); // level 2, chosen as the focus moves there
    enVue("at the level");
    // "Nouvelle division" comes next after the levels.
    touche(Qt::Key_Tab);
    touche(Qt::Key_Space);
    enVue("at oui");
    // non until the arc holds the first partial dividend, then oui.
    for (int i = 1; i < d.chiffresSousArc; ++i) {
        touche(Qt::Key_Right);
        touche(Qt::Key_Space);
    }
    if (QApplication::focusWidget()->objectName() == u"non"_s)
        touche(Qt::Key_Left);
    touche(Qt::Key_Space);
    for (std::size_t j = 0; j < d.tours.size(); ++j) {
        const auto &t = d.tours[j];
        for (quint32 nombre : {t.chiffre, t.produit, t.reste}) {
            enVue("at the answer");
            for (QChar c : QString::number(nombre))
                QTest::keyClick(b.fm.windowHandle(), char(c.unicode()));
            touche(Qt::Key_Tab);
            enVue("at valider");
            touche(Qt::Key_Space);
        }
        if (j + 1 == d.tours.size())
            break;
        enVue("at the digits");
        while (QApplication::focusWidget()->objectName() != nomDividende(t.colonne + 1))
            touche(Qt::Key_Right);
        enVue("at the digit to bring down");
        touche(Qt::Key_Space);
    }
    enVue("at the equality");
    const int tours = d.chiffresQuotient();
    QCOMPARE(vus, 2 + 3 * 2 * tours + 2 * (tours - 1) + 1);
}

// One finger drawn up across a zoomed window scrolls it down.
void TestZoom::glisser()
{
    Banc b;
    b.zoomer(2.5);
    QScrollBar *barre = b.fm.verticalScrollBar();
    QVERIFY(barre->isVisible());
    // From the top: the zoom brought "Quitter", which has the focus, into view at the bottom.
    barre->setValue(0);
    QWindow *fenetre = b.fm.windowHandle();
    // On the empty board under the bubble.
    QPoint p = b.fm.viewport()->mapTo(&b.fm, QPoint(600, 600));
    QTest::touchEvent(fenetre, ecran.get()).press(0, p);
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(10);
        p -= QPoint(0, 40);
        QTest::touchEvent(fenetre, ecran.get()).move(0, p);
    }
    QTest::touchEvent(fenetre, ecran.get()).release(0, p);
    QTRY_VERIFY(barre->value() >= 200);
    QCOMPARE(b.fm.zoom(), 2.5);
}

// A finger's tap is a click, on the labels and digits that take one as on the buttons; a second
// tap is a second click.
void TestZoom::toucher()
{
    Banc b;
    b.hasard.imposer(3, 12345, 99);
    taper(ecran.get(), b.w(u"niv3"_s));
    QVERIFY(b.w<QRadioButton>(u"niv3"_s)->isChecked());
    taper(ecran.get(), b.w(u"demarrer"_s));
    QCOMPARE(b.etat().dividende, 12345u);
    QVERIFY(b.montre(u"arc1"_s));
    // 1, then 12, are less than 99: two taps on "non" widen the arc twice.
    taper(ecran.get(), b.w(u"non"_s));
    taper(ecran.get(), b.w(u"non"_s));
    QVERIFY(b.montre(u"arc3"_s));
    taper(ecran.get(), b.w(u"oui"_s));
    QVERIFY(b.w(u"reponse"_s)->isVisible());
    // 123 = 1 x 99 + 24, then the 4 is brought down with a tap on it.
    b.repondre(u"1"_s);
    b.repondre(u"99"_s);
    b.repondre(u"24"_s);
    taper(ecran.get(), b.w(nomDividende(4)));
    QCOMPARE(b.texte(nomReste(1, 4)), u"4"_s);
    QCOMPARE(b.etat().erreurs, 0);
}

// Two fingers drawn apart zoom in, by as much as they spread: here from 100 to 200 pixels apart.
void TestZoom::pincer()
{
    Banc b;
    QWindow *fenetre = b.fm.windowHandle();
    const QPoint centre = b.fm.viewport()->mapTo(&b.fm, QPoint(300, 450));
    QTest::touchEvent(fenetre, ecran.get()).press(0, centre - QPoint(50, 0)).press(1, centre + QPoint(50, 0));
    for (int ecart = 60; ecart <= 100; ecart += 10)
        QTest::touchEvent(fenetre, ecran.get()).move(0, centre - QPoint(ecart, 0)).move(1, centre + QPoint(ecart, 0));
    QTest::touchEvent(fenetre, ecran.get()).release(0, centre - QPoint(100, 0)).release(1, centre + QPoint(100, 0));
    // Qt counts the spread from the first move, 120 pixels, not from the press.
    const qreal z = b.fm.zoom();
    QVERIFY2(z > 1.6 && z < 2.05, qPrintable(QString::number(z)));
    // The whole layout follows: "Quitter" stands and is as large as at 100 % times the zoom.
    const QRect quitter = b.w(u"Button1"_s)->geometry();
    const QString vu = u"at %1 %: (%2,%3 %4x%5)"_s.arg(z * 100).arg(quitter.x()).arg(quitter.y()).arg(quitter.width())
                           .arg(quitter.height());
    QVERIFY2(qAbs(quitter.left() - 56 * z) <= 1 && qAbs(quitter.top() - 576 * z) <= 1, qPrintable(vu));
    QVERIFY2(qAbs(quitter.right() + 1 - 185 * z) <= 1 && qAbs(quitter.bottom() + 1 - 609 * z) <= 1, qPrintable(vu));
    QCOMPARE(b.w(u"client"_s)->minimumSize(), QSize(qRound(881 * z), qRound(609 * z)));
}

// At 200 % a screen reader finds the controls where they are drawn, and its press still clicks.
void TestZoom::lecteurEcran()
{
    Banc b;
    b.nouvelle(2, 9876, 12);
    b.zoomer(2.0);
    const std::pair<QString, QSize> controles[] = {
        {u"non"_s, QSize(86, 52)}, {nomDividende(3), QSize(50, 74)}, {u"Button1"_s, QSize(258, 66)}};
    for (const auto &[nom, taille] : controles) {
        QWidget *c = b.w(nom);
        QAccessibleInterface *acces = QAccessible::queryAccessibleInterface(c);
        QCOMPARE(acces->rect(), QRect(c->mapToGlobal(QPoint(0, 0)), taille));
    }
    QAccessible::queryAccessibleInterface(b.w(u"non"_s))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QVERIFY(b.montre(u"arc2"_s));
}

KORALUME_TEST_MAIN(TestZoom)
#include "tst_zoom.moc"
