// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program started with options, as from a terminal: what it prints, how it exits,
// with a display or none, and that with divisions it can hold it opens its window and runs on.
// What the window then shows is seen in this process, the options read and the window opened
// by the very code the program's main() runs.

#include "joueur.h"

#include "window/demarrage.h"
#include "window/dialogueposer.h"
#include "window/lignedecommande.h"
#include "window/reglages.h"
#include "window/sourdine.h"

#include <QProcess>
#include <QTimer>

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
// What the teacher types in the asking window, and the division it poses.
const QString tapee = u"98765 / 43"_s, poseeParLeDialogue = u"98765/43"_s;

// What the window shows once open: the division posed ("4063/10"), or "niveaux" while the
// child is to choose a level, and " plein écran" after.
QString fenetre(Banc &b)
{
    Joueur enfant(b.fm);
    QString vu = enfant.dividende().isEmpty() ? u"niveaux"_s
                                              : enfant.dividende() + u'/' + QString::number(enfant.diviseur());
    if (b.fm.isFullScreen())
        vu += u" plein écran"_s;
    return vu;
}
} // namespace

void TestOptions::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("sansAffichage"); // neither DISPLAY nor QT_QPA_PLATFORM, as over SSH
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<QString>("erreur");
    QTest::addColumn<QString>("vu"); // what the window shows, when it runs on
    const auto division = [](const QStringList &valeurs) {
        QStringList a;
        for (const QString &v : valeurs)
            a << u"--division"_s << v;
        return a;
    };
    const auto ouvre = [](const char *nom, const QStringList &arguments, const QString &vu, bool sansAffichage = false) {
        QTest::newRow(nom) << arguments << sansAffichage << enCours << QString() << QString() << vu;
    };
    const auto affiche = [](const char *nom, const QStringList &arguments, const QString &sortie, bool sansAffichage = false) {
        QTest::newRow(nom) << arguments << sansAffichage << 0 << sortie << QString() << QString();
    };

    affiche("aide", {u"--help"_s}, u"--division <dividende/diviseur>"_s);
    affiche("aide, --poser", {u"-h"_s}, u"--poser"_s);
    affiche("aide, --fullscreen", {u"--help"_s}, u"--fullscreen"_s);
    affiche("aide sans affichage", {u"--help"_s}, u"4063:10 ou 4063÷10"_s, true);
    affiche("version", {u"--version"_s}, u"koralume 1.0.0\n"_s);
    affiche("version sans affichage", {u"-version"_s}, u"koralume 1.0.0\n"_s, true);

    ouvre("sans option", {}, u"niveaux"_s);
    ouvre("une division", division({u"4063/10"_s}), u"4063/10"_s);
    ouvre("une serie", division({u"4063/10"_s, u"98765/43"_s, u"85/4"_s, u"10/2"_s, u"19999/2"_s}), u"4063/10"_s);
    ouvre("ecrite a la francaise", division({u"4 063 : 10"_s}), u"4063/10"_s);
    // The desktop entry's action: the small window waits for the teacher.
    ouvre("poser", {u"--poser"_s}, poseeParLeDialogue);
    // The desktop entry's other action: the board in full screen.
    ouvre("plein ecran", {u"--fullscreen"_s, u"--division"_s, u"4063/10"_s}, u"4063/10 plein écran"_s);
    ouvre("forme =", {u"--division=99999/99"_s}, u"99999/99"_s);
    ouvre("un tiret", {u"-division"_s, u"4063/10"_s}, u"4063/10"_s);
    // Qt's own options still reach Qt.
    ouvre("options de Qt", {u"-platform"_s, u"offscreen"_s, u"-style"_s, u"fusion"_s, u"--division"_s, u"4063/10"_s},
          u"4063/10"_s, true);

    // Where no window can open, the program says so in its own words, with its own status.
    const QString sansEcran = u"koralume : impossible d'ouvrir la fenêtre, aucun affichage graphique ne répond."_s;
    const std::tuple<const char *, QStringList, bool> sansFenetre[] = {
        {"division sans affichage", division({u"4063/10"_s}), true},
        {"plateforme inconnue", {u"-platform"_s, u"nosuch"_s}, false},
        {"affichage absent", {u"-display"_s, u":999"_s}, true},
    };
    for (const auto &[nom, arguments, sansAffichage] : sansFenetre)
        QTest::newRow(nom) << arguments << sansAffichage << LigneDeCommande::statutSansEcran << QString() << sansEcran
                           << QString();

    const std::tuple<QStringList, QString, bool> refus[] = {
        {division({u"98765/4"_s}),
         u"koralume : --division 98765/4 : Le quotient de 98765 par 4 aurait 5 chiffres, et le tableau n'a de "
         "place que pour 4 : avec le diviseur 4, le dividende va jusqu'à 39999."_s, false},
        {division({u"4063/1"_s}), u"koralume : --division 4063/1 : Le diviseur 1 ne convient pas : il va de 2 à 99."_s, false},
        {division({u"4063/100"_s}), u"koralume : --division 4063/100 : Le diviseur 100 ne convient pas : il va de 2 à 99."_s, false},
        {division({u"4063/0"_s}), u"koralume : --division 4063/0 : On ne peut pas diviser par 0 : le diviseur va de 2 à 99."_s, false},
        {division({u"0/5"_s}), u"koralume : --division 0/5 : Le dividende ne peut pas être 0 : il va de 10 à 99999."_s, false},
        {division({u"9/3"_s}), u"koralume : --division 9/3 : Le dividende 9 n'a qu'un chiffre : il en faut au moins 2, de 10 à 99999."_s, false},
        {division({u"12/15"_s}), u"koralume : --division 12/15 : Le dividende 12 est plus petit que le diviseur 15 : il doit être au moins égal au diviseur."_s, false},
        {division({u"100000/7"_s}), u"koralume : --division 100000/7 : Le dividende 100000 a 6 chiffres, et le tableau n'a que 5 colonnes : il va jusqu'à 99999."_s, false},
        {QStringList{u"--division=-5/3"_s}, u"koralume : --division -5/3 : «\u00a0-5\u00a0» est négatif : le dividende est un nombre entier positif."_s, false},
        {division({u"douze/3"_s}), u"koralume : --division douze/3 : «\u00a0douze\u00a0» n'est pas un nombre entier : écrivez le dividende avec des chiffres seulement."_s, false},
        {division({u"4063"_s}), u"koralume : --division 4063 : Il manque le diviseur : écrivez la division sous la forme dividende/diviseur, par exemple 4063/10."_s, false},
        {QStringList{u"--division"_s}, u"koralume : il manque la division après --division, par exemple --division 4063/10."_s, false},
        // One bad division in a series refuses the whole series.
        {division({u"4063/10"_s, u"20000/2"_s}), u"koralume : --division 20000/2 : Le quotient de 20000 par 2 aurait 5 chiffres"_s, false},
        {QStringList{u"--plein"_s}, u"koralume : option inconnue «\u00a0--plein\u00a0»."_s, false},
        // A word with one dash is an option's whole name, as Qt's own are.
        {QStringList{u"-plein"_s}, u"koralume : option inconnue «\u00a0-plein\u00a0»."_s, false},
        {QStringList{u"-platform"_s}, u"koralume : il manque la valeur après «\u00a0-platform\u00a0»."_s, false},
        {QStringList{u"--help=oui"_s}, u"koralume : l'option «\u00a0--help\u00a0» ne prend pas de valeur."_s, false},
        {QStringList{u"4063/10"_s}, u"koralume : argument inattendu «\u00a04063/10\u00a0» ; une division se donne avec --division"_s, false},
        {division({u"abc/7"_s}), u"koralume : --division abc/7 : «\u00a0abc\u00a0» n'est pas un nombre entier"_s, true},
        // Shown, not obeyed by the terminal.
        {division({u"ab\x1b[31m/7"_s}), u"koralume : --division ab\\x1b[31m/7 : «\u00a0ab\\x1b[31m\u00a0»"_s, false},
        // The longest argument Linux passes: cut to a readable length, once.
        {division({QString(128 * 1024 - 3, u'5') + u"/7"_s}),
         u"koralume : --division 555555555555555555555555\u2026 : Le dividende écrit a 131069 caractères"_s, false},
    };
    for (const auto &[arguments, message, sansAffichage] : refus)
        QTest::newRow(qPrintable(arguments.join(u' ').left(60))) << arguments << sansAffichage << LigneDeCommande::statutErreur
                                                                 << QString() << message << QString();
}

void TestOptions::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, sansAffichage);
    QFETCH(int, statut);
    QFETCH(QString, sortie);
    QFETCH(QString, erreur);
    QFETCH(QString, vu);
    QProcess koralume;
    if (sansAffichage) {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        for (const QString &v : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            environnement.remove(v);
        koralume.setProcessEnvironment(environnement);
    }
    koralume.start(QStringLiteral(KORALUME_PROGRAMME), arguments);
    QVERIFY(koralume.waitForStarted());
    if (statut != enCours) {
        QVERIFY(koralume.waitForFinished(attenteFin));
        QCOMPARE(koralume.exitStatus(), QProcess::NormalExit);
        QCOMPARE(koralume.exitCode(), statut);
        const QString out = QString::fromUtf8(koralume.readAllStandardOutput());
        const QString err = QString::fromUtf8(koralume.readAllStandardError());
        QVERIFY2(out.contains(sortie), qPrintable(out));
        if (erreur.isEmpty()) {
            QVERIFY2(!err.contains(u"koralume :"_s), qPrintable(err));
            return;
        }
        QVERIFY2(err.contains(erreur), qPrintable(err.left(1000)));
        // Short whatever was given, and nothing in it that a terminal would obey.
        QVERIFY2(err.size() < 1000, qPrintable(err.left(1000)));
        QVERIFY(std::none_of(err.begin(), err.end(), [](QChar c) { return c.category() == QChar::Other_Control && c != u'\n'; }));
        // Then where to look for the options.
        if (statut == LigneDeCommande::statutErreur)
            QVERIFY2(err.endsWith(u"\nEssayez «\u00a0koralume --help\u00a0» pour voir les options.\n"_s), qPrintable(err));
        QVERIFY(out.isEmpty());
        return;
    }
    QVERIFY2(!koralume.waitForFinished(attenteRefus), koralume.readAllStandardError().constData());
    QVERIFY(!QString::fromUtf8(koralume.readAllStandardError()).contains(u"koralume :"_s));
    koralume.kill();
    koralume.waitForFinished();

    // The same options here, and the window they open.
    LigneDeCommande options;
    QVERIFY(options.lire(QStringList{u"koralume"_s} + arguments));
    Banc b;
    if (options.poser) {
        // The teacher types the division and presses Enter twice.
        QTimer::singleShot(0, this, [] {
            QWidget *dialogue = QApplication::activeModalWidget();
            QVERIFY(qobject_cast<DialoguePoser *>(dialogue));
            // Through the window, to the box that has the focus: the sign moves it to the divisor.
            for (QChar c : tapee)
                QTest::keyClick(dialogue->windowHandle(), c.toLatin1());
            QTest::keyClick(dialogue->windowHandle(), Qt::Key_Return);
        });
    }
    Reglages reglages;
    QVERIFY(Demarrage::ouvrir(b.fm, options, reglages));
    if (options.poser) {
        // The window that opens takes the keyboard, as a desktop gives it a new window.
        b.fm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b.fm));
        QTest::keyClick(b.fm.windowHandle(), Qt::Key_Return);
    }
    QCOMPARE(fenetre(b), vu);
    // The second Enter answered nothing: no mistake before the child has seen the question.
    QVERIFY2(!b.bulle().startsWith(u"Erreur"_s), qPrintable(b.bulle()));
    // Soon the keyboard is the child's: on oui, Enter answers (each division here starts with a
    // digit smaller than its divisor, so yes is a mistake).
    QTRY_VERIFY(!qApp->findChild<Sourdine *>());
    if (vu != u"niveaux"_s) {
        QTRY_VERIFY(b.w(u"oui"_s)->hasFocus());
        QTest::keyClick(b.fm.windowHandle(), Qt::Key_Return);
        QVERIFY2(b.bulle().startsWith(u"Erreur"_s), qPrintable(b.bulle()));
    }
}

KORALUME_TEST_MAIN(TestOptions)
#include "tst_options.moc"
