// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's record with no widget at all: the tutor played on a board without a window,
// the record listening, each wrong answer classed and worded, the helps counted, the file
// written, read back and set aside when damaged.
#include "tutor/carnet.h"
#include "tutor/hasard.h"
#include "tutor/pause.h"
#include "tutor/releve.h"
#include "tutor/saisie.h"
#include "tutor/synthese.h"
#include "tutor/tuteur.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Classe = ReponseFausse::Classe;
using Genre = ReponseFausse::Genre;

namespace {

// One object plays both roles and is handed to the tutor twice. The zero draw makes each run
// repeat the same choices, and the empty wait lets a whole lesson run without pauses.
class Moyens : public Hasard, public Pause
{
public:
    quint32 random(quint32) override { return 0; }
    void attendre(std::chrono::milliseconds) override {}
};

// A lesson: the tutor on a board without a window, the record listening.
struct Lecon
{
    // Members are built in the order they are declared. The tutor takes the board and the means in
    // its initialiser, so both must stay above it.
    Moyens moyens;
    Releve plateau;
    Tuteur tuteur{plateau, moyens, moyens};
    Carnet carnet;

    explicit Lecon(quint32 dividende, quint8 diviseur)
    {
        // The record is attached before the start, so that it hears the division from its
        // beginning. The division is given before the start too, because demarrerClick() is what
        // puts it on the board.
        tuteur.ecouter(carnet);
        tuteur.donner({Enonce{dividende, diviseur}});
        tuteur.niv1Click();
        tuteur.demarrerClick();
    }

    // The right answer of the step under way.
    void juste()
    {
        const Exercice &e = tuteur.etat();
        const QString D = QString::number(e.diviseur), R = QString::number(e.resteFinal());
        switch (e.etape) {
        // For 4063 : 10 the first partial dividend 4 is below 10, so the answer is "non"; then 40
        // gets "oui". A partial dividend equal to the divisor also counts as big enough.
        case Etape::partiel: e.diviseur > e.partiel ? tuteur.nonClick() : tuteur.ouiClick(); break;
        case Etape::quotient: taper(QString::number(e.quotientPartiel())); break;
        case Etape::produit: taper(QString::number(e.produit())); break;
        case Etape::reste: taper(QString::number(e.reste)); break;
        case Etape::abaissement: tuteur.Edit2Click(e.colonneEnCours()); break;
        case Etape::egalite:
            // The first field is the answer to an ordinary step and stays empty here. The other
            // six make up both statements: 4063 = 10 × 406 + 3, then 3 < 10. That is why the
            // remainder and the divisor each appear twice.
            tuteur.validClick({{}, QString::number(e.dividende), D, QString::number(e.quotient()), R, R, D});
            break;
        default: QFAIL("no step to answer");
        }
    }
    void taper(const QString &texte) { tuteur.validClick({texte, {}, {}, {}, {}, {}, {}}); }
    void jusqua(Etape etape, int rang)
    {
        // Only right answers are given on the way, so no fault is added before the step under
        // test. The bound of 40 ends the walk if the step never comes, and the comparison below
        // then reports it.
        for (int n = 0; n < 40 && !(tuteur.etat().etape == etape && tuteur.etat().rangQuotient() == rang); ++n)
            juste();
        QCOMPARE(tuteur.etat().etape, etape);
    }
    // "oui", "non", "c4" (the dividend's column 4 clicked), "=dd,dv,qt,rs,rs2,dv2", or an answer typed.
    void geste(const QString &g)
    {
        // The first character chooses the gesture, so anything not recognised, such as "4a", is
        // typed as it stands. This is how a badly written answer reaches the tutor.
        if (g == u"oui"_s)
            tuteur.ouiClick();
        else if (g == u"non"_s)
            tuteur.nonClick();
        else if (g.startsWith(u'c'))
            tuteur.Edit2Click(g.mid(1).toInt());
        else if (g.startsWith(u'=')) {
            // All six members must be present, since they are read by position:
            // "=4063,10,46,3,3,10" gives dividend 4063, factors 10 and 46, remainder 3, then 3 <
            // 10.
            const QStringList b = g.mid(1).split(u',');
            tuteur.validClick({{}, b[0], b[1], b[2], b[3], b[4], b[5]});
        } else
            taper(g);
    }
    void finir()
    {
        // Whatever was answered wrongly before, the rest is answered right, so a finished division
        // holds just the faults made on purpose.
        while (tuteur.etat().etape != Etape::finie)
            juste();
    }
};

} // namespace

class TestBilan : public QObject
{
    Q_OBJECT

private slots:
    void classes_data();
    void classes();
    void aides();
    void laissee();
    void fichier();
    void abime_data();
    void abime();
    void synthese();
};

void TestBilan::classes_data()
{
    // The columns must follow the order in which ligne() streams its values below. Enums travel as
    // int and are cast back in classes().
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<int>("diviseur");
    QTest::addColumn<int>("etape");
    QTest::addColumn<int>("rang");
    QTest::addColumn<QString>("gestes");
    QTest::addColumn<int>("classe");
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("texte");

    const auto ligne = [](const char *nom, quint32 dd, int dv, Etape e, int rang, const char *gestes, Classe c,
                          Genre g, const char *texte) {
        QTest::newRow(nom) << dd << dv << int(e) << rang << QString::fromUtf8(gestes) << int(c) << int(g)
                           << QString::fromUtf8(texte);
    };
    using E = Etape;
    ligne("dit assez grand", 4063, 10, E::partiel, 0, "oui", Classe::ditAssezGrand, Genre::partiel,
          "4 dit assez grand pour 10, il ne l'est pas");
    // Two gestes: the first "non" is right, since 4 is below 10; only the second, about 40, is a
    // fault.
    ligne("dit trop petit", 4063, 10, E::partiel, 0, "non;non", Classe::ditPasAssezGrand, Genre::partiel,
          "40 dit trop petit pour 10, il est assez grand");
    ligne("quotient trop grand", 4063, 10, E::quotient, 1, "5", Classe::quotientTropGrand, Genre::quotient,
          "dans 40, 10 fois : 5 au lieu de 4, trop grand");
    ligne("quotient trop petit", 4063, 10, E::quotient, 1, "3", Classe::quotientTropPetit, Genre::quotient,
          "dans 40, 10 fois : 3 au lieu de 4, trop petit");
    // After 40 − 40 = 0 the 6 is brought down, and 10 does not go into 6. The digit is 0, so the 1
    // is classed as a forgotten zero and not as a quotient too large.
    ligne("zéro oublié", 4063, 10, E::quotient, 2, "1", Classe::zeroOublie, Genre::quotient,
          "zéro oublié : 1 au lieu de 0, car 10 ne va pas dans 6");
    ligne("mal écrite", 4063, 10, E::quotient, 1, "4a", Classe::malEcrite, Genre::quotient,
          "«\u00a04a\u00a0» au lieu de 4");
    ligne("table", 600, 8, E::produit, 1, "54", Classe::table, Genre::produit, "7 × 8 : 54 au lieu de 56");
    ligne("soustraction", 600, 8, E::reste, 1, "5", Classe::soustraction, Genre::reste,
          "60 − 56 : 5 au lieu de 4");
    // Columns of the dividend start at 2: the digits 4, 0, 6, 3 stand in columns 2 to 5. At rank 2
    // the right click is column 4, so column 3 is the 0 already used and column 5 skips the 6.
    ligne("déjà abaissé", 4063, 10, E::abaissement, 2, "c3", Classe::dejaAbaisse, Genre::abaissement,
          "abaissé le 0, déjà utilisé, au lieu du 6");
    ligne("sauté", 4063, 10, E::abaissement, 2, "c5", Classe::sauteAbaisse, Genre::abaissement,
          "abaissé le 3 en sautant un chiffre, au lieu du 6");
    ligne("égalité, dividende", 4063, 10, E::egalite, 3, "=4603,10,406,3,3,10", Classe::egaliteDividende,
          Genre::egalite, "égalité, dividende : 4603 au lieu de 4063");
    // Neither 46 nor 460 is one of the expected factors, so the fault is put on the product as a
    // whole. In the next two rows one factor is right, and the fault goes to the other.
    ligne("égalité, produit", 4063, 10, E::egalite, 3, "=4063,46,460,3,3,10", Classe::egaliteProduit,
          Genre::egalite, "égalité, diviseur × quotient : 46 × 460 au lieu de 10 × 406");
    ligne("égalité, quotient", 4063, 10, E::egalite, 3, "=4063,10,46,3,3,10", Classe::egaliteQuotient,
          Genre::egalite, "égalité, quotient : 10 × 46 au lieu de 10 × 406");
    // The factors may be written in either order: 406 is recognised as the quotient although it
    // comes first, which leaves 11 as the wrong divisor.
    ligne("égalité, diviseur", 4063, 10, E::egalite, 3, "=4063,406,11,3,3,10", Classe::egaliteDiviseur,
          Genre::egalite, "égalité, diviseur : 406 × 11 au lieu de 406 × 10");
    ligne("égalité, reste", 4063, 10, E::egalite, 3, "=4063,406,10,4,3,10", Classe::egaliteReste, Genre::egalite,
          "égalité, reste : 4 au lieu de 3");
    // The first remainder, 3, is right and the second, 13, is wrong, so the fault belongs to the
    // inequality and not to the equality.
    ligne("inégalité, reste", 4063, 10, E::egalite, 3, "=4063,10,406,3,13,10", Classe::inegaliteReste,
          Genre::inegalite, "inégalité : 13 < 10 au lieu de 3 < 10");
    ligne("inégalité, diviseur", 4063, 10, E::egalite, 3, "=4063,10,406,3,3,1", Classe::inegaliteDiviseur,
          Genre::inegalite, "inégalité : 3 < 1 au lieu de 3 < 10");
}

// Each wrong answer is kept with its class, its kind of step and its words, and survives the file.
void TestBilan::classes()
{
    QFETCH(quint32, dividende);
    QFETCH(int, diviseur);
    QFETCH(int, etape);
    QFETCH(int, rang);
    QFETCH(QString, gestes);
    QFETCH(int, classe);
    QFETCH(int, genre);
    QFETCH(QString, texte);

    Lecon l(dividende, quint8(diviseur));
    // A lesson opens on the partial dividend, so those rows have nothing to walk through and their
    // rank goes unused.
    if (etape != int(Etape::partiel))
        l.jusqua(Etape(etape), rang);
    for (const QString &g : gestes.split(u';'))
        l.geste(g);
    l.finir();

    QCOMPARE(l.carnet.parties().size(), std::size_t(1));
    const Partie &p = l.carnet.parties().front();
    QCOMPARE(p.fautes.size(), std::size_t(1));
    QCOMPARE(int(p.fautes[0].classe), classe);
    QCOMPARE(int(p.fautes[0].genre()), genre);
    QCOMPARE(p.fautes[0].texte(), texte);
    // The count for the kind and the total are both 1, so the fault is not counted under a second
    // kind as well.
    QCOMPARE(p.erreurs(Genre(genre)), 1);
    QCOMPARE(p.totalErreurs(), 1);

    // Drawn again finished: the equality as the child wrote it at last.
    QCOMPARE(p.releve().texte(Element::dd), QString::number(dividende));
    QVERIFY(!p.releve().rouge(Element::dd));
    // The result must be checked before it is used, as it may hold no division. The sentence and
    // the path are then compared after the trip through JSON.
    const std::optional<Partie> relue = Partie::deJson(p.versJson());
    QVERIFY(relue);
    QCOMPARE(relue->fautes.at(0).texte(), texte);
    QCOMPARE(relue->parcours, p.parcours);
}

// A help at every kind of step: counted by kind, and its answers red where the division is drawn again.
void TestBilan::aides()
{
    Lecon l(4063, 10);
    l.jusqua(Etape::quotient, 1);
    l.tuteur.hilfeClick(); // 4
    l.tuteur.hilfeClick(); // 40
    l.juste();
    l.tuteur.hilfeClick(); // the 6 brought down
    l.juste();
    l.juste();
    l.tuteur.hilfeClick(); // the remainder 6
    l.juste();
    l.jusqua(Etape::egalite, 3);
    l.tuteur.hilfeClick();
    QCOMPARE(l.tuteur.etat().etape, Etape::finie);

    const Partie &p = l.carnet.parties().at(0);
    QCOMPARE(p.sortie, Observateur::Sortie::terminee);
    QCOMPARE(p.totalErreurs(), 0);
    // The opening steps were answered by the child, hence 0 for the partial dividend. The two
    // remaining quotient digits were also the child's, so a single help counts there.
    for (const auto &[g, n] : {std::pair{Genre::partiel, 0}, {Genre::quotient, 1}, {Genre::produit, 1},
                               {Genre::reste, 1}, {Genre::abaissement, 1}, {Genre::egalite, 1}})
        QCOMPARE(p.aidesDe(g), n);
    // The five helps are the five "a" of the path checked next, where "j" marks a step the child
    // answered. The two answers about 4 and 40 share one letter, the arc.
    QCOMPARE(p.totalAides(), 5);
    // The arc, then q p r a for the first two digits, q p r for the last, the equality.
    QCOMPARE(p.parcours, u"jaajajjajjjja"_s);

    // Drawn again: what the help wrote is red, the rest black, the equality written.
    const Releve r = p.releve();
    QCOMPARE(r.texte(Case::quotient(1)), u"4"_s);
    QVERIFY(r.rouge(Case::quotient(1)));
    // A Case is named by rank and column. Product (1, 3) is the 0 of the helped 40. Remainder (1,
    // 3) is the child's own 0, and (1, 4) beside it is the 6 the help brought down, so one line
    // carries both colours.
    QVERIFY(r.rouge(Case::produit(1, 3)));
    QVERIFY(!r.rouge(Case::reste(1, 3)));
    QVERIFY(r.rouge(Case::reste(1, 4)));
    QVERIFY(!r.rouge(Case::quotient(2)));
    QCOMPARE(r.texte(Case::quotient(3)), u"6"_s);
    QCOMPARE(r.texte(Element::dd), u"4063"_s);
    QVERIFY(r.rouge(Element::dd));
    // The board rebuilt from the record must show the same text in each cell as the board that was
    // played on. Colours are not compared here.
    for (const Case c : Case::toutes())
        QCOMPARE(r.texte(c), l.plateau.texte(c));
}

// Left midway: kept with how it was left, and drawn as far as the child went.
void TestBilan::laissee()
{
    Lecon l(4063, 10);
    l.jusqua(Etape::reste, 2);
    l.geste(u"7"_s);
    l.tuteur.laisser(Observateur::Sortie::fermee);
    // Leaving the same division a second time must add nothing, hence a single entry below.
    l.tuteur.laisser(Observateur::Sortie::fermee);
    QCOMPARE(l.carnet.parties().size(), std::size_t(1));
    const Partie &p = l.carnet.parties().front();
    QCOMPARE(p.sortie, Observateur::Sortie::fermee);
    QCOMPARE(p.nomSortie(), u"laissée en fermant la fenêtre"_s);
    const Releve r = p.releve();
    QCOMPARE(r.texte(Case::quotient(2)), u"0"_s);
    QVERIFY(r.texte(Case::quotient(3)).isEmpty());
    QCOMPARE(r.lignes(), 2);
    for (const Case c : Case::toutes())
        QCOMPARE(r.texte(c), l.plateau.texte(c));

    // "Nouvelle division" leaves the one under way too.
    l.tuteur.demarrerClick();
    // The division above was already left, so the first click only starts another; this second
    // click is what leaves it as "nouvelle".
    l.tuteur.demarrerClick();
    QCOMPARE(l.carnet.parties().back().sortie, Observateur::Sortie::nouvelle);
}

// Written after each division, read back whole by another record; erased on demand.
void TestBilan::fichier()
{
    QTemporaryDir dossier;
    // The temporary folder has no "sous" subfolder, so the record has to create it before it can
    // write.
    const QString chemin = dossier.filePath(u"sous/bilan.json"_s);
    {
        Lecon l(600, 8);
        // The path is given while the division is already under way, and that division must still
        // reach the file when it ends.
        l.carnet.garderDans(chemin);
        l.geste(u"oui"_s);
        l.finir();
        // Checked while the lesson is still alive: the file is written when the division ends, not
        // when the record is destroyed.
        QVERIFY(QFile::exists(chemin));
        l.tuteur.demarrerClick();
        l.juste();
        l.tuteur.laisser(Observateur::Sortie::quitter);
        QVERIFY(l.carnet.probleme().isEmpty());
    }
    // The first record is gone by now, so whatever this one holds came from the file.
    Carnet relu;
    relu.garderDans(chemin);
    QVERIFY(relu.miseDeCote().isEmpty());
    QCOMPARE(relu.parties().size(), std::size_t(2));
    QCOMPARE(relu.parties()[0].fautes.at(0).classe, Classe::ditAssezGrand);
    QCOMPARE(relu.parties()[1].sortie, Observateur::Sortie::quitter);
    QCOMPARE(relu.du(QDate::currentDate()).size(), std::size_t(2));
    QVERIFY(relu.du(QDate::currentDate().addDays(-1)).empty());
    QVERIFY(relu.effacer());
    QVERIFY(!QFile::exists(chemin));
    QVERIFY(relu.parties().empty());
}

void TestBilan::abime_data()
{
    QTest::addColumn<QByteArray>("contenu");
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end.
    QTest::newRow("garbage") << QByteArray("\x00\xff garbage {", 12);
    QTest::newRow("not a record") << QByteArray("[1, 2, 3]");
    // Well-formed JSON, but with a version other than the 1 used in the rows below.
    QTest::newRow("other version") << QByteArray(R"({"version": 9, "divisions": []})");
    QTest::newRow("division the board cannot hold")
        << QByteArray(R"({"version":1,"divisions":[{"debut":"2027-01-04T08:00:00.000+01:00","dureeMs":1,)"
                      R"("dividende":5,"diviseur":1,"niveau":1,"donnee":false,"sortie":"terminee","parcours":"j",)"
                      R"("fautes":[],"aides":[0,0,0,0,0,0,0]}]})");
    // The numbers are plausible here and only the class name is unknown. One entry that cannot be
    // read is enough for the whole file to be set aside.
    QTest::newRow("unknown class")
        << QByteArray(R"({"version":1,"divisions":[{"debut":"2027-01-04T08:00:00.000+01:00","dureeMs":1,)"
                      R"("dividende":50,"diviseur":7,"niveau":1,"donnee":false,"sortie":"terminee","parcours":"j",)"
                      R"("fautes":[{"classe":"x","rang":1,"partiel":5,"diviseur":7,"attendu":"","donne":""}],)"
                      R"("aides":[0,0,0,0,0,0,0]}]})");
}

// A record that cannot be read is set aside, never lost, and a fresh one starts.
void TestBilan::abime()
{
    QFETCH(QByteArray, contenu);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"bilan.json"_s);
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    f.close();

    Lecon l(600, 8);
    l.carnet.garderDans(chemin);
    QVERIFY(l.carnet.parties().empty());
    QVERIFY2(l.carnet.miseDeCote().contains(u"mis de côté"_s), qPrintable(l.carnet.miseDeCote()));
    const QStringList ailleurs = QDir(dossier.path()).entryList({u"bilan.json.abime-*"_s});
    QCOMPARE(ailleurs.size(), 1);
    QFile gardee(dossier.filePath(ailleurs.front()));
    QVERIFY(gardee.open(QIODevice::ReadOnly));
    // The set-aside copy keeps the bytes exactly, and the original name is free until the next
    // division is written.
    QCOMPARE(gardee.readAll(), contenu);
    QVERIFY(!QFile::exists(chemin));

    l.finir();
    Carnet relu;
    relu.garderDans(chemin);
    QVERIFY(relu.miseDeCote().isEmpty());
    QCOMPARE(relu.parties().size(), std::size_t(1));
}

// The most frequent class in plain words, the totals, and the spreadsheet's rows.
void TestBilan::synthese()
{
    Lecon l(4063, 10);
    l.jusqua(Etape::quotient, 2);
    l.geste(u"1"_s);
    l.geste(u"2"_s);
    l.finir();
    // The same division is given again so that rank 2 again expects a 0. The 3 typed there joins
    // the earlier 1 and 2, making three forgotten zeros.
    l.tuteur.donner({Enonce{4063, 10}});
    l.tuteur.demarrerClick();
    l.jusqua(Etape::quotient, 2);
    l.geste(u"3"_s);
    l.tuteur.hilfeClick();
    l.tuteur.laisser(Observateur::Sortie::fermee);
    const std::vector<Partie> &p = l.carnet.parties();
    QCOMPARE(Synthese::souvent(p), u"Souvent : le zéro oublié au quotient, 3 fois"_s);
    QCOMPARE(Synthese::totaux(p), u"Divisions : 2 (terminées : 1) ; erreurs : 3 ; aides : 1"_s);
    QVERIFY(Synthese::souvent({}).isEmpty());

    const QByteArray octets = Synthese::csv(p);
    QVERIFY(octets.startsWith("\xEF\xBB\xBF"));
    // The three bytes of the UTF-8 mark are skipped, or they would stand in front of the first
    // heading.
    const QString csv = QString::fromUtf8(octets.mid(3));
    const QStringList lignes = csv.split(u"\r\n"_s, Qt::SkipEmptyParts);
    QCOMPARE(lignes.size(), 3);
    QVERIFY(lignes[0].startsWith(u"début,durée (secondes),dividende"_s));
    // After the outcome come pairs of errors and helps for each kind: 0,0 for the partial
    // dividend, then 2,0 for the quotient, from the wrong 1 and 2.
    QVERIFY(lignes[1].contains(u",4063,10,1,donnée,terminée,0,0,2,0,"_s));
    // The row ends with the totals, 1 error and 1 help, then the faults in words. That field is
    // quoted because its sentence contains a comma.
    QVERIFY2(lignes[2].endsWith(
        u",1,1,\"chiffre du quotient : zéro oublié : 3 au lieu de 0, car 10 ne va pas dans 6\""_s), qPrintable(lignes[2]));
}

// Runs without a GUI application, so the test needs no display and would not suit code that
// creates widgets.
QTEST_GUILESS_MAIN(TestBilan)
#include "tst_bilan.moc"
