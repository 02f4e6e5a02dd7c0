// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The owl's voice, heard by a speech-dispatcher of the test's own (parole_privee.py), whose voice
// writes each text it begins to a file, then "fin" a second later unless a new text cut it.

#include "joueur.h"

#include "window/demarrage.h"
#include "window/langue.h"
#include "window/lignedecommande.h"
#include "window/reglages.h"
#include "window/voix.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// What the owl said, as the tutor tells its listeners.
class Oreille : public Observateur
{
public:
    void dit(Message, const QString &texte) override { dits << texte; }
    QStringList dits;
};

std::unique_ptr<LigneDeCommande> lire(const QStringList &arguments = {})
{
    auto o = std::make_unique<LigneDeCommande>();
    if (!o->lire(QStringList{u"koralume"_s} + arguments))
        qFatal("refused: %s", qPrintable(o->erreur));
    return o;
}

} // namespace

class TestVoix : public QObject
{
    Q_OBJECT

    QTemporaryDir configuration;
    QString dits = qEnvironmentVariable("PAROLE_DITS");
    qint64 lus = 0; // what earlier tests had the server say

    // The texts the server began since the test began, each with its language, and whether
    // the last was said to its end.
    QStringList recus(bool *fini = nullptr) const
    {
        QFile f(dits);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        f.seek(lus);
        QStringList textes;
        bool fin = false;
        for (const QString &ligne : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            fin = ligne == u"fin"_s;
            if (!fin)
                textes << ligne;
        }
        if (fini)
            *fini = fin;
        return textes;
    }

    QPushButton *bouton(Banc &b) const { return b.w<QPushButton>(u"voix"_s); }

private slots:
    void initTestCase()
    {
        QVERIFY2(!dits.isEmpty(), "run under tests/parole_privee.py, which gives the speech server");
        // Nothing here reads or writes the user's own settings.
        QVERIFY(configuration.isValid());
        qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
        // Nor sees the desktop's session, where a real screen reader may run.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    void init() { lus = QFileInfo(dits).size(); }

    // A whole division with the voice on, as a child plays it: a step, then listening.
    void exerciceEntier_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::newRow("français") << u"fr"_s;
        QTest::newRow("espagnol") << u"es"_s;
    }
    void exerciceEntier()
    {
        QFETCH(QString, langue);
        const std::unique_ptr<QTranslator> traduction(Langue::installer({langue}));
        Banc b;
        Oreille oreille;
        b.fm.tuteur().ecouter(oreille);
        oreille.dits << b.bulle(); // the greeting, said when the voice is switched on

        const Division d(2, 4063, 10);
        std::vector<std::function<void()>> pas{
            [&] { cliquerSur(bouton(b)); },
            [&] { b.choisirNiveau(d.niveau); },
            [&] {
                b.hasard.imposer(quint8(d.niveau), d.dividende, d.diviseur);
                b.cliquer(u"demarrer"_s);
            },
            [&] { b.cliquer(u"oui"_s); }, // 4 is smaller than 10: a mistake
            [&] { b.cliquer(u"non"_s); },
            [&] { b.cliquer(u"oui"_s); },
            [&] { b.repondre(u"9"_s); }, // a second one
            [&] { b.cliquer(u"hilfe"_s); },
        };
        for (std::size_t j = 0; j < d.tours.size(); ++j) {
            const auto &t = d.tours[j];
            if (j > 0)
                pas.push_back([&b, &t] { b.repondre(QString::number(t.chiffre)); });
            pas.push_back([&b, &t] { b.repondre(QString::number(t.produit)); });
            pas.push_back([&b, &t] { b.repondre(QString::number(t.reste)); });
            if (j + 1 < d.tours.size())
                pas.push_back([&b, &t] { b.abaisser(t.colonne + 1); });
        }
        pas.push_back([&] {
            b.remplirEgalite(u"4063"_s, u"10"_s, u"406"_s, u"3"_s, u"3"_s, u"10"_s);
            b.cliquer(u"valid"_s);
        });
        for (const auto &faire : pas) {
            faire();
            QTRY_COMPARE(recus().size(), oreille.dits.size());
        }
        b.fm.tuteur().oublier(oreille);
        // Each message once, in the order shown, in the window's language; nothing more comes.
        QStringList attendus;
        for (QString texte : oreille.dits)
            attendus << langue + u'\t' + texte.replace(u'\u00a0', u' ').replace(u'\u202f', u' ');
        QTest::qWait(200);
        QCOMPARE(recus(), attendus);
        QVERIFY(attendus.size() > 15);
        QCOMPARE(attendus.filter(u"\t"_s + b.bulle()).size(), 1);
        if (langue == u"es"_s)
            QVERIFY(attendus.at(0).contains(u"¡Hola!"_s));
    }

    // A new message cuts the one still being read; switched off, the voice says nothing more,
    // and "réécouter" says the message on show once.
    void coupe()
    {
        Banc b;
        cliquerSur(bouton(b));
        QVERIFY(bouton(b)->isChecked());
        QTRY_COMPARE(recus().size(), 1);
        b.choisirNiveau(1);
        QTRY_COMPARE(recus().size(), 2);
        bool fini = false;
        QTRY_VERIFY((recus(&fini), fini));
        QFile f(dits);
        QVERIFY(f.open(QIODevice::ReadOnly));
        f.seek(lus);
        QCOMPARE(QString::fromUtf8(f.readAll()).count(u"\nfin\n"_s), 1); // the greeting never ended

        QTest::keyClick(b.fm.windowHandle(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!bouton(b)->isChecked());
        b.choisirNiveau(2);
        QTest::qWait(300);
        QCOMPARE(recus().size(), 2);
        QTest::keyClick(b.fm.windowHandle(), Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(recus().size(), 3);
        QCOMPARE(recus().constLast(), u"fr\t"_s + b.bulle());
        QVERIFY(!bouton(b)->isChecked());
    }

    // No server answers: the program opens, plays and closes as ever, at once, and the button
    // says why it is off and what to install; --voix only leaves that message.
    void sansServeur()
    {
        const QByteArray adresse = qgetenv("SPEECHD_ADDRESS");
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + configuration.filePath(u"personne"_s).toLocal8Bit());
        Reglages reglages;
        Banc b;
        QElapsedTimer t;
        t.start();
        QVERIFY(Demarrage::ouvrir(b.fm, *lire({u"--voix"_s}), reglages));
        QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
        qputenv("SPEECHD_ADDRESS", adresse);
        QVERIFY(!bouton(b)->isEnabled());
        QVERIFY(!bouton(b)->isChecked());
        QVERIFY2(bouton(b)->toolTip().contains(u"speech-dispatcher ne répond pas"_s), qPrintable(bouton(b)->toolTip()));
        QVERIFY(bouton(b)->toolTip().contains(u"speech-dispatcher-espeak-ng"_s));
        QTest::keyClick(b.fm.windowHandle(), Qt::Key_R, Qt::ControlModifier);
        b.nouvelle(1, 21, 2);
        Joueur joueur(b.fm);
        QVERIFY2(joueur.finir(), qPrintable(joueur.ennui));
        QCOMPARE(b.fm.tuteur().message(), Message::bravo);
        b.cliquer(u"Button1"_s);
        QVERIFY(!b.fm.isVisible());
        QCOMPARE(recus(), QStringList());
    }

    // The voice and the zoom are there again at the next launch, not full screen; the voice
    // left on speaks the greeting at once, but waits while a screen reader runs.
    void retenus()
    {
        QDir(configuration.path()).removeRecursively();
        {
            Reglages reglages;
            Banc b;
            QVERIFY(Demarrage::ouvrir(b.fm, *lire(), reglages));
            QCOMPARE(b.fm.zoom(), 1.0);
            QVERIFY(!bouton(b)->isChecked());
            b.zoomer(1.25);
            cliquerSur(bouton(b));
            QTRY_COMPARE(recus().size(), 1);
            QTest::keyClick(b.fm.windowHandle(), Qt::Key_F11);
            QTRY_VERIFY(b.fm.isFullScreen());
            b.cliquer(u"Button1"_s);
        }
        {
            Reglages reglages;
            Banc b;
            QVERIFY(Demarrage::ouvrir(b.fm, *lire(), reglages));
            QCOMPARE(b.fm.zoom(), 1.25);
            QVERIFY(!b.fm.isFullScreen());
            QVERIFY(bouton(b)->isChecked());
            QTRY_COMPARE(recus().size(), 2);
            QCOMPARE(recus().constLast(), u"fr\t"_s + b.bulle());
        }
        // Orca runs in this session (here a stand-in under its name, on the session's bus): the
        // child's choice waits. One of another session changes nothing.
        const QString orca = configuration.filePath(u"orca"_s);
        QVERIFY(QFile::copy(u"/bin/sleep"_s, orca));
        QProcess lecteur;
        lecteur.start(orca, {u"30"_s});
        QVERIFY(lecteur.waitForStarted());
        {
            Reglages reglages;
            Banc b;
            QVERIFY(Demarrage::ouvrir(b.fm, *lire(), reglages));
            QVERIFY(bouton(b)->isChecked()); // the test has no session bus
            QTRY_COMPARE(recus().size(), 3);
        }
        lecteur.kill();
        lecteur.waitForFinished();
        const QByteArray bus = "unix:path=" + configuration.filePath(u"bus"_s).toLocal8Bit();
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        lecteur.start(orca, {u"30"_s});
        QVERIFY(lecteur.waitForStarted());
        {
            Reglages reglages;
            Banc b;
            QVERIFY(Demarrage::ouvrir(b.fm, *lire(), reglages));
            QVERIFY(!bouton(b)->isChecked());
            QTest::qWait(300);
            QCOMPARE(recus().size(), 3);
            cliquerSur(bouton(b)); // the child asks for it
            QVERIFY(bouton(b)->isChecked());
            QTRY_COMPARE(recus().size(), 4);
            b.cliquer(u"Button1"_s);
        }
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        lecteur.kill();
        lecteur.waitForFinished();
        QVERIFY(Reglages().voix());
    }

    // A file no one can read, or values out of place, give the defaults.
    void fichierAbime_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("misDeCote");
        QTest::newRow("garbage") << QByteArray("\xff\xfe[Gen\x01\nzoom=\x02\n[", 17) << true;
        QTest::newRow("zoom too large") << QByteArray("[General]\nzoom=40\nvoix=true\n") << true;
        QTest::newRow("not numbers") << QByteArray("[General]\nzoom=nan\nvoix=oui\n") << true;
        QTest::newRow("another program's") << QByteArray("[General]\ncouleur=bleu\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void fichierAbime()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, misDeCote);
        QDir(configuration.path()).removeRecursively();
        const QString fichier = Reglages().fichier();
        QVERIFY(QDir().mkpath(QFileInfo(fichier).path()));
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        Reglages reglages;
        QCOMPARE(reglages.zoom(), 1.0);
        QCOMPARE(reglages.voix(), false);
        QCOMPARE(QFile::exists(fichier + u".abime"_s), misDeCote);
        Banc b;
        QVERIFY(Demarrage::ouvrir(b.fm, *lire(), reglages));
        QCOMPARE(b.fm.zoom(), 1.0);
        b.zoomer(1.5);
        QTest::keyClick(b.fm.windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(Reglages().zoom(), 1.5);
    }
};

QTEST_MAIN(TestVoix)
#include "tst_voix.moc"
