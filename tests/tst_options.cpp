// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program started with options, as from a terminal: what it prints, how it exits, and
// that with divisions it can hold it opens its window and runs on.

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class TestOptions : public QObject
{
    Q_OBJECT
private slots:
    void arguments_data();
    void arguments();
};

namespace {
// Runs on: the window is open and waiting for the child.
constexpr int enCours = -1;
// Refused at once, or the help and version; a program that opened its window would not stop.
constexpr int attenteFin = 10000;
// Long enough for a refusal to have come out, were there one.
constexpr int attenteRefus = 2000;
} // namespace

void TestOptions::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<QString>("erreur");
    const auto division = [](const QStringList &valeurs) {
        QStringList a;
        for (const QString &v : valeurs)
            a << u"--division"_s << v;
        return a;
    };

    QTest::newRow("aide") << QStringList{u"--help"_s} << 0 << u"--division <dividende/diviseur>"_s << QString();
    QTest::newRow("aide, --poser") << QStringList{u"-h"_s} << 0 << u"--poser"_s << QString();
    QTest::newRow("version") << QStringList{u"--version"_s} << 0 << u"koralume 1.0.0\n"_s << QString();

    QTest::newRow("sans option") << QStringList{} << enCours << QString() << QString();
    QTest::newRow("une division") << division({u"4063/10"_s}) << enCours << QString() << QString();
    QTest::newRow("une serie") << division({u"4063/10"_s, u"98765/43"_s, u"85/4"_s, u"10/2"_s, u"19999/2"_s})
                               << enCours << QString() << QString();
    // The desktop entry's action: the small window waits for the teacher.
    QTest::newRow("poser") << QStringList{u"--poser"_s} << enCours << QString() << QString();
    // The desktop entry's other action: the board in full screen.
    QTest::newRow("plein ecran") << QStringList{u"--fullscreen"_s, u"--division"_s, u"4063/10"_s} << enCours
                                 << QString() << QString();
    QTest::newRow("aide, --fullscreen") << QStringList{u"--help"_s} << 0 << u"--fullscreen"_s << QString();
    QTest::newRow("forme =") << QStringList{u"--division=99999/99"_s} << enCours << QString() << QString();

    const std::pair<QStringList, QString> refus[] = {
        {division({u"98765/4"_s}),
         u"koralume : --division 98765/4 : Le quotient de 98765 par 4 aurait 5 chiffres, et le tableau n'a de "
         "place que pour 4 : avec le diviseur 4, le dividende va jusqu'à 39999."_s},
        {division({u"4063/1"_s}), u"koralume : --division 4063/1 : Le diviseur 1 ne convient pas : il va de 2 à 99."_s},
        {division({u"4063/100"_s}), u"koralume : --division 4063/100 : Le diviseur 100 ne convient pas : il va de 2 à 99."_s},
        {division({u"4063/0"_s}), u"koralume : --division 4063/0 : On ne peut pas diviser par 0 : le diviseur va de 2 à 99."_s},
        {division({u"0/5"_s}), u"koralume : --division 0/5 : Le dividende ne peut pas être 0 : il va de 10 à 99999."_s},
        {division({u"9/3"_s}), u"koralume : --division 9/3 : Le dividende 9 n'a qu'un chiffre : il en faut au moins 2, de 10 à 99999."_s},
        {division({u"12/15"_s}), u"koralume : --division 12/15 : Le dividende 12 est plus petit que le diviseur 15 : il doit être au moins égal au diviseur."_s},
        {division({u"100000/7"_s}), u"koralume : --division 100000/7 : Le dividende 100000 a 6 chiffres, et le tableau n'a que 5 colonnes : il va jusqu'à 99999."_s},
        {QStringList{u"--division=-5/3"_s}, u"koralume : --division -5/3 : « -5 » est négatif : le dividende est un nombre entier positif."_s},
        {division({u"douze/3"_s}), u"koralume : --division douze/3 : « douze » n'est pas un nombre entier : écris le dividende avec des chiffres seulement."_s},
        {division({u"4063"_s}), u"koralume : --division 4063 : Il manque le diviseur : écris la division sous la forme dividende/diviseur, par exemple 4063/10."_s},
        {QStringList{u"--division"_s}, u"koralume : il manque la division après --division, par exemple --division 4063/10."_s},
        // One bad division in a series refuses the whole series.
        {division({u"4063/10"_s, u"20000/2"_s}), u"koralume : --division 20000/2 : Le quotient de 20000 par 2 aurait 5 chiffres"_s},
        {QStringList{u"--plein"_s}, u"koralume : option inconnue « --plein »."_s},
        {QStringList{u"4063/10"_s}, u"koralume : argument inattendu « 4063/10 » ; une division se donne avec --division"_s},
    };
    for (const auto &[arguments, message] : refus)
        QTest::newRow(qPrintable(arguments.join(u' '))) << arguments << 2 << QString() << message;
}

void TestOptions::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, statut);
    QFETCH(QString, sortie);
    QFETCH(QString, erreur);
    QProcess koralume;
    koralume.start(QStringLiteral(KORALUME_PROGRAMME), arguments);
    QVERIFY(koralume.waitForStarted());
    if (statut == enCours) {
        QVERIFY2(!koralume.waitForFinished(attenteRefus), koralume.readAllStandardError().constData());
        QVERIFY(!QString::fromUtf8(koralume.readAllStandardError()).contains(u"koralume :"_s));
        koralume.kill();
        koralume.waitForFinished();
        return;
    }
    QVERIFY(koralume.waitForFinished(attenteFin));
    QCOMPARE(koralume.exitStatus(), QProcess::NormalExit);
    QCOMPARE(koralume.exitCode(), statut);
    const QString out = QString::fromUtf8(koralume.readAllStandardOutput());
    const QString err = QString::fromUtf8(koralume.readAllStandardError());
    QVERIFY2(out.contains(sortie), qPrintable(out));
    if (erreur.isEmpty()) {
        QVERIFY2(!err.contains(u"koralume :"_s), qPrintable(err));
    } else {
        // The message, then where to look for the options.
        QVERIFY2(err.contains(erreur), qPrintable(err));
        QVERIFY2(err.endsWith(u"\nEssaie « koralume --help » pour voir les options.\n"_s), qPrintable(err));
        QVERIFY(out.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
