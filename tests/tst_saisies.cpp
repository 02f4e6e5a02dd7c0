// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers typed otherwise than the plain decimal text expected, at every place an answer
// is typed. The box takes only digits and spaces; what it holds is read as a number, the
// spaces around it and between thousands left out. A wrong one costs one error and changes
// nothing on the board or in the step; an empty one is no answer and costs nothing; the right
// answer typed next goes through.
#include "banc.h"

class TestSaisies : public QObject
{
    Q_OBJECT

private slots:
    void refusees_data();
    void refusees();
};

namespace {

constexpr int longueurGeante = 10'000;

// What an answer can come to.
enum class Issue { juste, fausse, aucune };

// The right answer as the row writes it: inside `modele` at %1, in the digits of
// the script whose zero is `zero` (0 for plain digits), or, for "geant", padded
// with zeros in front to ten thousand characters, the same number to a converter;
// for "milliers", its thousands apart by a narrow no-break space.
QString deformer(const QString &juste, const QString &modele, char32_t zero)
{
    QString chiffres;
    for (QChar c : juste) {
        const char32_t point = zero == 0 ? c.unicode() : zero + char32_t(c.digitValue());
        chiffres += QString::fromUcs4(&point, 1);
    }
    if (modele == u"geant"_s)
        return QString(longueurGeante - chiffres.size(), u'0') + chiffres;
    if (modele == u"milliers"_s) {
        for (qsizetype i = chiffres.size() - 3; i > 0; i -= 3)
            chiffres.insert(i, u'\u202f');
        return chiffres;
    }
    return QString(modele).replace(u"%1"_s, chiffres);
}

// Text this long arrives at once, as a paste or an input method delivers it.
void saisir(Banc &b, const QString &nom, const QString &texte)
{
    if (texte.size() <= 100) {
        b.taper(nom, texte);
        return;
    }
    auto *boite = b.w<QLineEdit>(nom);
    boite->clear();
    QInputMethodEvent saisie;
    saisie.setCommitString(texte);
    QApplication::sendEvent(boite, &saisie);
}

} // namespace

Q_DECLARE_METATYPE(Issue)

void TestSaisies::refusees_data()
{
    QTest::addColumn<QString>("modele");
    QTest::addColumn<uint>("zero");
    QTest::addColumn<QString>("boite"); // what the box holds of it, written as `modele`
    QTest::addColumn<Issue>("issue");
    const auto ligne = [](const char *nom, const QString &modele, uint zero, const QString &boite, Issue issue) {
        QTest::newRow(nom) << modele << zero << boite << issue;
    };
    const Issue J = Issue::juste, F = Issue::fausse, A = Issue::aucune;
    ligne("vide", QString(), 0, QString(), A);
    ligne("espaces seuls", u"   "_s, 0, u"   "_s, A);
    ligne("espaces autour", u" %1 "_s, 0, u" %1 "_s, J);
    ligne("espace devant", u" %1"_s, 0, u" %1"_s, J);
    ligne("espace derriere", u"%1 "_s, 0, u"%1 "_s, J);
    ligne("espace insecable derriere", u"%1\u00a0"_s, 0, u"%1\u00a0"_s, J);
    ligne("milliers", u"milliers"_s, 0, u"milliers"_s, J);
    ligne("espace dedans", u"%1 0"_s, 0, u"%1 0"_s, F);
    ligne("zero devant", u"0%1"_s, 0, u"0%1"_s, F);
    ligne("dix mille caracteres", u"geant"_s, 0, u"geant"_s, F);
    // What is not a digit does not go in.
    ligne("lettre", u"%1a"_s, 0, u"%1"_s, J);
    ligne("lettres seules", u"abc"_s, 0, QString(), A);
    ligne("plus", u"+%1"_s, 0, u"%1"_s, J);
    ligne("point", u"%1.0"_s, 0, u"%10"_s, F);
    ligne("virgule", u"%1,0"_s, 0, u"%10"_s, F);
    ligne("pleine chasse", u"%1"_s, 0xff10u, QString(), A);
    ligne("chiffres arabes", u"%1"_s, 0x0660u, QString(), A);
    ligne("chiffres persans", u"%1"_s, 0x06f0u, QString(), A);
    ligne("chiffres devanagari", u"%1"_s, 0x0966u, QString(), A);
    ligne("tabulation", u"%1\t"_s, 0, u"%1"_s, J);
    ligne("fin de ligne", u"%1\r\n"_s, 0, u"%1"_s, J);
    ligne("caractere nul", QString(QChar(0)).append(u"%1"_s), 0, u"%1"_s, J);
    ligne("effacement", u"%1\x7f"_s, 0, u"%1"_s, J);
    ligne("controle C1", u"\x85%1"_s, 0, u"%1"_s, J);
    ligne("marque de sens", u"\u200e%1"_s, 0, u"%1"_s, J);
    ligne("espace sans chasse", u"%1\u200b"_s, 0, u"%1"_s, J);
}

// 1987 divided by 12: the answers 1, 12 and 7 at the first digit, then the equality.
void TestSaisies::refusees()
{
    QFETCH(QString, modele);
    QFETCH(uint, zero);
    QFETCH(QString, boite);
    QFETCH(Issue, issue);
    const Division d(2, 1987, 12);
    Banc b;
    const QString justes[] = {u"1"_s, u"12"_s, u"7"_s};
    const quint32 erreurs = issue == Issue::fausse ? 1 : 0;

    // Quotient digit, product and remainder.
    for (int etape = 2; etape <= 4; ++etape) {
        b.nouvelle(2, 1987, 12);
        b.trouverPartiel(d);
        for (int i = 2; i < etape; ++i)
            b.repondre(justes[i - 2]);
        const QString ou = u"step %1"_s.arg(etape);
        const Grille avant = b.lirePlateauEntier();
        const QString question = b.bulle();
        saisir(b, u"reponse"_s, deformer(justes[etape - 2], modele, zero));
        QVERIFY2(b.texte(u"reponse"_s) == deformer(justes[etape - 2], boite, 0),
                 qPrintable(ou + u": the box holds "_s + b.texte(u"reponse"_s)));
        b.cliquer(u"valid"_s);
        QVERIFY2(b.etat().erreurs == erreurs, qPrintable(ou));
        if (issue == Issue::juste) {
            QVERIFY2(int(b.etat().etape) == etape + 1, qPrintable(ou));
        } else {
            QVERIFY2(int(b.etat().etape) == etape, qPrintable(ou));
            const QString bulle = issue == Issue::aucune ? question : u"Non, essaye à nouveau. "_s + question;
            QVERIFY2(b.bulle() == bulle, qPrintable(ou + u": "_s + b.bulle()));
            QVERIFY2(b.lirePlateauEntier() == avant, qPrintable(ou + u": the board changed"_s));
            QVERIFY2(b.texte(u"reponse"_s).isEmpty(), qPrintable(ou));
            b.repondre(justes[etape - 2]);
            QVERIFY2(int(b.etat().etape) == etape + 1 && b.etat().erreurs == erreurs, qPrintable(ou));
        }
        b.finirParAide(); // the help ends the exercise, bringing "Nouvelle division" back
    }

    // Each box of the equality in turn, the five others right.
    const QString noms[] = {u"dd"_s, u"dv"_s, u"qt"_s, u"rs"_s, u"rs2"_s, u"dv2"_s};
    const QString bons[] = {u"1987"_s, u"12"_s, u"165"_s, u"7"_s, u"7"_s, u"12"_s};
    const QString bravo = u"Bravo, tu peux essayer une nouvelle division."_s;
    for (int faux = 0; faux < 6; ++faux) {
        b.nouvelle(2, 1987, 12);
        b.trouverPartiel(d);
        b.jouerChiffres(d);
        const QString ou = u"equality box "_s + noms[faux];
        const Grille avant = b.lirePlateauEntier();
        const QString tenu = deformer(bons[faux], boite, 0);
        for (int i = 0; i < 6; ++i)
            saisir(b, noms[i], i == faux ? deformer(bons[faux], modele, zero) : bons[i]);
        QVERIFY2(b.texte(noms[faux]) == tenu, qPrintable(ou + u": the box holds "_s + b.texte(noms[faux])));
        b.cliquer(u"valid"_s);
        QVERIFY2(b.etat().erreurs == erreurs, qPrintable(ou));
        if (issue != Issue::juste) {
            QVERIFY2(b.etat().etape == Etape::egalite && b.montre(u"valid"_s), qPrintable(ou));
            QVERIFY2(b.lirePlateauEntier() == avant, qPrintable(ou + u": the board changed"_s));
            QVERIFY2(b.texte(noms[faux]) == tenu, qPrintable(ou + u": what was typed is gone"_s));
            QTRY_VERIFY2(b.w(noms[faux])->hasFocus(), qPrintable(ou + u": the focus is not in the box"_s));
            saisir(b, noms[faux], bons[faux]);
            b.cliquer(u"valid"_s);
        }
        QVERIFY2(b.bulle() == bravo, qPrintable(ou + u": "_s + b.bulle()));
        QVERIFY2(b.texte(u"Label19"_s) == u"Tu t'es trompé %n fois"_s.replace(u"%n"_s, QString::number(erreurs)),
                 qPrintable(ou));
    }
}

KORALUME_TEST_MAIN(TestSaisies)
#include "tst_saisies.moc"
