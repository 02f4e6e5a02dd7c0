// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the owl's bubble, and what saying it does to the window.
#include "banc.h"

#include "messages/bulle.h"
#include "messages/description.h"

class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    void dire_data();
    void dire();
    void focusSeulementSiMontre();
};

Q_DECLARE_METATYPE(Message)

void TestMessages::dire_data()
{
    QTest::addColumn<Message>("code");
    QTest::addColumn<quint32>("partiel");
    QTest::addColumn<quint32>("diviseur");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("affiche"); // said on the window, at 19 and 12
    QTest::addColumn<bool>("erreur");     // counted as one of the child's errors
    QTest::addColumn<bool>("vide");       // the answer box is emptied

    // The window's exercise, 1987 divided by 12, stands at 19 and 12: a row with other numbers
    // states what the window says there.
    const auto ligne = [](const char *nom, Message code, quint32 p, quint32 d, const QString &texte, bool erreur,
                          bool vide = false, const QString &affiche = QString()) {
        QTest::newRow(nom) << code << p << d << texte << (affiche.isEmpty() ? texte : affiche) << erreur << vide;
    };
    using M = Message;
    ligne("question du partiel", M::assezGrand, 19, 12,
          u"19 est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)"_s, false, true);
    ligne("quotient", M::combienDeFois, 19, 12, u"Dans 19, combien de fois peut-on mettre 12 ?"_s, false, true);
    ligne("produit", M::combienFont, 78, 12, u"Combien font 6 fois 12 ?"_s, false, true,
          u"Combien font 1 fois 12 ?"_s);
    ligne("produit nul", M::combienFont, 7, 12, u"Combien font 0 fois 12 ?"_s, false, true,
          u"Combien font 1 fois 12 ?"_s);
    ligne("reste", M::queResteTIl, 78, 12, u"Que reste-t-il si l'on enlève 72 à 78 ?"_s, false, true,
          u"Que reste-t-il si l'on enlève 12 à 19 ?"_s);
    ligne("abaisser", M::abaisser, 78, 12, u"Clique sur le chiffre à abaisser."_s, false, true);
    ligne("egalite", M::egalite, 78, 12,
          u"Complète l'égalité avec le dividende, le diviseur, le quotient et le reste, puis complète l'inégalité."_s,
          false, true);
    ligne("quotient faux", M::nonQuotient, 19, 12,
          u"Non, essaye à nouveau. Dans 19, combien de fois peut-on mettre 12 ?"_s, true, true);
    ligne("produit faux", M::nonProduit, 19, 12, u"Non, essaye à nouveau. Combien font 1 fois 12 ?"_s, true, true);
    ligne("reste faux", M::nonReste, 19, 12, u"Non, essaye à nouveau. Que reste-t-il si l'on enlève 12 à 19 ?"_s,
          true, true);
    ligne("abaisser faux", M::nonAbaisser, 19, 12, u"Non, essaye à nouveau. Clique sur le chiffre à abaisser."_s,
          true, true);
    ligne("bravo", M::bravo, 19, 12, u"Bravo, tu peux essayer une nouvelle division."_s, false);
    ligne("plus petit", M::plusPetit, 1, 12, u"Erreur ! 1 est plus petit que 12. Clique sur «\u00a0non\u00a0»."_s, true,
          false, u"Erreur ! 19 est plus petit que 12. Clique sur «\u00a0non\u00a0»."_s);
    ligne("plus grand", M::plusGrand, 19, 12, u"Erreur ! 19 est plus grand que 12. Clique sur «\u00a0oui\u00a0»."_s, true);
    ligne("egal", M::plusGrand, 12, 12, u"Erreur ! 12 est égal à 12. Clique sur «\u00a0oui\u00a0»."_s, true, false,
          u"Erreur ! 19 est plus grand que 12. Clique sur «\u00a0oui\u00a0»."_s);
    ligne("inegalite", M::inegaliteFausse, 19, 12, u"L'inégalité n'est pas correcte."_s, true);
    ligne("reste final", M::resteFaux, 19, 12, u"Le reste n'est pas correct. Recommence."_s, true);
    ligne("produit final", M::produitFaux, 19, 12, u"Le produit n'est pas correct. Recommence."_s, true);
    ligne("quotient final", M::quotientFaux, 19, 12, u"Le quotient n'est pas correct. Recommence."_s, true);
    ligne("diviseur final", M::diviseurFaux, 19, 12, u"Le diviseur n'est pas correct. Recommence."_s, true);
    ligne("dividende", M::dividendeFaux, 19, 12, u"Le dividende n'est pas correct. Recommence."_s, true);
    ligne("avec aide", M::bienAvecAide, 19, 12,
          u"C'est bien. Essaye une nouvelle division sans utiliser la touche d'aide."_s, false);
    ligne("reponse donnee", M::voiciLaReponse, 19, 12,
          u"Voici la réponse. Tu peux essayer une nouvelle division sans utiliser la touche d'aide."_s, false);
    ligne("invitation", M::invitation, 19, 12, u"Clique sur Nouvelle division pour lancer un nouvel exercice."_s,
          false);
    ligne("accueil", M::accueil, 19, 12,
          u"Bonjour ! Pour t'entraîner à faire des divisions euclidiennes, choisis un niveau de difficulté."_s, false);
}

void TestMessages::dire()
{
    QFETCH(Message, code);
    QFETCH(quint32, partiel);
    QFETCH(quint32, diviseur);
    QFETCH(QString, texte);
    QFETCH(QString, affiche);
    QFETCH(bool, erreur);
    QFETCH(bool, vide);

    // The words, from the message and the numbers alone.
    QCOMPARE(Bulle::texte(code, partiel, diviseur), texte);
    const Description d = Description::de(code);
    QCOMPARE(d.compteErreur, erreur);
    QCOMPARE(d.genre == Description::Genre::erreur, erreur);
    QCOMPARE(d.videReponse(), vide);

    // Said by the tutor on the window, with what goes with it. Counting an error is the
    // wrong answer's doing, not the message's.
    Banc b;
    b.nouvelle(2, 1987, 12);
    b.trouverPartiel(Division(2, 1987, 12));
    b.w(u"reponse"_s)->show();
    b.taper(u"reponse"_s, u"42"_s);

    b.fm.tuteur().dire(code);

    QCOMPARE(b.bulle(), affiche);
    QCOMPARE(b.etat().erreurs, 0u);
    QCOMPARE(b.fm.tuteur().message(), code);
    QCOMPARE(b.texte(u"reponse"_s), vide ? QString() : u"42"_s);
    if (d.attend)
        QCOMPARE(b.fm.tuteur().attendu(), *d.attend);
    if (d.attend == Attendu::reponse)
        QTRY_VERIFY(b.w(u"reponse"_s)->hasFocus());
    // A digit to bring down: the digits are where the child acts, from the first that can be.
    if (d.attend == Attendu::abaissement)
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
