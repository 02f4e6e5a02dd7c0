// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Worksheets written by the real program with no display, read back as a PDF reader reads
// them (poppler's pdfinfo and pdftotext); the refusals of the options that ask for one; the
// division worked in full for the key against one worked here; the level the teacher locks.

#include "joueur.h"

#include "tutor/corrige.h"
#include "tutor/hasardhorloge.h"
#include "window/demarrage.h"
#include "window/reglages.h"
#include "window/dialoguefiche.h"
#include "window/lignedecommande.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QProcess>
#include <QTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

class TestFiche : public QObject
{
    Q_OBJECT
private slots:
    void corrige_data();
    void corrige();
    void fiches_data();
    void fiches();
    void refus_data();
    void refus();
    void niveauImpose();
    void dialogue();
};

namespace {

struct Lance
{
    int statut = -1;
    QString erreur;
};

// The program as from a text console: no display, no platform named.
Lance lancer(const QStringList &arguments)
{
    QProcess koralume;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    for (const QString &v : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environnement.remove(v);
    koralume.setProcessEnvironment(environnement);
    koralume.start(QStringLiteral(KORALUME_PROGRAMME), arguments);
    if (!koralume.waitForFinished(20000) || koralume.exitStatus() != QProcess::NormalExit)
        return {};
    return {koralume.exitCode(), QString::fromUtf8(koralume.readAllStandardError())};
}

QString sortie(const QString &programme, const QStringList &arguments)
{
    QProcess p;
    p.start(programme, arguments);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Mot
{
    double x, y;
    QString texte;
};

// The words of one page with where they stand, in points from the top left.
std::vector<Mot> mots(const QString &pdf, int page)
{
    const QString p = QString::number(page);
    const QString html = sortie(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, p, u"-l"_s, p, pdf, u"-"_s});
    static const QRegularExpression mot(uR"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re"_s);
    std::vector<Mot> liste;
    for (const auto &m : mot.globalMatch(html))
        liste.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    return liste;
}

// The divisions posed on a page of the sheet, by their number: the digits on the line of each
// number "3)", right of it, read left to right; the divisor stands apart from the dividend,
// past the vertical stroke, the widest gap between two digits.
std::map<int, Enonce> posees(const QString &pdf, int page)
{
    const std::vector<Mot> liste = mots(pdf, page);
    std::map<int, Enonce> trouvees;
    static const QRegularExpression numero(u"^([0-9]+)\\)$"_s);
    for (const Mot &n : liste) {
        const auto m = numero.match(n.texte);
        if (!m.hasMatch())
            continue;
        std::vector<Mot> chiffres;
        for (const Mot &c : liste) {
            // On its line, and before the next division of the row, half a page away.
            if (c.texte.size() == 1 && c.texte[0].isDigit() && c.x > n.x + 10 && c.x < n.x + 250 && std::abs(c.y - n.y) < 8)
                chiffres.push_back(c);
        }
        std::sort(chiffres.begin(), chiffres.end(), [](const Mot &a, const Mot &b) { return a.x < b.x; });
        std::size_t coupure = 0;
        double ecartMax = 0;
        for (std::size_t i = 1; i < chiffres.size(); ++i) {
            if (chiffres[i].x - chiffres[i - 1].x > ecartMax) {
                ecartMax = chiffres[i].x - chiffres[i - 1].x;
                coupure = i;
            }
        }
        QString dividende, diviseur;
        for (std::size_t i = 0; i < chiffres.size(); ++i)
            (i < coupure ? dividende : diviseur) += chiffres[i].texte;
        trouvees[m.captured(1).toInt()] = Enonce{dividende.toUInt(), quint8(diviseur.toUInt())};
    }
    return trouvees;
}

int pages(const QString &pdf)
{
    static const QRegularExpression ligne(u"Pages:\\s+([0-9]+)"_s);
    return ligne.match(sortie(u"pdfinfo"_s, {pdf})).captured(1).toInt();
}

QStringList divisions(const QStringList &valeurs)
{
    QStringList a;
    for (const QString &v : valeurs)
        a << u"--division"_s << v;
    return a;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Enonce>)

void TestFiche::corrige_data()
{
    QTest::addColumn<quint32>("dividende");
    QTest::addColumn<quint32>("diviseur");
    // Zeros in the quotient, a one-digit divisor, the longest board, the smallest dividend.
    for (const auto &[n, d] : std::initializer_list<std::pair<quint32, quint32>>{
             {4063, 10}, {98765, 43}, {19999, 2}, {10, 2}, {1000, 17}, {99999, 99}, {21, 9}, {9009, 9}})
        QTest::addRow("%u/%u", n, d) << n << d;
}

// Every cell, sign and arc of the key as a child writes the division out, worked here apart
// from the tutor; then the equality and the inequality.
void TestFiche::corrige()
{
    QFETCH(quint32, dividende);
    QFETCH(quint32, diviseur);
    const Division attendue(1, dividende, diviseur);
    const Releve r = Corrige::de({dividende, quint8(diviseur)});
    for (const Case c : Case::toutes()) {
        const QString attendu = attendue.entiere.textes.at(c.nom());
        if (c.nature() == Case::Nature::signe) {
            QVERIFY2(r.montre(c) == !attendu.isEmpty(), qPrintable(c.nom()));
        } else {
            QVERIFY2(r.montre(c) == !attendu.isEmpty(), qPrintable(c.nom()));
            QCOMPARE(r.montre(c) ? r.texte(c) : QString(), attendu);
        }
        QVERIFY(!r.rouge(c));
    }
    QCOMPARE(QString::number(r.arcChiffres()) + u" @"_s + QString::number(r.arcColonne()),
             attendue.entiere.textes.at(u"arc"_s));
    QCOMPARE(r.lignes(), attendue.chiffresQuotient());
    QCOMPARE(r.texte(Element::qt), QString::number(dividende / diviseur));
    QCOMPARE(r.texte(Element::rs), QString::number(dividende % diviseur));
    // Written in black, as a teacher writes a key, though the help worked it out.
    for (const Element e : {Element::dd, Element::dv, Element::qt, Element::rs, Element::rs2, Element::dv2})
        QVERIFY(!r.rouge(e));
}

void TestFiche::fiches_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::vector<Enonce>>("donnees"); // none when drawn
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("zero");
    QTest::addColumn<int>("nombre");
    const std::vector<Enonce> sept{{4063, 10}, {98765, 43}, {21, 2}, {10, 2}, {19999, 2}, {4063, 10}, {99999, 99}};
    QStringList ecrites;
    for (const Enonce &e : sept)
        ecrites << QString::number(e.dividende) + u'/' + QString::number(e.diviseur);
    // The teacher's own, a repeat included, written as a teacher writes them; they run onto a second page.
    ecrites[1] = u"98 765 : 43"_s;
    QTest::newRow("données") << divisions(ecrites) << sept << 0 << false << 7;
    QTest::newRow("une donnée") << divisions({u"4063/10"_s}) << std::vector<Enonce>{{4063, 10}} << 0 << false << 1;
    QTest::newRow("niveau 1, 12 par défaut") << QStringList{u"--niveau"_s, u"1"_s} << std::vector<Enonce>{} << 1 << false << 12;
    QTest::newRow("niveau 2, zéro, 24")
        << QStringList{u"--niveau"_s, u"2"_s, u"--zero"_s, u"--nombre"_s, u"24"_s} << std::vector<Enonce>{} << 2 << true << 24;
    QTest::newRow("niveau 3, 5") << QStringList{u"-niveau=3"_s, u"--nombre=5"_s} << std::vector<Enonce>{} << 3 << false << 5;
    QTest::newRow("niveau 3, zéro, 24")
        << QStringList{u"--zero"_s, u"--niveau"_s, u"3"_s, u"--nombre"_s, u"24"_s} << std::vector<Enonce>{} << 3 << true << 24;
}

void TestFiche::fiches()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::vector<Enonce>, donnees);
    QFETCH(int, niveau);
    QFETCH(bool, zero);
    QFETCH(int, nombre);
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(u"Fiche du lundi.pdf"_s);
    const Lance l = lancer(QStringList{u"--fiche"_s, pdf} + arguments);
    QCOMPARE(l.statut, 0);
    QVERIFY2(!l.erreur.contains(u"koralume"_s), qPrintable(l.erreur));
    QVERIFY(sortie(u"pdfinfo"_s, {pdf}).contains(u"(A4)"_s));
    const int pagesFiche = (nombre + 5) / 6;
    QCOMPARE(pages(pdf), 2 * pagesFiche);

    std::vector<Enonce> lues;
    for (int page = 1; page <= pagesFiche; ++page) {
        const QString texte = sortie(u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s});
        QVERIFY2(texte.contains(u"Prénom et nom :"_s) && texte.contains(u"Date :"_s), qPrintable(texte));
        for (const auto &[numero, e] : posees(pdf, page)) {
            QCOMPARE(numero, int(lues.size()) + 1);
            lues.push_back(e);
        }
    }
    QCOMPARE(int(lues.size()), nombre);
    if (!donnees.empty()) {
        QCOMPARE(lues, donnees);
    } else {
        const Niveau &nv = Niveau::de(quint8(niveau));
        for (std::size_t i = 0; i < lues.size(); ++i) {
            const Enonce &e = lues[i];
            QVERIFY2(e.dividende >= nv.dividendeMin && e.dividende <= nv.dividendeMax(), qPrintable(QString::number(e.dividende)));
            QVERIFY(e.diviseur >= nv.diviseurMin && e.diviseur <= nv.diviseurMax());
            if (zero)
                QVERIFY(QString::number(e.dividende / e.diviseur).contains(u'0'));
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(!(lues[j] == e));
        }
    }

    // The key: each division's equality and inequality, in the order of the sheet.
    const QString corrige = sortie(u"pdftotext"_s, {u"-raw"_s, u"-f"_s, QString::number(pagesFiche + 1), pdf, u"-"_s});
    QVERIFY(corrige.startsWith(u"Corrigé"_s));
    static const QRegularExpression egalite(u"^([0-9]+) = ([0-9]+) × ([0-9]+) \\+ ([0-9]+)\n([0-9]+) < ([0-9]+)$"_s,
                                            QRegularExpression::MultilineOption);
    std::vector<QStringList> lignes;
    for (const auto &m : egalite.globalMatch(corrige))
        lignes.push_back(m.capturedTexts().mid(1));
    QCOMPARE(int(lignes.size()), nombre);
    for (std::size_t i = 0; i < lues.size(); ++i) {
        const quint32 n = lues[i].dividende, d = lues[i].diviseur;
        const QString D = QString::number(d), R = QString::number(n % d);
        QCOMPARE(lignes[i], (QStringList{QString::number(n), D, QString::number(n / d), R, R, D}));
    }
}

void TestFiche::refus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString f = u"--fiche"_s, pdf = u"fiche.pdf"_s;
    const QStringList n1{u"--niveau"_s, u"1"_s};
    QStringList trop;
    for (int i = 0; i < 25; ++i)
        trop << u"--division"_s << u"4063/10"_s;
    const std::pair<QStringList, QString> refus[] = {
        {QStringList{f, pdf, u"--niveau"_s, u"4"_s}, u"--niveau 4 : le niveau est 1, 2 ou 3."_s},
        {QStringList{f, pdf, u"--niveau"_s, u"0"_s}, u"--niveau 0 : le niveau est 1, 2 ou 3."_s},
        {QStringList{f, pdf, u"--niveau"_s, u"deux"_s}, u"--niveau deux : le niveau est 1, 2 ou 3."_s},
        {QStringList{u"--niveau"_s, u"-1"_s}, u"--niveau -1 : le niveau est 1, 2 ou 3."_s},
        {QStringList{f, pdf} + n1 + QStringList{u"--nombre"_s, u"0"_s}, u"--nombre 0 : une fiche tient de 1 à 24 divisions."_s},
        {QStringList{f, pdf} + n1 + QStringList{u"--nombre"_s, u"25"_s}, u"--nombre 25 : une fiche tient de 1 à 24 divisions."_s},
        {QStringList{f, pdf} + n1 + QStringList{u"--nombre"_s, u"douze"_s}, u"--nombre douze : une fiche tient de 1 à 24 divisions."_s},
        {QStringList{u"--nombre"_s, u"3"_s}, u"--nombre ne sert qu'avec --fiche."_s},
        {QStringList{f, u"fiche.txt"_s} + n1, u"--fiche fiche.txt : le nom du fichier doit finir par .pdf, par exemple divisions.pdf."_s},
        {QStringList{f, u"fiche"_s} + n1, u"--fiche fiche : le nom du fichier doit finir par .pdf"_s},
        {QStringList{f, u".pdf"_s} + n1, u"--fiche .pdf : le nom du fichier doit finir par .pdf"_s},
        {QStringList{f, u"absent/fiche.pdf"_s} + n1, u"impossible d'écrire «\u00a0absent/fiche.pdf\u00a0»"_s},
        {QStringList{f, pdf}, u"--fiche demande les divisions, par --division, ou un niveau, par --niveau 1, 2 ou 3."_s},
        {QStringList{f, pdf, u"--division"_s, u"4063/10"_s} + n1, u"--fiche prend soit des --division, soit --niveau"_s},
        {QStringList{f, pdf, u"--division"_s, u"4063/10"_s, u"--zero"_s}, u"--fiche prend soit des --division, soit --niveau"_s},
        {QStringList{f, pdf, u"--division"_s, u"4063/1"_s}, u"--division 4063/1 : Le diviseur 1 ne convient pas : il va de 2 à 99."_s},
        {QStringList{f, pdf} + trop, u"25 divisions données : une fiche en tient de 1 à 24."_s},
        {QStringList{f, pdf, u"--poser"_s} + n1, u"--fiche n'ouvre pas de fenêtre"_s},
        {QStringList{f, pdf, u"--fullscreen"_s} + n1, u"--fiche n'ouvre pas de fenêtre"_s},
        {QStringList{f, pdf, u"--bilan"_s, u"bilan.csv"_s} + n1, u"--fiche et --bilan écrivent chacun un fichier"_s},
        {QStringList{f}, u"il manque la valeur après «\u00a0--fiche\u00a0»."_s},
    };
    for (const auto &[arguments, message] : refus)
        QTest::newRow(qPrintable(arguments.join(u' ').left(70))) << arguments << message;
}

// Refused with status 2 and the value named, and nothing written: a sheet already there is
// left as it was.
void TestFiche::refus()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dossier;
    QFile ancienne(dossier.filePath(u"fiche.pdf"_s));
    QVERIFY(ancienne.open(QIODevice::WriteOnly));
    ancienne.write("ancienne fiche");
    ancienne.close();
    for (QString &a : arguments) {
        if (a.endsWith(u".pdf"_s) || a == u"fiche.txt"_s || a == u"fiche"_s)
            a = dossier.filePath(a);
    }
    message.replace(u"absent/"_s, dossier.filePath(u"absent/"_s));
    message.replace(u" fiche.txt"_s, u' ' + dossier.filePath(u"fiche.txt"_s));
    message.replace(u"--fiche fiche :"_s, u"--fiche "_s + dossier.filePath(u"fiche"_s) + u" :"_s);
    message.replace(u"--fiche .pdf :"_s, u"--fiche "_s + dossier.filePath(u".pdf"_s) + u" :"_s);
    const Lance l = lancer(arguments);
    QCOMPARE(l.statut, LigneDeCommande::statutErreur);
    // Qt may warn first, of the environment: the program's own line follows.
    const QStringList lignes = l.erreur.split(u'\n');
    QVERIFY2(std::any_of(lignes.begin(), lignes.end(),
                         [&](const QString &ligne) { return ligne.startsWith(u"koralume : "_s) && ligne.contains(message); }),
             qPrintable(l.erreur));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList{u"fiche.pdf"_s});
    QVERIFY(ancienne.open(QIODevice::ReadOnly));
    QCOMPARE(ancienne.readAll(), QByteArray("ancienne fiche"));
}

// On screen, --niveau 2 --zero: level 2 checked and the only one to choose; each division drawn
// has a 0 in its quotient, the divisions given first keep the level.
void TestFiche::niveauImpose()
{
    LigneDeCommande options;
    QVERIFY(options.lire({u"koralume"_s, u"--niveau"_s, u"2"_s, u"--zero"_s, u"--division"_s, u"4063/43"_s}));
    HasardHorloge hasard;
    Banc b(&hasard, nullptr);
    Reglages reglages;
    QVERIFY(Demarrage::ouvrir(b.fm, options, reglages));
    QCOMPARE(b.etat().dividende, 4063u);
    for (int n : {1, 3}) {
        auto *bouton = b.w<QRadioButton>(u"niv"_s + QString::number(n));
        QVERIFY(!bouton->isEnabled());
        QCOMPARE(bouton->toolTip(), u"Ton enseignant a choisi le niveau 2 pour toi."_s);
    }
    QVERIFY(b.w<QRadioButton>(u"niv2"_s)->isChecked());
    QVERIFY(b.w<QRadioButton>(u"niv2"_s)->isEnabled());
    Joueur enfant(b.fm);
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(enfant.finir(), qPrintable(enfant.ennui));
        // The levels come back as they were: the keyboard on the one chosen, the others still disabled.
        QTRY_VERIFY(b.w(u"niv2"_s)->hasFocus());
        QVERIFY(!b.w(u"niv1"_s)->isEnabled() && !b.w(u"niv3"_s)->isEnabled());
        // The child clicks the other levels, then goes on with the arrow keys from the one checked.
        b.choisirNiveau(1);
        b.choisirNiveau(3);
        b.w(u"niv2"_s)->setFocus();
        QTest::keyClick(b.w(u"niv2"_s), Qt::Key_Down);
        QTest::keyClick(b.w(u"niv2"_s), Qt::Key_Up);
        QVERIFY(b.w<QRadioButton>(u"niv2"_s)->isChecked());
        b.cliquer(u"demarrer"_s);
        QCOMPARE(b.etat().niveau, 2);
        QVERIFY(b.etat().diviseur >= 10 && b.etat().diviseur <= 15);
        QVERIFY(QString::number(b.etat().quotient()).contains(u'0'));
    }
}

namespace {

// Keys through the window, as the keyboard sends them: to the control with the focus, and
// shortcuts first.
void taper(QWidget *fenetre, const QString &texte)
{
    for (QChar c : texte)
        QTest::keyClick(fenetre->windowHandle(), c.toLatin1());
}

void touche(QWidget *fenetre, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(fenetre->windowHandle(), k, m);
}

// Saves through Qt's file window, its name typed, and says what the dialog shows then. The
// button's shortcut clicks it a moment later, as it shows itself pressed.
QString enregistrerSous(QWidget *dialogue, const QString &chemin)
{
    QTimer guet;
    guet.setInterval(10);
    QObject::connect(&guet, &QTimer::timeout, [&guet, chemin] {
        auto *choix = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!choix || !choix->isVisible())
            return;
        guet.stop();
        touche(choix, Qt::Key_A, Qt::ControlModifier);
        taper(choix, chemin);
        touche(choix, Qt::Key_Return);
    });
    guet.start();
    auto *etat = dialogue->findChild<QLabel *>(u"etat"_s);
    etat->clear();
    // Alt+E: "Enregistrer en PDF…".
    touche(dialogue, Qt::Key_E, Qt::AltModifier);
    if (!QTest::qWaitFor([etat] { return !etat->text().isEmpty(); }, 10000))
        return u"(rien n'est dit)"_s;
    // Back from the file window, the keys go on to the dialog, on the button pressed.
    QWidget *bouton = dialogue->findChild<QWidget *>(u"enregistrer"_s);
    if (!QTest::qWaitFor([dialogue, bouton] { return dialogue->isActiveWindow() && bouton->hasFocus(); }))
        return u"(le clavier n'est pas revenu au bouton)"_s;
    return etat->text();
}

} // namespace

// The window of "Préparer une fiche…" with the keyboard alone: a drawn sheet, then the
// teacher's own divisions, refused while one line is wrong.
void TestFiche::dialogue()
{
    QTemporaryDir dossier;
    DialogueFiche d;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QTRY_VERIFY(d.findChild<QWidget *>(u"auHasard"_s)->hasFocus());
    // Level 3, 7 divisions, with the zero.
    touche(&d, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(d.findChild<QWidget *>(u"niveau"_s)->hasFocus());
    touche(&d, Qt::Key_Down);
    touche(&d, Qt::Key_Down);
    touche(&d, Qt::Key_Tab);
    QTRY_VERIFY(d.findChild<QWidget *>(u"nombre"_s)->hasFocus());
    touche(&d, Qt::Key_A, Qt::ControlModifier);
    taper(&d, u"7"_s);
    touche(&d, Qt::Key_Tab);
    QTRY_VERIFY(d.findChild<QWidget *>(u"zero"_s)->hasFocus());
    touche(&d, Qt::Key_Space);
    const QString tirees = dossier.filePath(u"tirees"_s);
    QCOMPARE(enregistrerSous(&d, tirees), u"Fiche enregistrée : "_s + tirees + u".pdf"_s);
    QCOMPARE(pages(tirees + u".pdf"_s), 4);
    std::map<int, Enonce> lues = posees(tirees + u".pdf"_s, 1);
    const auto deuxieme = posees(tirees + u".pdf"_s, 2);
    lues.insert(deuxieme.begin(), deuxieme.end());
    QCOMPARE(int(lues.size()), 7);
    for (const auto &[numero, e] : lues) {
        QVERIFY(e.diviseur >= 17);
        QVERIFY(QString::number(e.dividende / e.diviseur).contains(u'0'));
    }

    // The teacher's own: Alt+M, then Alt+D to the box.
    touche(&d, Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(d.findChild<QRadioButton *>(u"propres"_s)->isChecked());
    QVERIFY(!d.findChild<QWidget *>(u"niveau"_s)->isEnabled());
    touche(&d, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(d.findChild<QWidget *>(u"divisions"_s)->hasFocus());
    auto *enregistrer = d.findChild<QPushButton *>(u"enregistrer"_s);
    QVERIFY(!enregistrer->isEnabled());
    taper(&d, u"4063/10"_s);
    touche(&d, Qt::Key_Return);
    taper(&d, u"4063/1"_s);
    QVERIFY(!enregistrer->isEnabled());
    const QString faute = d.findChild<QLabel *>(u"faute"_s)->text();
    QVERIFY2(faute.startsWith(u"Ligne 2, «\u00a04063/1\u00a0» : Le diviseur 1 ne convient pas"_s), qPrintable(faute));
    QCOMPARE(d.findChild<QWidget *>(u"divisions"_s)->accessibleDescription(), faute);
    taper(&d, u"5"_s);
    QVERIFY(enregistrer->isEnabled());
    const QString miennes = dossier.filePath(u"miennes.pdf"_s);
    QCOMPARE(enregistrerSous(&d, miennes), u"Fiche enregistrée : "_s + miennes);
    QCOMPARE(pages(miennes), 2);
    QCOMPARE(posees(miennes, 1), (std::map<int, Enonce>{{1, {4063, 10}}, {2, {4063, 15}}}));
    // Where nothing can be written, the dialog says so and stays.
    QVERIFY(enregistrerSous(&d, dossier.filePath(u"absent/x.pdf"_s)).startsWith(u"La fiche n'est pas enregistrée : impossible d'écrire"_s));
    touche(&d, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
}

QTEST_MAIN(TestFiche)
#include "tst_fiche.moc"
