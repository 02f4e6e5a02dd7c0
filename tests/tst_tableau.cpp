// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
// In full screen on a classroom's screen of whatever size Qt's offscreen platform has (CTest
// runs it at 1024x768, 1366x768, 1920x1080 and 3840x2160): a whole level 3 division played
// with every control in sight, inside a margin, the whole in the middle, no scroll bar.
#include "banc.h"

#include <QScreen>
#include <QScrollBar>

namespace {

constexpr int marge = 16;

} // namespace

class TestTableau : public QObject
{
    Q_OBJECT

private slots:
    void divisionEntiere();
};

void TestTableau::divisionEntiere()
{
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    Banc b;
    b.fm.showFullScreen();
    QTRY_COMPARE(b.fm.geometry(), ecran);
    QWidget *client = b.w(u"client"_s);
    const QRect dedans = ecran.adjusted(marge, marge, -marge, -marge);
    // Every control shown is whole inside the margin, and the controls together are in the
    // middle of the screen across or down, whichever has room to spare.
    QRect tous;
    // The first control out of the margin, or nothing.
    const auto dehors = [&] {
        tous = QRect();
        for (QWidget *c : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (c->isHidden() || c->objectName() == u"marqueFocus"_s)
                continue;
            const QRect r(c->mapTo(&b.fm, QPoint(0, 0)), c->size());
            if (!dedans.contains(r))
                return c->objectName();
            tous |= r;
        }
        if (b.fm.horizontalScrollBar()->isVisible() || b.fm.verticalScrollBar()->isVisible())
            return u"a scroll bar"_s;
        return QString();
    };
    QCOMPARE(dehors(), QString());
    const int gauche = tous.left(), droite = ecran.width() - 1 - tous.right();
    const int haut = tous.top(), bas = ecran.height() - 1 - tous.bottom();
    QVERIFY2(qAbs(gauche - droite) <= 2 || qAbs(haut - bas) <= 2,
             qPrintable(u"margins %1, %2, %3, %4"_s.arg(gauche).arg(haut).arg(droite).arg(bas)));

    const Division d(3, 98765, 43);
    b.nouvelle(d.niveau, d.dividende, d.diviseur);
    QCOMPARE(dehors(), QString());
    b.trouverPartiel(d);
    b.jouerChiffres(d);
    QCOMPARE(dehors(), QString());
    const auto [hautChiffre, basChiffre] = lignesDEncre(b.w(nomDividende(1)));
    const int chiffre = basChiffre + 1 - hautChiffre;
    b.ecrireEgalite(d);
    QCOMPARE(dehors(), QString());
    QCOMPARE(b.lirePlateau(), d.grille);
    QVERIFY(b.texte(u"Label19"_s).contains(u" 0 "_s));

    // What the back of the classroom reads, in proportion of the screen's height.
    const qreal capitales = QFontMetricsF(b.w(u"Label1"_s)->font()).tightBoundingRect(u"H"_s).height();
    int controle = ecran.height();
    for (const char *nom : {"Button1", "demarrer", "hilfe", "valid", "niv1", "reponse", "oui"})
        controle = std::min(controle, b.w(QString::fromLatin1(nom))->height());
    qInfo("%dx%d: zoom %.3f, dividend digits %d px of ink, bubble capitals %.0f px, smallest control %d px high",
          ecran.width(), ecran.height(), b.fm.zoom(), chiffre, capitales, controle);
    // The layout fitted to the screen: a dividend's digit is at least this share of its height,
    // or of a 16:9 screen's as wide.
    const qreal hauteurUtile = std::min<qreal>(ecran.height(), ecran.width() * 9 / 16.0);
    QVERIFY2(chiffre >= 0.022 * hauteurUtile, qPrintable(QString::number(chiffre)));
}

KORALUME_TEST_MAIN(TestTableau)
#include "tst_tableau.moc"
