// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole exercises played with the keyboard alone, as a child without a mouse
// plays them: Tab, Shift+Tab, the arrow keys, Space and the digits.
#include "banc.h"

#include "window/style.h"

namespace {

// The owl's words, written out here: a fault in the program's own wording shows.
QString assezGrand(quint32 partiel)
{
    return u"%1 est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)"_s.arg(partiel);
}
QString combienDeFois(quint32 partiel, quint32 diviseur)
{
    return u"Dans %1, combien de fois peut-on mettre %2 ?"_s.arg(partiel).arg(diviseur);
}
QString combienFont(quint32 chiffre, quint32 diviseur)
{
    return u"Combien font %1 fois %2 ?"_s.arg(chiffre).arg(diviseur);
}
QString queResteTIl(quint32 produit, quint32 partiel)
{
    return u"Que reste-t-il si l'on enlève %1 à %2 ?"_s.arg(produit).arg(partiel);
}
const QString essayeEncore = u"Non, essaye à nouveau. "_s;
const QString abaisser = u"Clique sur le chiffre à abaisser."_s;
const QString egalite =
    u"Complète l'égalité avec le dividende, le diviseur, le quotient et le reste, puis complète l'inégalité."_s;
const QString bienAvecAide = u"C'est bien. Essaye une nouvelle division sans utiliser la touche d'aide."_s;
const QString invitation = u"Clique sur Nouvelle division pour lancer un nouvel exercice."_s;

// Counts every mouse event the window gets: the keyboard must do it all.
class Souris : public QObject
{
public:
    int vus = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            ++vus;
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

class TestClavier : public QObject
{
    Q_OBJECT

private slots:
    void exercice_data();
    void exercice();
    void marque_data();
    void marque();

private:
    // A key pressed where the focus is, as the keyboard sends it.
    void touche(Banc &b, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(b.fm.windowHandle(), k, m);
    }
    void ecrire(Banc &b, const QString &texte)
    {
        for (QChar c : texte)
            QTest::keyClick(b.fm.windowHandle(), char(c.unicode()));
    }
    QString focus() const
    {
        const QWidget *f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
};

void TestClavier::exercice_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<quint32>("diviseur");
    QTest::addColumn<QString>("erreur"); // the wrong one of oui / non pressed on the first digit
    QTest::newRow("niveau 1, non est faux") << 1 << 95u << 4u
                                            << u"Erreur ! 9 est plus grand que 4. Clique sur «\u00a0oui\u00a0»."_s;
    QTest::newRow("niveau 1, trois chiffres") << 1 << 721u << 7u << u"Erreur ! 7 est égal à 7. Clique sur «\u00a0oui\u00a0»."_s;
    QTest::newRow("niveau 2, oui est faux") << 2 << 1987u << 12u
                                            << u"Erreur ! 1 est plus petit que 12. Clique sur «\u00a0non\u00a0»."_s;
    QTest::newRow("niveau 3, cinq chiffres") << 3 << 98765u << 43u
                                             << u"Erreur ! 9 est plus petit que 43. Clique sur «\u00a0non\u00a0»."_s;
}

// Chosen, started, answered (wrong once at each kind of step), helped once, finished:
// after each key that acts, the bubble, the board and the focus are where they belong.
void TestClavier::exercice()
{
    QFETCH(int, niveau);
    QFETCH(quint32, dividende);
    QFETCH(quint32, diviseur);
    QFETCH(QString, erreur);
    const Division d(niveau, dividende, diviseur);
    Banc b;
    Souris souris;
    qApp->installEventFilter(&souris);
    const QString niv = u"niv"_s + QString::number(niveau);

    // The levels: Tab from "Quitter" enters them on the first; the arrows move and choose.
    QTRY_COMPARE(focus(), u"Button1"_s);
    touche(b, Qt::Key_Tab);
    QCOMPARE(focus(), u"niv1"_s);
    if (niveau == 1)
        touche(b, Qt::Key_Space);
    for (int n = 1; n < niveau; ++n)
        touche(b, Qt::Key_Down);
    QCOMPARE(focus(), niv);
    QVERIFY(b.w<QRadioButton>(niv)->isChecked());
    QCOMPARE(b.etat().niveau, quint8(niveau));
    QCOMPARE(b.bulle(), invitation);

    // "Nouvelle division" stands just before the levels.
    touche(b, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focus(), u"demarrer"_s);
    b.hasard.imposer(quint8(niveau), dividende, diviseur);
    touche(b, Qt::Key_Space);
    const QString chiffres = QString::number(dividende);
    const int debut = Case::nbColonnes + 1 - int(chiffres.size());
    QCOMPARE(b.texte(nomDividende(debut)), chiffres.left(1));
    quint32 partiel = chiffres.left(1).toUInt();
    QCOMPARE(b.bulle(), assezGrand(partiel));
    // The pair, not the right one: always oui first.
    QCOMPARE(focus(), u"oui"_s);

    // The wrong one first.
    if (partiel < diviseur) {
        touche(b, Qt::Key_Space);
        QCOMPARE(b.bulle(), erreur);
        QVERIFY(!b.montre(u"oui"_s));
        QCOMPARE(focus(), u"non"_s);
    } else {
        touche(b, Qt::Key_Right);
        QCOMPARE(focus(), u"non"_s);
        touche(b, Qt::Key_Space);
        QCOMPARE(b.bulle(), erreur);
        QVERIFY(!b.montre(u"non"_s));
        QCOMPARE(focus(), u"oui"_s);
    }
    QCOMPARE(b.etat().erreurs, 1u);
    for (int pris = 1; pris < d.chiffresSousArc; ++pris) {
        QCOMPARE(focus(), u"non"_s);
        touche(b, Qt::Key_Return);
        partiel = partiel * 10 + chiffres.mid(pris, 1).toUInt();
        QCOMPARE(b.bulle(), assezGrand(partiel));
        QVERIFY(b.montre(u"oui"_s) && b.montre(u"non"_s));
    }
    if (focus() == u"non"_s)
        touche(b, Qt::Key_Left);
    QCOMPARE(focus(), u"oui"_s);
    touche(b, Qt::Key_Space);
    QCOMPARE(b.bulle(), combienDeFois(partiel, diviseur));
    QCOMPARE(int(b.pause.durees.size()), d.chiffresQuotient());
    QCOMPARE(focus(), u"reponse"_s);

    const auto valider = [&](const QString &texte) {
        ecrire(b, texte);
        QCOMPARE(b.texte(u"reponse"_s), texte);
        touche(b, Qt::Key_Tab);
        QCOMPARE(focus(), u"valid"_s);
        touche(b, Qt::Key_Space);
    };
    quint32 erreurs = 1;
    for (std::size_t j = 0; j < d.tours.size(); ++j) {
        const auto &t = d.tours[j];
        if (j == 0) {
            // Enter in the answer box validates nothing.
            ecrire(b, QString::number(t.chiffre));
            touche(b, Qt::Key_Return);
            QCOMPARE(b.bulle(), combienDeFois(t.partiel, diviseur));
            QCOMPARE(focus(), u"reponse"_s);
            touche(b, Qt::Key_Backspace);
            valider(QString::number((t.chiffre + 1) % 10));
            ++erreurs;
            QCOMPARE(b.bulle(), essayeEncore + combienDeFois(t.partiel, diviseur));
            QCOMPARE(focus(), u"reponse"_s);
            QCOMPARE(b.texte(u"reponse"_s), QString());
        }
        valider(QString::number(t.chiffre));
        QCOMPARE(b.texte(nomQuotient(int(j) + 1)), QString::number(t.chiffre));
        QCOMPARE(b.bulle(), combienFont(t.chiffre, diviseur));
        QCOMPARE(focus(), u"reponse"_s);
        if (j == 0) {
            // The help, past "valider", the owl's voice and "Quitter".
            for (const char *arret : {"valid", "voix", "Button1", "hilfe"}) {
                touche(b, Qt::Key_Tab);
                QCOMPARE(focus(), QString::fromLatin1(arret));
            }
            touche(b, Qt::Key_Space);
            QCOMPARE(b.etat().aides, 1u);
            QCOMPARE(controle::encre(b.w(nomProduit(1, t.colonne))), Couleur::clRed);
        } else {
            valider(QString::number(t.produit));
        }
        QCOMPARE(b.texte(nomProduit(int(j) + 1, t.colonne)), QString::number(t.produit % 10));
        QCOMPARE(b.bulle(), queResteTIl(t.produit, t.partiel));
        QCOMPARE(focus(), u"reponse"_s);
        valider(QString::number(t.reste));
        QCOMPARE(b.texte(nomReste(int(j) + 1, t.colonne)), QString::number(t.reste % 10));
        if (j + 1 == d.tours.size())
            break;

        // The digits, not the right one: the first that could be brought down.
        QCOMPARE(b.bulle(), abaisser);
        const int entree = std::max(2, debut);
        QCOMPARE(focus(), nomDividende(entree));
        QVERIFY(entree < t.colonne + 1);
        if (j == 0) {
            touche(b, Qt::Key_Space);
            ++erreurs;
            QCOMPARE(b.bulle(), essayeEncore + abaisser);
            QCOMPARE(b.texte(nomReste(1, t.colonne + 1)), QString());
            QCOMPARE(focus(), nomDividende(entree));
        }
        for (int c = entree; c < t.colonne + 1; ++c)
            touche(b, Qt::Key_Right);
        QCOMPARE(focus(), nomDividende(t.colonne + 1));
        touche(b, Qt::Key_Space);
        QCOMPARE(b.texte(nomReste(int(j) + 1, t.colonne + 1)), chiffres.mid(t.colonne - debut + 1, 1));
        QCOMPARE(b.bulle(), combienDeFois(d.tours[j + 1].partiel, diviseur));
        QCOMPARE(focus(), u"reponse"_s);
    }
    QCOMPARE(b.etat().erreurs, erreurs);

    // The equality, box after box, then "valider".
    QCOMPARE(b.bulle(), egalite);
    const std::pair<const char *, quint32> boites[] = {{"dd", dividende}, {"dv", diviseur},
                                                       {"qt", d.quotient()}, {"rs", d.reste()},
                                                       {"rs2", d.reste()}, {"dv2", diviseur}};
    for (const auto &[nom, valeur] : boites) {
        QCOMPARE(focus(), QString::fromLatin1(nom));
        ecrire(b, QString::number(valeur));
        touche(b, Qt::Key_Tab);
    }
    QCOMPARE(focus(), u"valid"_s);
    touche(b, Qt::Key_Space);
    QCOMPARE(b.bulle(), bienAvecAide);
    QCOMPARE(b.texte(u"Label19"_s), u"Tu t'es trompé %1 fois"_s.arg(erreurs));
    QCOMPARE(b.lirePlateau(), d.grille);
    // Back on the level chosen, ready for another.
    QCOMPARE(focus(), niv);
    QVERIFY(!b.fm.isHidden());
    QCOMPARE(souris.vus, 0);
}

void TestClavier::marque_data()
{
    QTest::addColumn<bool>("chiffre");
    QTest::newRow("oui") << false;
    QTest::newRow("chiffre du dividende") << true;
}

// The focus shows as a ring of its own colour around the control, and only there.
void TestClavier::marque()
{
    QFETCH(bool, chiffre);
    Banc b;
    const Division d(2, 1987, 12);
    b.nouvelle(2, 1987, 12);
    QString nom = u"oui"_s;
    if (chiffre) {
        b.trouverPartiel(d);
        for (const QString &r : {u"1"_s, u"12"_s, u"7"_s})
            b.repondre(r);
        nom = nomDividende(2);
    }
    QWidget *c = b.w(nom);
    QTRY_VERIFY(c->hasFocus());
    const auto anneau = [&] {
        const QImage ecran = b.fm.grab().toImage();
        const QRect r(c->mapTo(&b.fm, QPoint(0, 0)), c->size());
        // Just outside each side, half-way along it.
        const QPoint points[] = {{r.left() - 2, r.center().y()}, {r.right() + 2, r.center().y()},
                                 {r.center().x(), r.top() - 2}, {r.center().x(), r.bottom() + 2}};
        int vus = 0;
        for (const QPoint &p : points)
            vus += ecran.pixelColor(p).rgb() == QColor::fromRgb(Style::couleurFocus).rgb();
        return vus;
    };
    QTRY_COMPARE(anneau(), 4);
    // Elsewhere, the ring goes with the focus.
    b.w(u"Button1"_s)->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(anneau(), 0);
}

KORALUME_TEST_MAIN(TestClavier)
#include "tst_clavier.moc"
