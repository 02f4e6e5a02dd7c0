// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader gets through Qt's accessibility interfaces, read in the process.
#include "banc.h"

#include <QAccessible>
#include <QRegularExpression>

namespace {

QAccessibleInterface *acces(QWidget *c)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(c);
    if (!i)
        qFatal("no accessible interface for %s", qPrintable(c->objectName()));
    return i;
}

// Where the layout puts a board cell, worked out from the place a screen reader gives it.
QPoint placeDite(const QString &dit)
{
    const QRegularExpression forme(
        u"^(dividende|reste|produit|quotient|diviseur)(?:, ligne (\\d))?(?:, (?:colonne|chiffre) (\\d))?(?:, (dizaines|unités))?$"_s);
    const QRegularExpressionMatch m = forme.match(dit);
    if (!m.hasMatch())
        return {-1, -1};
    const QString quoi = m.captured(1);
    const int ligne = m.captured(2).toInt(), colonne = m.captured(3).toInt();
    if (quoi == u"dividende"_s)
        return {544 + 32 * (colonne - 1), 64};
    if (quoi == u"reste"_s)
        return {544 + 32 * (colonne - 1), 144 + 80 * (ligne - 1)};
    if (quoi == u"produit"_s)
        return {544 + 32 * (colonne - 1), 104 + 80 * (ligne - 1)}; // under the boxes
    if (quoi == u"quotient"_s)
        return {728 + 32 * (colonne - 1), 144};
    return {m.captured(4) == u"dizaines"_s ? 728 : 760, 64};
}

} // namespace

class TestAccessible : public QObject
{
    Q_OBJECT

private slots:
    void placesDesCellules();
    void signesEtTraits();
    void chiffresLus();
    void controlesNommes();
    void rougeDitEnMots();
    void appuis_data();
    void appuis();
};

// Every box is named, and every digit label described, by where it stands on the board.
void TestAccessible::placesDesCellules()
{
    Banc b;
    QWidget *client = b.w(u"client"_s);
    QSet<QString> dites;
    for (const QString &nom : nomsCellules()) {
        QWidget *c = b.w(nom);
        const bool etiquette = qobject_cast<QLabel *>(c) != nullptr;
        const QString dit = etiquette ? acces(c)->text(QAccessible::Description) : acces(c)->text(QAccessible::Name);
        QCOMPARE(placeDite(dit), c->mapTo(client, QPoint(0, 0)));
        QVERIFY2(!dites.contains(dit), qPrintable(dit));
        dites.insert(dit);
    }
    QCOMPARE(dites.size(), 26 + 17);
}

// The minus signs and bars say their row; they are read as words, not as the characters drawn.
void TestAccessible::signesEtTraits()
{
    Banc b;
    for (int ligne = 1; ligne <= 4; ++ligne) {
        QAccessibleInterface *moins = acces(b.w(Case::moins(ligne).nom()));
        QAccessibleInterface *trait = acces(b.w(Case::barre(ligne).nom()));
        QCOMPARE(moins->text(QAccessible::Name), u"moins"_s);
        QCOMPARE(moins->text(QAccessible::Description), u"signe moins, ligne "_s + QString::number(ligne));
        QCOMPARE(trait->text(QAccessible::Description), u"trait, ligne "_s + QString::number(ligne));
        QCOMPARE(trait->text(QAccessible::Name), u"trait"_s);
    }
}

// Played right through, each cell reads out the digit it shows, and the bubble what it says.
void TestAccessible::chiffresLus()
{
    const Division d(3, 98765, 43);
    Banc b;
    b.nouvelle(3, 98765, 43);
    b.trouverPartiel(d);
    b.jouerChiffres(d);
    QCOMPARE(b.lirePlateau(), d.grille);
    for (const QString &nom : nomsCellules()) {
        QAccessibleInterface *i = acces(b.w(nom));
        const QString chiffre = b.texte(nom);
        // Read by its name alone, as a screen reader's review does, a cell says where it stands and its digit.
        // An empty label says nothing.
        const QString nomLu = i->text(QAccessible::Name);
        const bool etiquette = qobject_cast<QLabel *>(b.w(nom)) != nullptr;
        QCOMPARE(nomLu.isEmpty(), etiquette && chiffre.isEmpty());
        if (!nomLu.isEmpty()) {
            QCOMPARE(nomLu.section(u" : "_s, 1), chiffre);
            QCOMPARE(placeDite(nomLu.section(u" : "_s, 0, 0)), b.w(nom)->mapTo(b.w(u"client"_s), QPoint(0, 0)));
        }
        if (!etiquette) {
            QCOMPARE(i->text(QAccessible::Value), chiffre);
            if (QAccessibleTextInterface *t = i->textInterface())
                QCOMPARE(t->text(0, t->characterCount()), chiffre);
        }
    }
    QAccessibleInterface *bulle = acces(b.w(u"Label1"_s));
    QCOMPARE(bulle->text(QAccessible::Name), b.bulle());
    QCOMPARE(bulle->textInterface()->text(0, -1), b.bulle());
    QCOMPARE(bulle->text(QAccessible::Description), u"bulle de la chouette"_s);
}

// Everything a child can reach with the keyboard or a press says what it is.
void TestAccessible::controlesNommes()
{
    Banc b;
    b.nouvelle(2, 1987, 12);
    for (QWidget *c : b.fm.findChildren<QWidget *>()) {
        QAccessibleInterface *i = acces(c);
        const bool atteint = c->focusPolicy() & Qt::TabFocus;
        const bool pressable = i->actionInterface()
                               && i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
        if (atteint || pressable)
            QVERIFY2(!i->text(QAccessible::Name).isEmpty(), qPrintable(c->objectName()));
    }
    QCOMPARE(acces(b.w(u"reponse"_s))->text(QAccessible::Name), u"réponse"_s);
    QCOMPARE(acces(b.w(u"dv2"_s))->text(QAccessible::Name), u"inégalité, diviseur"_s);
}

// Whatever the help writes in red says so in words, and only while it is red.
void TestAccessible::rougeDitEnMots()
{
    const QString mentionRouge = u"écrit en rouge par l'aide"_s;
    const Division d(2, 1987, 12);
    Banc b;
    // The board, and the equality panel, which the help fills in red too.
    const QStringList tout = nomsCellules() + QStringList{u"dd"_s, u"dv"_s, u"qt"_s, u"rs"_s, u"rs2"_s, u"dv2"_s};
    int rouges = 0;
    auto verifier = [&] {
        rouges = 0;
        for (const QString &nom : tout) {
            QWidget *c = b.w(nom);
            const bool rouge = controle::fond(c) == Couleur::clRed || controle::encre(c) == Couleur::clRed;
            const QString description = acces(c)->text(QAccessible::Description);
            QCOMPARE(description.contains(mentionRouge), rouge);
            QCOMPARE(description.count(mentionRouge) <= 1, true);
            rouges += rouge;
        }
    };
    b.nouvelle(2, 1987, 12);
    b.trouverPartiel(d);
    int vus = 0;
    while (!b.w(u"hilfe"_s)->isHidden()) {
        b.cliquer(u"hilfe"_s);
        verifier();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(rouges > vus);
        vus = rouges;
    }
    QCOMPARE(acces(b.w(u"Label3"_s))->text(QAccessible::Description),
             u"produit, ligne 1, colonne 2, écrit en rouge par l'aide"_s);
    QCOMPARE(acces(b.w(u"Edit24"_s))->text(QAccessible::Description), mentionRouge);
    // A new division takes the red away, and the words with it.
    b.nouvelle(2, 1050, 10);
    verifier();
    QCOMPARE(rouges, 0);
    QCOMPARE(acces(b.w(u"Label3"_s))->text(QAccessible::Description), u"produit, ligne 1, colonne 2"_s);
}

void TestAccessible::appuis_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<quint32>("diviseur");
    QTest::addColumn<QStringList>("avant");  // clicked first, to reach the step
    QTest::addColumn<QStringList>("appuis"); // then clicked, or pressed by a screen reader
    const QStringList cycle1987{u"non"_s, u"oui"_s, u"=1"_s, u"=12"_s, u"=7"_s};
    QTest::newRow("partiel juste") << 2 << 1987u << 12u << QStringList() << QStringList{u"non"_s, u"oui"_s};
    QTest::newRow("oui trop tot, puis sur oui cache")
        << 2 << 1987u << 12u << QStringList() << QStringList{u"oui"_s, u"oui"_s, u"non"_s};
    QTest::newRow("non de trop, puis sur non cache")
        << 2 << 1987u << 12u << QStringList() << QStringList{u"non"_s, u"non"_s, u"non"_s};
    QTest::newRow("abaisser le bon chiffre") << 2 << 1987u << 12u << cycle1987 << QStringList{u"Edit4"_s};
    QTest::newRow("abaisser un autre") << 2 << 1987u << 12u << cycle1987
                                       << QStringList{u"Edit5"_s, u"Edit2"_s, u"Edit4"_s};
    QTest::newRow("chiffre hors de l'abaissement") << 2 << 1987u << 12u << QStringList{u"non"_s, u"oui"_s}
                                                   << QStringList{u"Edit4"_s, u"Edit3"_s};
    QTest::newRow("avant toute division") << 1 << 21u << 9u << QStringList{u"-"_s}
                                          << QStringList{u"oui"_s, u"non"_s, u"Edit5"_s};
}

// A screen reader's press on oui, non or a dividend digit does exactly what a click there does,
// once the press has returned.
void TestAccessible::appuis()
{
    QFETCH(int, niveau);
    QFETCH(quint32, dividende);
    QFETCH(quint32, diviseur);
    QFETCH(QStringList, avant);
    QFETCH(QStringList, appuis);
    struct Vu
    {
        QStringList bulles;
        Grille plateau;
        quint32 erreurs;
        Etape etape;
        QStringList montres;
    };
    auto jouer = [&](bool parAppui, Vu &vu) {
        Banc b;
        if (avant != QStringList{u"-"_s})
            b.nouvelle(niveau, dividende, diviseur);
        for (const QString &pas : avant) {
            if (pas.startsWith(u'='))
                b.repondre(pas.mid(1));
            else if (pas != u"-"_s)
                b.cliquer(pas);
        }
        for (const QString &nom : appuis) {
            if (parAppui) {
                QAccessibleActionInterface *action = acces(b.w(nom))->actionInterface();
                QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
                QVERIFY(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());
                // The press returns before the step runs, as a screen reader waits for its answer.
                const QString avantAppui = b.bulle();
                const std::size_t pauses = b.pause.durees.size();
                action->doAction(QAccessibleActionInterface::pressAction());
                QCOMPARE(b.bulle(), avantAppui);
                QCOMPARE(b.pause.durees.size(), pauses);
                QCoreApplication::processEvents();
            } else {
                b.cliquer(nom);
            }
            vu.bulles << b.bulle();
        }
        vu.plateau = b.lirePlateau();
        vu.erreurs = b.etat().erreurs;
        vu.etape = b.etat().etape;
        for (const char *nom : {"oui", "non", "reponse", "valid", "arc1", "arc2", "arc3"})
            if (b.montre(QString::fromLatin1(nom)))
                vu.montres << QString::fromLatin1(nom);
    };
    Vu clics, appuye;
    jouer(false, clics);
    jouer(true, appuye);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(appuye.bulles, clics.bulles);
    QCOMPARE(appuye.plateau, clics.plateau);
    QCOMPARE(appuye.erreurs, clics.erreurs);
    QCOMPARE(appuye.etape, clics.etape);
    QCOMPARE(appuye.montres, clics.montres);
}

KORALUME_TEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
