// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's record from the real window: two divisions played, one with a wrong answer
// of every class and a help, one left by closing the window; the report window; the program
// killed mid-division; a damaged record; and the report written by `koralume --bilan`, read
// back by Python's csv module, pdftotext and pdftoppm. Every file lives in a folder of the
// test's own: XDG_DATA_HOME points there before anything runs.
#include "banc.h"

#include "tutor/carnet.h"
#include "window/demarrage.h"
#include "window/reglages.h"
#include "window/fenetrebilan.h"
#include "window/lignedecommande.h"

#include <QAccessible>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// 4063 : 10 with every slip a child can make at each step, and one help, then the equality
// wrong in each member before it is right.
void jouerToutesLesFautes(Banc &b)
{
    b.nouvelle(2, 4063, 10);
    b.cliquer(u"oui"_s); // 4 said big enough
    b.cliquer(u"non"_s);
    b.cliquer(u"non"_s); // 40 said too small
    b.cliquer(u"oui"_s);
    b.repondre(u"5"_s); // too large
    b.repondre(u"3"_s); // too small
    b.repondre(u"4"_s);
    b.repondre(u"45"_s); // times table
    b.repondre(u"40"_s);
    b.repondre(u"1"_s); // subtraction
    b.repondre(u"0"_s);
    b.abaisser(3); // already used
    b.abaisser(5); // skipped
    b.abaisser(4);
    b.repondre(u"1"_s); // the zero forgotten
    b.cliquer(u"hilfe"_s);
    b.repondre(u"0"_s);
    b.repondre(u"6"_s);
    b.abaisser(5);
    b.repondre(u"6"_s);
    b.repondre(u"60"_s);
    b.repondre(u"3"_s);
    const std::pair<QStringList, bool> egalites[] = {{{u"4603"_s, u"10"_s, u"406"_s, u"3"_s, u"3"_s, u"10"_s}, false},
                                                     {{u"4063"_s, u"10"_s, u"46"_s, u"3"_s, u"3"_s, u"10"_s}, false},
                                                     {{u"4063"_s, u"10"_s, u"406"_s, u"4"_s, u"3"_s, u"10"_s}, false},
                                                     {{u"4063"_s, u"10"_s, u"406"_s, u"3"_s, u"4"_s, u"10"_s}, false},
                                                     {{u"4063"_s, u"10"_s, u"406"_s, u"3"_s, u"3"_s, u"1"_s}, false},
                                                     {{u"4063"_s, u"10"_s, u"406"_s, u"3"_s, u"3"_s, u"10"_s}, true}};
    for (const auto &[e, juste] : egalites) {
        b.remplirEgalite(e[0], e[1], e[2], e[3], e[4], e[5]);
        b.cliquer(u"valid"_s);
        QCOMPARE(b.etat().etape == Etape::finie, juste);
    }
}

QString lireSortie(const QString &programme, const QStringList &arguments, int &statut, const QByteArray &entree = {})
{
    QProcess p;
    p.start(programme, arguments);
    p.write(entree);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    statut = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

} // namespace

class TestBilanFenetre : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void deuxDivisions();
    void zoom();
    void exporter_data();
    void exporter();
    void refus_data();
    void refus();
    void tue();
    void abime();
    void effacer();
    void sansBilan_data();
    void sansBilan();

private:
    // Opens the report window from the main window's button and hands it to `regarder`.
    void ouvrirBilan(Banc &b, const std::function<void(FenetreBilan &)> &regarder,
                     const std::function<void()> &ouvrir = {});

    QTemporaryDir donnees;
    QString chemin;
};

void TestBilanFenetre::initTestCase()
{
    QVERIFY(donnees.isValid());
    qputenv("XDG_DATA_HOME", donnees.path().toUtf8());
    chemin = Carnet::cheminParDefaut();
    QVERIFY(chemin.startsWith(donnees.path()));
}

void TestBilanFenetre::init() { QDir(donnees.path()).removeRecursively(), QDir().mkpath(donnees.path()); }

void TestBilanFenetre::ouvrirBilan(Banc &b, const std::function<void(FenetreBilan &)> &regarder,
                                   const std::function<void()> &ouvrir)
{
    bool vue = false;
    // Looked for until it shows: the window opens inside the click, in an event loop of its own.
    auto *guet = new QTimer(this);
    connect(guet, &QTimer::timeout, this, [&, guet] {
        auto *f = qobject_cast<FenetreBilan *>(QApplication::activeModalWidget());
        if (!f || vue)
            return;
        vue = true;
        guet->stop();
        regarder(*f);
        f->findChild<QPushButton *>(u"fermer"_s)->click();
    });
    guet->start(10);
    if (ouvrir)
        ouvrir();
    else
        b.cliquer(u"boutonBilan"_s);
    delete guet;
    QVERIFY(vue);
}

void TestBilanFenetre::deuxDivisions()
{
    {
        Banc b;
        b.fm.bilan().garderDans(chemin);
        jouerToutesLesFautes(b);
        b.nouvelle(1, 600, 8);
        b.trouverPartiel(Division(1, 600, 8));
        b.repondre(u"8"_s);
        b.fm.close();
    }
    Banc b;
    b.fm.bilan().garderDans(chemin);
    QCOMPARE(b.fm.bilan().parties().size(), std::size_t(2));
    // Ctrl+B opens it, as the button does.
    ouvrirBilan(
        b, [](FenetreBilan &) {}, [&b] { QTest::keyClick(b.fm.windowHandle(), Qt::Key_B, Qt::ControlModifier); });
    ouvrirBilan(b, [](FenetreBilan &f) {
        auto *table = f.findChild<QTableWidget *>(u"divisions"_s);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 1)->text(), u"4063 : 10, tirée"_s);
        QCOMPARE(table->item(0, 3)->text(), u"terminée"_s);
        QCOMPARE(table->item(0, 4)->text(), u"14"_s);
        QCOMPARE(table->item(0, 5)->text(), u"1"_s);
        const QString fautes = table->item(0, 6)->text();
        for (const QString &attendue :
             {u"premier dividende partiel : 4 dit assez grand pour 10, il ne l'est pas"_s,
              u"premier dividende partiel : 40 dit trop petit pour 10, il est assez grand"_s,
              u"chiffre du quotient : dans 40, 10 fois : 5 au lieu de 4, trop grand"_s,
              u"chiffre du quotient : dans 40, 10 fois : 3 au lieu de 4, trop petit"_s,
              u"produit : 4 × 10 : 45 au lieu de 40"_s,
              u"reste : 40 − 40 : 1 au lieu de 0"_s,
              u"chiffre abaissé : abaissé le 0, déjà utilisé, au lieu du 6"_s,
              u"chiffre abaissé : abaissé le 3 en sautant un chiffre, au lieu du 6"_s,
              u"chiffre du quotient : zéro oublié : 1 au lieu de 0, car 10 ne va pas dans 6"_s,
              u"égalité : égalité, dividende : 4603 au lieu de 4063"_s,
              u"égalité : égalité, quotient : 10 × 46 au lieu de 10 × 406"_s,
              u"égalité : égalité, reste : 4 au lieu de 3"_s, u"inégalité : inégalité : 4 < 10 au lieu de 3 < 10"_s,
              u"inégalité : inégalité : 3 < 1 au lieu de 3 < 10"_s})
            QVERIFY2(fautes.contains(attendue), qPrintable(attendue));
        QCOMPARE(table->item(1, 1)->text(), u"600 : 8, tirée"_s);
        QCOMPARE(table->item(1, 3)->text(), u"laissée en fermant la fenêtre"_s);
        QCOMPARE(table->item(1, 4)->text(), u"1"_s);
        const QString resume = f.findChild<QLabel *>(u"resume"_s)->text();
        QVERIFY2(resume.contains(u"Divisions : 2 (terminées : 1) ; erreurs : 15 ; aides : 1"_s), qPrintable(resume));
        QVERIFY2(resume.contains(u"Souvent : un chiffre du quotient trop grand, 2 fois"_s), qPrintable(resume));
        QVERIFY(f.findChild<QLabel *>(u"remarque"_s)->isHidden());
        // Keyboard: the table first, then each control by Tab, the buttons included.
        QTRY_VERIFY(table->hasFocus());
        for (const char *suivant : {"prenom", "effacer", "enregistrerPdf", "enregistrerCsv", "fermer"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(suivant));
        }
        // What a screen reader is given: the table with its rows and cells, the summary.
        QAccessibleInterface *acces = QAccessible::queryAccessibleInterface(table);
        QVERIFY(acces && acces->tableInterface());
        QCOMPARE(acces->text(QAccessible::Name), u"Les divisions d'aujourd'hui"_s);
        QCOMPARE(acces->tableInterface()->rowCount(), 2);
        QCOMPARE(acces->tableInterface()->cellAt(0, 3)->text(QAccessible::Name), u"terminée"_s);
        QVERIFY(QAccessible::queryAccessibleInterface(f.findChild<QLabel *>(u"resume"_s))
                    ->text(QAccessible::Name)
                    .contains(u"Souvent : "_s));
    });
}

// The report window opens at the zoom of the main window.
void TestBilanFenetre::zoom()
{
    Banc b;
    b.zoomer(2.0);
    ouvrirBilan(b, [](FenetreBilan &f) {
        QCOMPARE(f.font().pixelSize(), 26);
        QCOMPARE(f.findChild<QPushButton *>(u"fermer"_s)->font().pixelSize(), 26);
    }, [&b] { QTest::keyClick(b.fm.windowHandle(), Qt::Key_B, Qt::ControlModifier); });
}

void TestBilanFenetre::exporter_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("entete");
    QTest::addColumn<QString>("fin");
    QTest::newRow("fr") << u"fr"_s << u"début"_s << u"laissée en fermant la fenêtre"_s;
    QTest::newRow("es") << u"es"_s << u"inicio"_s << u"abandonada al cerrar la ventana"_s;
}

// The report written from the command line with no display, read back as its readers read it.
void TestBilanFenetre::exporter()
{
    QFETCH(QString, langue);
    QFETCH(QString, entete);
    QFETCH(QString, fin);
    {
        Banc b;
        b.fm.bilan().garderDans(chemin);
        jouerToutesLesFautes(b);
        b.nouvelle(1, 600, 8);
        b.cliquer(u"oui"_s);
        b.fm.close();
    }
    const QString programme = QStringLiteral(KORALUME_PROGRAMME);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    env.insert(u"LANGUAGE"_s, langue);
    QTemporaryDir sortie;
    const QString csv = sortie.filePath(u"bilan.csv"_s), pdf = sortie.filePath(u"bilan.pdf"_s);
    for (const QString &f : {csv, pdf}) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(programme, {u"--bilan"_s, f});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
    }

    // Python's csv reader: a header, one row per division, each field its own.
    int statut = 0;
    const QString lu = lireSortie(
        u"python3"_s,
        {u"-c"_s, u"import csv,sys\n"
                  "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline='')))\n"
                  "print(len(rows)); print(len({len(r) for r in rows})); print(rows[0][0]); print(rows[2][6]);"
                  "print(rows[1][2]+'/'+rows[1][3]+' '+rows[1][21]+' '+rows[1][22]); print(rows[1][23].count(' ; '))"_s,
         csv},
        statut);
    QCOMPARE(statut, 0);
    QCOMPARE(lu.split(u'\n').mid(0, 6), (QStringList{u"3"_s, u"1"_s, entete, fin, u"4063/10 14 1"_s, u"13"_s}));
    QVERIFY(QDateTime::fromString(lireSortie(u"python3"_s,
                                             {u"-c"_s,
                                              u"import csv,sys\nprint(list(csv.reader(open(sys.argv[1],"
                                              "encoding='utf-8-sig')))[1][0])"_s,
                                              csv},
                                             statut)
                                      .trimmed(),
                                  Qt::ISODate)
                .isValid());

    // pdftotext: the divisions, the wrong answers, in the language asked.
    const QString texte = lireSortie(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}, statut);
    QCOMPARE(statut, 0);
    QVERIFY2(texte.contains(u"4063 : 10"_s) && texte.contains(u"600 : 8"_s), qPrintable(texte));
    QVERIFY2(texte.contains(u"4 × 10"_s) && texte.contains(u"45"_s), qPrintable(texte));
    QVERIFY2(texte.contains(fin), qPrintable(texte));
    const QString polices = lireSortie(u"pdffonts"_s, {pdf}, statut);
    for (const QString &ligne : polices.split(u'\n').mid(2))
        if (!ligne.trimmed().isEmpty())
            QVERIFY2(ligne.contains(u" yes "_s), qPrintable(polices));

    // pdftoppm: red on the page, where the help wrote the quotient's 0 and its product.
    QVERIFY(lireSortie(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"150"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf,
                                        sortie.filePath(u"page"_s)},
                       statut)
                .isEmpty()
            || statut == 0);
    QDir dossier(sortie.path());
    const QStringList pages = dossier.entryList({u"page*.png"_s});
    QCOMPARE(pages.size(), 1);
    const QImage image(dossier.filePath(pages.front()));
    int rouges = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            rouges += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    QVERIFY2(rouges > 20, qPrintable(QString::number(rouges)));
}

void TestBilanFenetre::refus_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("message");
    QTest::newRow("extension") << u"/tmp/bilan.txt"_s << 2 << u"doit finir par .pdf ou par .csv"_s;
    QTest::newRow("no folder") << u"/nonexistent/bilan.csv"_s << 4 << u"n'existe pas"_s;
    QTest::newRow("a folder") << u"/tmp/.pdf"_s << 4 << u"le bilan n'a pas été écrit"_s;
}

void TestBilanFenetre::refus()
{
    QFETCH(QString, fichier);
    QFETCH(int, statut);
    QFETCH(QString, message);
    QDir().mkpath(u"/tmp/.pdf"_s);
    int rendu = 0;
    const QString dit = lireSortie(QStringLiteral(KORALUME_PROGRAMME), {u"--bilan"_s, fichier}, rendu);
    QCOMPARE(rendu, statut);
    QVERIFY2(dit.contains(message), qPrintable(dit));
}

// Killed with SIGKILL in the middle of a division: the finished one is kept, the file whole.
void TestBilanFenetre::tue()
{
    if (qEnvironmentVariableIsSet("KORALUME_TST_ENFANT")) {
        Banc b;
        b.fm.bilan().garderDans(qEnvironmentVariable("KORALUME_TST_ENFANT"));
        b.jouer(Division(1, 600, 8));
        b.nouvelle(1, 95, 4);
        b.cliquer(u"oui"_s);
        std::raise(SIGKILL);
    }
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"KORALUME_TST_ENFANT"_s, chemin);
    enfant.setProcessEnvironment(env);
    enfant.start(QCoreApplication::applicationFilePath(), {u"tue"_s});
    QVERIFY(enfant.waitForFinished(60000));
    QCOMPARE(enfant.exitStatus(), QProcess::CrashExit);
    Carnet relu;
    relu.garderDans(chemin);
    QVERIFY(relu.miseDeCote().isEmpty());
    QCOMPARE(relu.parties().size(), std::size_t(1));
    QCOMPARE(relu.parties()[0].dividende, 600u);
    QCOMPARE(relu.parties()[0].sortie, Observateur::Sortie::terminee);
}

// Garbage in the record's place: set aside, the program starts, records, and the report says so.
void TestBilanFenetre::abime()
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{\"version\": 1, \"divisions\": [{\"debut\": ");
    f.close();
    Banc b;
    b.fm.bilan().garderDans(chemin);
    b.jouer(Division(1, 600, 8));
    QCOMPARE(QDir(QFileInfo(chemin).absolutePath()).entryList({u"bilan.json.abime-*"_s}).size(), 1);
    Carnet relu;
    relu.garderDans(chemin);
    QCOMPARE(relu.parties().size(), std::size_t(1));
    ouvrirBilan(b, [](FenetreBilan &fenetre) {
        const QLabel *remarque = fenetre.findChild<QLabel *>(u"remarque"_s);
        QVERIFY(!remarque->isHidden());
        QVERIFY2(remarque->text().contains(u"abîmé"_s), qPrintable(remarque->text()));
        QCOMPARE(fenetre.findChild<QTableWidget *>(u"divisions"_s)->rowCount(), 1);
    });
}

// Erased after the teacher said yes; "non" keeps everything.
void TestBilanFenetre::effacer()
{
    Banc b;
    b.fm.bilan().garderDans(chemin);
    b.jouer(Division(1, 600, 8));
    QVERIFY(QFile::exists(chemin));
    for (const auto bouton : {QMessageBox::No, QMessageBox::Yes}) {
        ouvrirBilan(b, [bouton](FenetreBilan &fenetre) {
            QTimer::singleShot(0, [bouton] {
                auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(question);
                question->button(bouton)->click();
            });
            fenetre.findChild<QPushButton *>(u"effacer"_s)->click();
            QCOMPARE(fenetre.findChild<QTableWidget *>(u"divisions"_s)->rowCount(), bouton == QMessageBox::Yes ? 0 : 1);
        });
        QCOMPARE(QFile::exists(chemin), bouton == QMessageBox::No);
    }
}

void TestBilanFenetre::sansBilan_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("garde");
    QTest::newRow("kept") << QStringList{u"koralume"_s} << true;
    QTest::newRow("--sans-bilan") << QStringList{u"koralume"_s, u"--sans-bilan"_s} << false;
}

// The program started as main() starts it keeps the record in the user's data, unless told not to;
// without it the report still shows the session's divisions, and says nothing is kept.
void TestBilanFenetre::sansBilan()
{
    QFETCH(QStringList, options);
    QFETCH(bool, garde);
    LigneDeCommande ligne;
    QVERIFY(ligne.lire(options));
    Banc b;
    Reglages reglages;
    QVERIFY(Demarrage::ouvrir(b.fm, ligne, reglages));
    b.jouer(Division(1, 600, 8));
    QCOMPARE(QFile::exists(chemin), garde);
    QCOMPARE(QDir(donnees.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty(), !garde);
    ouvrirBilan(b, [garde](FenetreBilan &f) {
        QCOMPARE(f.findChild<QTableWidget *>(u"divisions"_s)->rowCount(), 1);
        QCOMPARE(f.findChild<QLabel *>(u"remarque"_s)->text().contains(u"Rien n'est gardé"_s), !garde);
    });
}

KORALUME_TEST_MAIN(TestBilanFenetre)
#include "tst_bilanfenetre.moc"
