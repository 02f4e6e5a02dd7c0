// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tutor alone, with no widget at all: a board that records what is written
// on it, and the handlers called as the window calls them. Built against Qt Core
// only, this also holds the tutor to its side of the one-way design.
#include "messages/bulle.h"
#include "tutor/hasard.h"
#include "tutor/niveau.h"
#include "tutor/pause.h"
#include "tutor/plateau.h"
#include "tutor/saisie.h"
#include "tutor/tuteur.h"

#include <QTest>

#include <map>

using namespace Qt::StringLiterals;

namespace {

class PlateauNote : public Plateau
{
public:
    std::map<int, QString> cases;
    std::map<Element, QString> textes;
    std::map<Element, bool> montres;
    int arcColonne = 0, arcChiffres = 0;

    void montrer(Case, bool) override {}
    void ecrire(Case c, const QString &texte) override { cases[c.indice()] = texte; }
    void fond(Case, Couleur) override {}
    void encre(Case, Couleur) override {}
    void montrer(Element e, bool montre) override { montres[e] = montre; }
    void ecrire(Element e, const QString &texte) override { textes[e] = texte; }
    void fond(Element, Couleur) override {}
    void focus(Element) override {}
    void arc(int colonne, int chiffres) override
    {
        arcColonne = colonne;
        arcChiffres = chiffres;
    }
    void montrerEgalite(bool) override {}
    void montrerNiveaux(bool) override {}
    QString lire(Case c) const { return cases.count(c.indice()) ? cases.at(c.indice()) : QString(); }
};

class Tirage : public Hasard
{
public:
    quint32 suivants[2] = {0, 0};
    int rang = 0;
    quint32 random(quint32) override { return suivants[rang++ % 2]; }
};

class SansPause : public Pause
{
public:
    void attendre(std::chrono::milliseconds) override {}
};

} // namespace

class TestTuteur : public QObject
{
    Q_OBJECT
private slots:
    void divisionJuste_data();
    void divisionJuste();
};

void TestTuteur::divisionJuste_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<quint32>("diviseur");
    QTest::newRow("niveau 1, zero au quotient") << 1 << 721u << 7u;
    QTest::newRow("niveau 2") << 2 << 1987u << 12u;
    QTest::newRow("niveau 3, trois chiffres sous l'arc") << 3 << 10000u << 99u;
    QTest::newRow("niveau 3, restes a deux chiffres") << 3 << 98765u << 43u;
}

// Played right from the handlers: each answer computed here, the quotient and the
// last remainder read from the cells the tutor wrote, and the praise at the end.
void TestTuteur::divisionJuste()
{
    QFETCH(int, niveau);
    QFETCH(quint32, dividende);
    QFETCH(quint32, diviseur);
    PlateauNote plateau;
    Tirage tirage;
    SansPause pause;
    Tuteur tuteur(plateau, tirage, pause);
    const Niveau &n = Niveau::de(quint8(niveau));
    tirage.suivants[0] = dividende - n.dividendeMin;
    tirage.suivants[1] = diviseur - n.diviseurMin;
    (niveau == 1 ? tuteur.niv1Click() : niveau == 2 ? tuteur.niv2Click() : tuteur.niv3Click());
    tuteur.demarrerClick();

    const QString chiffres = QString::number(dividende);
    quint32 partiel = chiffres.left(1).toUInt();
    int pris = 1;
    while (partiel < diviseur) {
        tuteur.nonClick();
        partiel = partiel * 10 + chiffres.mid(pris++, 1).toUInt();
    }
    QCOMPARE(plateau.arcChiffres, pris);
    QCOMPARE(plateau.arcColonne, Case::nbColonnes + 1 - int(chiffres.size()));
    tuteur.ouiClick();
    const int tours = int(chiffres.size()) - pris + 1;
    QString quotient;
    for (int t = 0; t < tours; ++t) {
        const quint32 q = partiel / diviseur, r = partiel % diviseur;
        for (quint32 reponse : {q, q * diviseur, r}) {
            Saisie saisie;
            saisie.reponse = QString::number(reponse);
            tuteur.validClick(saisie);
        }
        quotient += QString::number(q);
        QCOMPARE(plateau.lire(Case::quotient(t + 1)), QString::number(q));
        if (t + 1 < tours) {
            const int colonne = Case::nbColonnes + 2 - tours + t;
            tuteur.Edit2Click(colonne);
            partiel = r * 10 + chiffres.mid(pris + t, 1).toUInt();
        }
    }
    QCOMPARE(tuteur.etat().etape, Etape::egalite);
    QCOMPARE(plateau.lire(Case::reste(tours, Case::nbColonnes)), QString::number(dividende % diviseur % 10));
    const QString D = QString::number(diviseur), R = QString::number(dividende % diviseur);
    tuteur.validClick({QString(), chiffres, D, quotient, R, R, D});
    QCOMPARE(plateau.textes[Element::bulle], u"Bravo. tu peux essayer une nouvelle division."_s);
    QCOMPARE(tuteur.etat().erreurs, 0u);
    QCOMPARE(plateau.textes[Element::scoreErreurs], Bulle::scoreErreurs(0));
    QCOMPARE(plateau.montres[Element::hilfe], false);
}

QTEST_GUILESS_MAIN(TestTuteur)
#include "tst_tuteur.moc"
