// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the owl's bubble, and what saying it does to the window.
#include "banc.h"

#include "messages/bulle.h"

class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    void dire_data();
    void dire();
    void focusSeulementSiMontre();
};

void TestMessages::dire_data()
{
    QTest::addColumn<Message>("message");
    QTest::addColumn<quint32>("partiel");
    QTest::addColumn<quint32>("diviseur");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("affiche"); // said on the window, at 19 and 12
    QTest::addColumn<int>("erreurs");     // added by the message
    QTest::addColumn<int>("oui");         // -1 untouched, 0 hidden, 1 shown
    QTest::addColumn<int>("non");
    QTest::addColumn<bool>("vide");       // the answer box is emptied

    // The window's exercise, 1987 divided by 12, stands at 19 and 12: a row with other numbers
    // states what the window says there.
    const auto ligne = [](const char *nom, Message m, quint32 p, quint32 d, const QString &texte,
                          const QString &affiche, int erreurs, int oui = -1, int non = -1, bool vide = false) {
        QTest::newRow(nom) << m << p << d << texte << (affiche.isEmpty() ? texte : affiche) << erreurs << oui << non
                           << vide;
    };
    using M = Message;
    const QString ici; // the same words on the window
    ligne("question du partiel", M::assezGrand, 19, 12,
          u"19 est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)"_s, ici, 0, 1, 1, true);
    ligne("quotient", M::combienDeFois, 19, 12, u"Dans 19, combien de fois peut-on mettre 12 ?"_s, ici, 0, -1, -1,
          true);
    ligne("produit", M::combienFont, 78, 12, u"Combien font 6 fois 12 ?"_s, u"Combien font 1 fois 12 ?"_s, 0, -1,
          -1, true);
    ligne("produit nul", M::combienFont, 7, 12, u"Combien font 0 fois 12 ?"_s, u"Combien font 1 fois 12 ?"_s, 0, -1,
          -1, true);
    ligne("reste", M::queResteTIl, 78, 12, u"Que reste-t-il si l'on enlève 72 à 78 ?"_s,
          u"Que reste-t-il si l'on enlève 12 à 19 ?"_s, 0, -1, -1, true);
    ligne("abaisser", M::abaisser, 78, 12, u"Clique sur le chiffre à abaisser."_s, ici, 0, -1, -1, true);
    ligne("egalite", M::egalite, 78, 12,
          u"Complète l'égalité avec le dividende, le diviseur, le quotient et le reste, puis complète l'inégalité."_s,
          ici, 0, -1, -1, true);
    ligne("quotient faux", M::nonQuotient, 19, 12,
          u"Non, essaye à nouveau. Dans 19, combien de fois peut-on mettre 12 ?"_s, ici, 1, -1, -1, true);
    ligne("produit faux", M::nonProduit, 19, 12, u"Non, essaye à nouveau. Combien font 1 fois 12 ?"_s, ici, 1, -1,
          -1, true);
    ligne("reste faux", M::nonReste, 19, 12, u"Non, essaye à nouveau. Que reste-t-il si l'on enlève 12 à 19 ?"_s, ici,
          1, -1, -1, true);
    ligne("abaisser faux", M::nonAbaisser, 19, 12, u"Non, essaye à nouveau. Clique sur le chiffre à abaisser."_s, ici,
          1, -1, -1, true);
    ligne("bravo", M::bravo, 19, 12, u"Bravo. tu peux essayer une nouvelle division."_s, ici, 0);
    ligne("plus petit", M::plusPetit, 1, 12, u"Erreur ! 1 est plus petit que 12. Clique sur \"non\"."_s,
          u"Erreur ! 19 est plus petit que 12. Clique sur \"non\"."_s, 1, 0, -1);
    ligne("plus grand", M::plusGrand, 19, 12, u"Erreur ! 19 est plus grand que 12. Clique sur \"oui\"."_s, ici, 1,
          -1, 0);
    ligne("egal", M::plusGrand, 12, 12, u"Erreur ! 12 est égal à 12. Clique sur \"oui\"."_s,
          u"Erreur ! 19 est plus grand que 12. Clique sur \"oui\"."_s, 1, -1, 0);
    ligne("inegalite", M::inegaliteFausse, 19, 12, u"L'inégalité n'est pas correcte"_s, ici, 1);
    ligne("reste de l'egalite", M::resteFaux, 19, 12, u"Le reste n'est pas correct. Recommence."_s, ici, 1);
    ligne("produit de l'egalite", M::produitFaux, 19, 12, u"Le produit n'est pas correct. Recommence."_s, ici, 1);
    ligne("dividende", M::dividendeFaux, 19, 12, u"Le dividende n'est pas correct. Recommence."_s, ici, 1);
    ligne("avec aide", M::bienAvecAide, 19, 12,
          u"C'est bien. Essaye une nouvelle division sans utiliser la touche d'aide."_s, ici, 0);
    ligne("reponse donnee", M::voiciLaReponse, 19, 12,
          u"Voici la réponse. Tu peux essayer une nouvelle division sans utiliser la touche d'aide."_s, ici, 0);
}

void TestMessages::dire()
{
    QFETCH(Message, message);
    QFETCH(quint32, partiel);
    QFETCH(quint32, diviseur);
    QFETCH(QString, texte);
    QFETCH(QString, affiche);
    QFETCH(int, erreurs);
    QFETCH(int, oui);
    QFETCH(int, non);
    QFETCH(bool, vide);

    // The words, from the message and the numbers alone.
    QCOMPARE(Bulle::texte(message, partiel, diviseur), texte);

    // Said by the tutor on the window, with what goes with it.
    Banc b;
    b.nouvelle(2, 1987, 12);
    b.trouverPartiel(Division(2, 1987, 12));
    for (int i = 0; i < 3; ++i)
        b.cliquer(u"valid"_s); // an empty answer: an error each time
    const quint32 avant = b.etat().erreurs;
    QCOMPARE(avant, 3u);
    // oui/non start in the state opposite to the one expected, so a change shows.
    b.w(u"oui"_s)->setVisible(oui != 1);
    b.w(u"non"_s)->setVisible(non != 1);
    const bool ouiAvant = b.montre(u"oui"_s), nonAvant = b.montre(u"non"_s);
    b.w(u"reponse"_s)->show();
    b.taper(u"reponse"_s, u"42"_s);

    b.fm.tuteur().dire(message);

    QCOMPARE(b.bulle(), affiche);
    QCOMPARE(b.etat().erreurs, avant + quint32(erreurs));
    QCOMPARE(b.montre(u"oui"_s), oui == -1 ? ouiAvant : oui == 1);
    QCOMPARE(b.montre(u"non"_s), non == -1 ? nonAvant : non == 1);
    QCOMPARE(b.texte(u"reponse"_s), vide ? QString() : u"42"_s);
    if (message == Message::nonQuotient || message == Message::nonProduit || message == Message::nonReste)
        QTRY_VERIFY(b.w(u"reponse"_s)->hasFocus());
    // A wrong digit brought down: the digits are where the child acts, from the first that can be.
    if (message == Message::nonAbaisser)
        QTRY_VERIFY(b.w(nomDividende(2))->hasFocus());
}

// A repeated question puts the focus in the answer box only where the step has it: a digit
// wrongly brought down leaves it on the digits.
void TestMessages::focusSeulementSiMontre()
{
    Banc b;
    b.nouvelle(2, 1987, 12);
    b.trouverPartiel(Division(2, 1987, 12));
    for (const QString &r : {u"1"_s, u"12"_s, u"7"_s})
        b.repondre(r);
    QVERIFY(b.w(u"reponse"_s)->isHidden());
    b.w(u"hilfe"_s)->setFocus();
    b.abaisser(2);
    QCOMPARE(b.bulle(), u"Non, essaye à nouveau. Clique sur le chiffre à abaisser."_s);
    QVERIFY(b.w(u"reponse"_s)->isHidden());
    QTRY_VERIFY(b.w(nomDividende(2))->hasFocus());
    QCOMPARE(b.etat().erreurs, 1u);
}

KORALUME_TEST_MAIN(TestMessages)
#include "tst_messages.moc"
