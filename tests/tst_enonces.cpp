// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Divisions set by the teacher, on the command line or in the small window that asks for one:
// posed in the real window and played to their end, the edges of what the board holds played
// or refused, and the asking window driven from the keyboard.

#include "joueur.h"

#include "tutor/lecteurenonce.h"
#include "window/dialogueposer.h"
#include "window/lignedecommande.h"
#include "window/sourdine.h"

#include <QClipboard>
#include <QLayout>

class TestEnonces : public QObject
{
    Q_OBJECT
private slots:
    void serieDonnee();
    void bords_data();
    void bords();
    void limitesDuPlateau();
    void dialogue();
    void poserDepuisLaFenetre();
    void coller_data();
    void coller();
};

namespace {

bool coche(const Banc &b, int niveau) { return b.w<QRadioButton>(u"niv"_s + QString::number(niveau))->isChecked(); }

// Plays the exercise under way to its end as a child would, and checks the board it leaves.
void jouerJusquauBout(Banc &b, const Division &d)
{
    Joueur enfant(b.fm);
    QCOMPARE(enfant.dividende(), QString::number(d.dividende));
    QCOMPARE(enfant.diviseur(), d.diviseur);
    QVERIFY2(enfant.finir(), qPrintable(enfant.ennui));
    QCOMPARE(b.lirePlateauEntier(), d.entiere);
    QVERIFY(b.bulle().startsWith(u"Bravo"_s));
    QCOMPARE(b.texte(u"Label19"_s), u"Tu t'es trompé 0 fois"_s);
    QVERIFY(b.montre(u"demarrer"_s));
}

} // namespace

// The series read from the command line: the first posed at once with its level checked, the
// next by "Nouvelle division", then the draw at the checked level again.
void TestEnonces::serieDonnee()
{
    LigneDeCommande options;
    QVERIFY(options.lire({u"koralume"_s, u"--division"_s, u"85/4"_s, u"--division"_s, u"4063/10"_s}));
    Banc b;
    b.fm.poser(options.divisions);
    QVERIFY(coche(b, 1));
    QVERIFY(!b.montre(u"demarrer"_s));
    QVERIFY(b.montre(u"oui"_s) && b.montre(u"non"_s));
    QVERIFY(b.montre(u"arc1"_s));
    // As after a click on "Nouvelle division", the focus is on the pair, not on "Quitter".
    QTRY_VERIFY(b.w(u"oui"_s)->hasFocus());
    jouerJusquauBout(b, Division(1, 85, 4));

    // The two-digit divisor is written whole although level 1 is still the one checked.
    b.cliquer(u"demarrer"_s);
    jouerJusquauBout(b, Division(2, 4063, 10));
    QVERIFY(b.hasard.bornes.empty());

    b.hasard.imposer(1, 721, 7);
    b.cliquer(u"demarrer"_s);
    QCOMPARE(b.hasard.bornes, (std::vector<quint32>{979, 8}));
    jouerJusquauBout(b, Division(1, 721, 7));
}

void TestEnonces::bords_data()
{
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<quint32>("diviseur");
    QTest::addColumn<int>("niveau");
    QTest::newRow("10/2, le plus petit") << 10u << 2u << 1;
    QTest::newRow("10/9, arc de deux chiffres") << 10u << 9u << 1;
    QTest::newRow("99/99") << 99u << 99u << 3;
    QTest::newRow("19999/2, quotient de 4 chiffres") << 19999u << 2u << 1;
    QTest::newRow("89999/9, quotient de 4 chiffres") << 89999u << 9u << 1;
    QTest::newRow("99999/10") << 99999u << 10u << 2;
    QTest::newRow("10000/99, trois chiffres sous l'arc") << 10000u << 99u << 3;
    QTest::newRow("4063/16, entre les niveaux 2 et 3") << 4063u << 16u << 2;
}

// Accepted at the edges and played to the end in the real window.
void TestEnonces::bords()
{
    QFETCH(quint32, dividende);
    QFETCH(quint32, diviseur);
    QFETCH(int, niveau);
    const LecteurEnonce::Resultat r = LecteurEnonce::lire(QString::number(dividende), QString::number(diviseur));
    QVERIFY2(r.valide(), qPrintable(r.message));
    Banc b;
    b.fm.poser({r.enonce});
    QVERIFY(coche(b, niveau));
    jouerJusquauBout(b, Division(niveau, dividende, diviseur));
}

// What is accepted is exactly what the board has cells for, worked out apart from the program;
// the dividends tried lie about each divisor's limit and the board's ends.
void TestEnonces::limitesDuPlateau()
{
    for (quint32 diviseur = LecteurEnonce::diviseurMin; diviseur <= LecteurEnonce::diviseurMax; ++diviseur) {
        std::vector<quint32> dividendes;
        for (quint32 n = std::max(diviseur, LecteurEnonce::dividendeMin); n < 130; ++n)
            dividendes.push_back(n);
        for (quint32 n : {10000 * diviseur - 1, 10000 * diviseur, 99998u, 99999u})
            if (n <= LecteurEnonce::dividendeMax && n >= diviseur)
                dividendes.push_back(n);
        for (quint32 dividende : dividendes) {
            const bool accepte = LecteurEnonce::lire(QString::number(dividende), QString::number(diviseur)).valide();
            QVERIFY2(accepte == Division(1, dividende, diviseur).tientSurLePlateau,
                     qPrintable(u"%1/%2"_s.arg(dividende).arg(diviseur)));
        }
    }
}

// A refused value, said beside its box, then an accepted one that starts the exercise, all from
// the keyboard.
void TestEnonces::dialogue()
{
    DialoguePoser d;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto *dividende = d.findChild<QLineEdit *>(u"dividende"_s);
    auto *diviseur = d.findChild<QLineEdit *>(u"diviseur"_s);
    auto *fauteDividende = d.findChild<QLabel *>(u"fauteDividende"_s);
    auto *fauteDiviseur = d.findChild<QLabel *>(u"fauteDiviseur"_s);
    auto *commencer = d.findChild<QPushButton *>(u"commencer"_s);
    QTRY_VERIFY(dividende->hasFocus());
    QVERIFY(!commencer->isEnabled());
    QVERIFY(fauteDividende->text().isEmpty());

    QTest::keyClicks(QApplication::focusWidget(), u"234567"_s);
    QVERIFY(fauteDividende->text().contains(u"Le dividende 234567 a 6 chiffres"_s));
    QCOMPARE(dividende->accessibleDescription(), fauteDividende->text());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(diviseur->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), u"1"_s);
    QVERIFY(fauteDiviseur->text().contains(u"Le diviseur 1 ne convient pas : il va de 2 à 99."_s));
    QVERIFY(!commencer->isEnabled());
    // Enter does nothing while the division is refused.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(d.isVisible());

    // 23456 / 2 is still too long a quotient, said beside the dividend.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), u"2"_s);
    QVERIFY(fauteDiviseur->text().isEmpty());
    QVERIFY(fauteDividende->text().contains(u"le dividende va jusqu'à 19999"_s));
    QVERIFY(!commencer->isEnabled());
    QTest::keyClicks(QApplication::focusWidget(), u"3"_s);
    QVERIFY(fauteDividende->text().isEmpty());
    QVERIFY(commencer->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.enonce(), (Enonce{23456, 23}));

    Banc b;
    b.fm.poser({d.enonce()});
    QVERIFY(coche(b, 3));
    jouerJusquauBout(b, Division(3, 23456, 23));
}

// Ctrl+D asks for another division in the middle of an exercise: "Annuler" leaves it as it was;
// a division typed and accepted with a double Enter is posed at once, the second Enter
// answering nothing, and the series given before goes on after it.
void TestEnonces::poserDepuisLaFenetre()
{
    Banc b;
    b.fm.poser({Enonce{85, 4}, Enonce{4063, 10}});
    // Offscreen, the window below gets the keyboard back only when it asks for it, as a desktop gives it.
    const auto reprendre = [&b] {
        b.fm.activateWindow();
        return QTest::qWaitForWindowActive(&b.fm);
    };
    const auto demander = [&]() -> DialoguePoser * {
        if (!reprendre())
            return nullptr;
        QTest::keyClick(b.fm.windowHandle(), Qt::Key_D, Qt::ControlModifier);
        auto *d = b.fm.findChild<DialoguePoser *>();
        return d && d->isVisible() && QTest::qWaitForWindowActive(d) ? d : nullptr;
    };
    const QString bulle = b.bulle();
    const Grille avant = b.lirePlateauEntier();
    DialoguePoser *d = demander();
    QVERIFY(d);
    QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!b.fm.findChild<DialoguePoser *>());
    QCOMPARE(b.bulle(), bulle);
    QCOMPARE(b.lirePlateauEntier(), avant);

    d = demander();
    QVERIFY(d);
    for (QChar c : u"98765/43"_s)
        QTest::keyClick(d->windowHandle(), c.toLatin1());
    QTest::keyClick(d->windowHandle(), Qt::Key_Return);
    QVERIFY(reprendre());
    QTest::keyClick(b.fm.windowHandle(), Qt::Key_Return);
    QVERIFY(coche(b, 3));
    QVERIFY2(!b.bulle().startsWith(u"Erreur"_s), qPrintable(b.bulle()));
    QCOMPARE(b.etat().erreurs, 0u);
    QTRY_VERIFY(!qApp->findChild<Sourdine *>());
    jouerJusquauBout(b, Division(3, 98765, 43));
    b.cliquer(u"demarrer"_s);
    jouerJusquauBout(b, Division(2, 4063, 10));
}

void TestEnonces::coller_data()
{
    QTest::addColumn<QString>("deja"); // in the dividend's box before
    QTest::addColumn<QString>("boite"); // where it is pasted
    QTest::addColumn<QString>("collee");
    QTest::addColumn<QString>("dividende"); // what the boxes then hold
    QTest::addColumn<QString>("diviseur");
    QTest::addColumn<QString>("faute"); // a piece of what is said beside the dividend
    QTest::newRow("4063/10") << QString() << u"dividende"_s << u"4063/10"_s << u"4063"_s << u"10"_s << QString();
    QTest::newRow("dans le diviseur") << u"99"_s << u"diviseur"_s << u"4063:10"_s << u"4063"_s << u"10"_s << QString();
    QTest::newRow("le signe et le diviseur") << u"4063"_s << u"diviseur"_s << u"/10"_s << u"4063"_s << u"10"_s
                                             << QString();
    QTest::newRow("a la francaise") << QString() << u"dividende"_s << u"98\u202f765 \u00f7 43"_s << u"98\u202f765"_s
                                    << u"43"_s << QString();
    QTest::newRow("refusee") << QString() << u"dividende"_s << u"23456/2"_s << u"23456"_s << u"2"_s
                             << u"va jusqu'à 19999"_s;
    // 128 KiB without a space: the box keeps what it holds, the message says its length.
    QTest::newRow("128 Kio") << QString() << u"dividende"_s << QString(128 * 1024, u'7') << QString(32767, u'7')
                             << QString() << u"Le dividende écrit a 32767 caractères"_s;
}

// A division pasted whole fills both boxes; whatever is pasted, the window keeps its layout and
// says all of its message.
void TestEnonces::coller()
{
    QFETCH(QString, deja);
    QFETCH(QString, boite);
    QFETCH(QString, collee);
    QFETCH(QString, dividende);
    QFETCH(QString, diviseur);
    QFETCH(QString, faute);
    DialoguePoser d;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    const std::pair boites{d.findChild<QLineEdit *>(u"dividende"_s), d.findChild<QLineEdit *>(u"diviseur"_s)};
    auto *message = d.findChild<QLabel *>(u"fauteDividende"_s);
    const auto place = [&] { return std::tuple{boites.first->geometry(), boites.second->geometry(), message->geometry()}; };
    boites.first->setText(deja);
    const auto avant = place();

    QGuiApplication::clipboard()->setText(collee);
    d.findChild<QLineEdit *>(boite)->setFocus();
    QTest::keyClick(d.windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(boites.first->text(), dividende);
    QCOMPARE(boites.second->text(), diviseur);
    QVERIFY2(faute.isEmpty() ? message->text().isEmpty() : message->text().contains(faute), qPrintable(message->text()));
    QCOMPARE(d.findChild<QPushButton *>(u"commencer"_s)->isEnabled(), faute.isEmpty());
    d.layout()->activate();
    QCOMPARE(place(), avant);
    QVERIFY(message->heightForWidth(message->width()) <= message->height());
    // The typing goes on in the divisor's box.
    if (!diviseur.isEmpty())
        QTRY_VERIFY(boites.second->hasFocus());
}

KORALUME_TEST_MAIN(TestEnonces)
#include "tst_enonces.moc"
