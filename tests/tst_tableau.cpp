// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
// In full screen on a classroom's screen of whatever size Qt's offscreen platform has (CTest
// runs it at 1024x768, 1366x768, 1920x1080 and 3840x2160): a whole level 3 division played
// on the board's arrangement, read from the back of the room, every control in sight and
// large enough for a finger, none over another, no scroll bar.
#include "banc.h"

#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr int marge = 16;
// On a 1920x1080 screen, and in proportion of the height on others: the dividend's digits have
// 46 pixels of ink (40 mm on a 75-inch board, read from 8 m), the bubble's capitals 30, and
// every control is 44 pixels across for a finger.
constexpr qreal chiffreMin = 46 / 1080.0, capitaleMin = 30 / 1080.0, controleMin = 44 / 1080.0;

// What the child clicks or types in: buttons, boxes, the dividend's digits, oui and non.
bool touchable(const QWidget *c)
{
    if (c->inherits("QAbstractButton"))
        return true;
    if (const auto *e = qobject_cast<const QLineEdit *>(c))
        return !e->isReadOnly() || e->cursor().shape() == Qt::PointingHandCursor;
    return c->objectName() == u"oui"_s || c->objectName() == u"non"_s;
}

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
    auto *bulle = b.w<QLabel>(u"Label1"_s);
    const QRect dedans = ecran.adjusted(marge, marge, -marge, -marge);
    const qreal hauteur = ecran.height();

    // What is wrong with the board as it stands, or nothing.
    QRect tous;
    int plusPetit = ecran.height(); // the smallest side of a control seen
    const auto fautes = [&] {
        QStringList f;
        tous = QRect();
        std::vector<std::pair<QString, QRect>> touchables;
        const auto ici = [&](const QWidget *c) { return QRect(c->mapTo(&b.fm, QPoint(0, 0)), c->size()); };
        for (QWidget *c : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (c->isHidden() || c->objectName() == u"marqueFocus"_s)
                continue;
            const QRect r = ici(c);
            if (!dedans.contains(r))
                f << c->objectName() + u" out of the margin"_s;
            tous |= r;
            if (!touchable(c))
                continue;
            plusPetit = std::min({plusPetit, r.width(), r.height()});
            if (std::min(r.width(), r.height()) < controleMin * hauteur)
                f << u"%1 is %2x%3"_s.arg(c->objectName()).arg(r.width()).arg(r.height());
            for (const auto &[autre, place] : touchables)
                if (place.intersects(r))
                    f << c->objectName() + u" over "_s + autre;
            touchables.emplace_back(c->objectName(), r);
        }
        // The bubble's words end above the boxes laid over the bubble.
        const int mots = QFontMetrics(bulle->font())
                             .boundingRect(bulle->contentsRect(), Qt::TextWordWrap | int(bulle->alignment()), bulle->text())
                             .bottom();
        for (const auto &[nom, place] : touchables)
            if (place.intersects(ici(bulle)) && place.top() <= ici(bulle).top() + mots)
                f << u"the bubble's words run under "_s + nom;
        if (b.fm.horizontalScrollBar()->isVisible() || b.fm.verticalScrollBar()->isVisible())
            f << u"a scroll bar"_s;
        return f.join(u"; "_s);
    };
    QCOMPARE(fautes(), QString());
    // In the middle of the screen across or down, whichever has room to spare.
    const int gauche = tous.left(), droite = ecran.width() - 1 - tous.right();
    const int haut = tous.top(), bas = ecran.height() - 1 - tous.bottom();
    QVERIFY2(qAbs(gauche - droite) <= 2 || qAbs(haut - bas) <= 2,
             qPrintable(u"margins %1, %2, %3, %4"_s.arg(gauche).arg(haut).arg(droite).arg(bas)));

    // At each kind of step: oui and non, the answer, the equality, the score.
    const Division d(3, 98765, 43);
    b.nouvelle(d.niveau, d.dividende, d.diviseur);
    QVERIFY(b.montre(u"oui"_s));
    QCOMPARE(fautes(), QString());
    b.trouverPartiel(d);
    QVERIFY(b.montre(u"reponse"_s));
    QCOMPARE(fautes(), QString());
    b.jouerChiffres(d);
    QVERIFY(b.montre(u"dd"_s));
    QCOMPARE(fautes(), QString());
    const auto [hautChiffre, basChiffre] = lignesDEncre(b.w(nomDividende(1)));
    const int chiffre = basChiffre + 1 - hautChiffre;
    b.ecrireEgalite(d);
    QVERIFY(b.montre(u"Label20"_s));
    QCOMPARE(fautes(), QString());
    QCOMPARE(b.lirePlateau(), d.grille);
    QVERIFY(b.texte(u"Label19"_s).contains(u" 0 "_s));

    const qreal capitales = QFontMetricsF(bulle->font()).tightBoundingRect(u"H"_s).height();
    qInfo("%dx%d: zoom %.3f, dividend digits %d px of ink, bubble capitals %.0f px, smallest control %d px across",
          ecran.width(), ecran.height(), b.fm.zoom(), chiffre, capitales, plusPetit);
    QVERIFY2(chiffre >= chiffreMin * hauteur, qPrintable(QString::number(chiffre)));
    QVERIFY2(capitales >= capitaleMin * hauteur, qPrintable(QString::number(capitales)));
}

KORALUME_TEST_MAIN(TestTableau)
#include "tst_tableau.moc"
