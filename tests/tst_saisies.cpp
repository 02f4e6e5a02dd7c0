// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers that are not the plain decimal text expected, at every place an answer
// is typed: each costs one error, changes nothing on the board or in the step,
// and the right answer typed next goes through.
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

// The right answer as the row writes it: inside `modele` at %1, in the digits of
// the script whose zero is `zero` (0 for plain digits), or, for "geant", padded
// with zeros in front to ten thousand characters, the same number to a converter.
QString deformer(const QString &juste, const QString &modele, char32_t zero)
{
    QString chiffres;
    for (QChar c : juste) {
        const char32_t point = zero == 0 ? c.unicode() : zero + char32_t(c.digitValue());
        chiffres += QString::fromUcs4(&point, 1);
    }
    if (modele == u"geant"_s)
        return QString(longueurGeante - chiffres.size(), u'0') + chiffres;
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

void TestSaisies::refusees_data()
{
    QTest::addColumn<QString>("modele");
    QTest::addColumn<uint>("zero");
    QTest::newRow("vide") << QString() << 0u;
    QTest::newRow("espaces autour") << u" %1 "_s << 0u;
    QTest::newRow("espace devant") << u" %1"_s << 0u;
    QTest::newRow("espace derriere") << u"%1 "_s << 0u;
    QTest::newRow("zero devant") << u"0%1"_s << 0u;
    QTest::newRow("plus") << u"+%1"_s << 0u;
    QTest::newRow("point") << u"%1.0"_s << 0u;
    QTest::newRow("virgule") << u"%1,0"_s << 0u;
    QTest::newRow("pleine chasse") << u"%1"_s << 0xff10u;
    QTest::newRow("chiffres arabes") << u"%1"_s << 0x0660u;
    QTest::newRow("chiffres persans") << u"%1"_s << 0x06f0u;
    QTest::newRow("chiffres devanagari") << u"%1"_s << 0x0966u;
    QTest::newRow("dix mille caracteres") << u"geant"_s << 0u;
    QTest::newRow("tabulation") << u"%1\t"_s << 0u;
    QTest::newRow("fin de ligne") << u"%1\r\n"_s << 0u;
    QTest::newRow("caractere nul") << QString(QChar(0)).append(u"%1"_s) << 0u;
    QTest::newRow("effacement") << u"%1\x7f"_s << 0u;
    QTest::newRow("controle C1") << u"\x85%1"_s << 0u;
    QTest::newRow("marque de sens") << u"\u200e%1"_s << 0u;
    QTest::newRow("espace sans chasse") << u"%1\u200b"_s << 0u;
}

// 1987 divided by 12: the answers 1, 12 and 7 at the first digit, then the equality.
void TestSaisies::refusees()
{
    QFETCH(QString, modele);
    QFETCH(uint, zero);
    const Division d(2, 1987, 12);
    Banc b;
    const QString justes[] = {u"1"_s, u"12"_s, u"7"_s};

    // Quotient digit, product and remainder.
    for (int etape = 2; etape <= 4; ++etape) {
        b.nouvelle(2, 1987, 12);
        b.trouverPartiel(d);
        for (int i = 2; i < etape; ++i)
            b.repondre(justes[i - 2]);
        const QString ou = u"step %1"_s.arg(etape);
        const Grille avant = b.lirePlateauEntier();
        const QString mauvais = deformer(justes[etape - 2], modele, zero);
        saisir(b, u"reponse"_s, mauvais);
        QVERIFY2(b.texte(u"reponse"_s) == mauvais, qPrintable(ou + u": the box did not take the text"_s));
        b.cliquer(u"valid"_s);
        QVERIFY2(b.etat().erreurs == 1, qPrintable(ou));
        QVERIFY2(int(b.etat().etape) == etape, qPrintable(ou));
        QVERIFY2(b.bulle().startsWith(u"Non, essaye à nouveau. "_s), qPrintable(ou + u": "_s + b.bulle()));
        QVERIFY2(b.lirePlateauEntier() == avant, qPrintable(ou + u": the board changed"_s));
        QVERIFY2(b.texte(u"reponse"_s).isEmpty(), qPrintable(ou));
        b.repondre(justes[etape - 2]);
        QVERIFY2(int(b.etat().etape) == etape + 1 && b.etat().erreurs == 1, qPrintable(ou));
        b.finirParAide(); // the help ends the exercise, bringing "Nouvelle division" back
    }

    // Each box of the equality in turn, the five others right.
    const QString noms[] = {u"dd"_s, u"dv"_s, u"qt"_s, u"rs"_s, u"rs2"_s, u"dv2"_s};
    const QString bons[] = {u"1987"_s, u"12"_s, u"165"_s, u"7"_s, u"7"_s, u"12"_s};
    for (int faux = 0; faux < 6; ++faux) {
        b.nouvelle(2, 1987, 12);
        b.trouverPartiel(d);
        b.jouerChiffres(d);
        const QString ou = u"equality box "_s + noms[faux];
        const Grille avant = b.lirePlateauEntier();
        const QString mauvais = deformer(bons[faux], modele, zero);
        for (int i = 0; i < 6; ++i)
            saisir(b, noms[i], i == faux ? mauvais : bons[i]);
        b.cliquer(u"valid"_s);
        QVERIFY2(b.etat().erreurs == 1, qPrintable(ou));
        QVERIFY2(b.etat().etape == Etape::egalite && b.montre(u"valid"_s), qPrintable(ou));
        QVERIFY2(b.lirePlateauEntier() == avant, qPrintable(ou + u": the board changed"_s));
        QVERIFY2(b.texte(noms[faux]) == mauvais, qPrintable(ou + u": what was typed is gone"_s));
        saisir(b, noms[faux], bons[faux]);
        b.cliquer(u"valid"_s);
        QVERIFY2(b.bulle() == u"Bravo, tu peux essayer une nouvelle division."_s, qPrintable(ou + u": "_s + b.bulle()));
        QVERIFY2(b.texte(u"Label19"_s) == u"Tu t'es trompé 1 fois"_s, qPrintable(ou));
    }
}

KORALUME_TEST_MAIN(TestSaisies)
#include "tst_saisies.moc"
