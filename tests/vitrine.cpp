// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Not a test: shows the window maximized in the middle of a division, for the README's
// screenshots (docs/capturer), and stays until it is closed. With the argument "tableau",
// in full screen in the middle of a level 3 division, as on a classroom's board. With
// "bilan FICHIER.pdf", the report window after two divisions, and that report on paper.
// With "egalite", at the end of 4063 divided by 10, the equality validated by Enter with a wrong
// quotient, "4 063" written as French writes it.
#include "banc.h"

#include "window/exportbilan.h"
#include "window/langue.h"

#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    // In the system's language, as the program speaks.
    Langue::dater(Langue::installerDuSysteme());
    Banc b;
    if (app.arguments().size() > 2 && app.arguments().at(1) == u"bilan"_s) {
        QTemporaryDir dossier;
        b.fm.bilan().garderDans(dossier.filePath(u"bilan.json"_s));
        b.fm.showMaximized();
        // 4063 : 10 with the zero forgotten twice, a times-table slip and a help; then 600 : 8 left midway.
        b.nouvelle(2, 4063, 10);
        b.trouverPartiel(Division(2, 4063, 10));
        for (const QString &pas : {u"4"_s, u"45"_s, u"40"_s, u"0"_s, u"Edit4"_s, u"1"_s, u"2"_s, u"0"_s, u"0"_s,
                                   u"6"_s, u"Edit5"_s})
            pas.startsWith(u"Edit"_s) ? b.cliquer(pas) : b.repondre(pas);
        b.cliquer(u"hilfe"_s);
        b.repondre(u"60"_s);
        b.repondre(u"3"_s);
        b.ecrireEgalite(Division(2, 4063, 10));
        b.nouvelle(1, 600, 8);
        b.trouverPartiel(Division(1, 600, 8));
        b.repondre(u"8"_s);
        b.repondre(u"7"_s);
        b.cliquer(u"hilfe"_s);
        // Left midway, as by closing the window.
        b.fm.tuteur().laisser(Observateur::Sortie::fermee);
        QString erreur;
        if (!ExportBilan::ecrire(app.arguments().at(2), b.fm.bilan().parties(), u"Léa"_s, QString(), erreur))
            qFatal("%s", qPrintable(erreur));
        QTimer::singleShot(std::chrono::milliseconds(800), &app, [] { std::puts("pret"); std::fflush(stdout); });
        b.cliquer(u"boutonBilan"_s);
        return 0;
    }
    const bool tableau = app.arguments().contains(u"tableau"_s);
    // 4063 divided by 10, up to the third remainder, the product given by the help in red;
    // on the board 52847 divided by 36, up to the third product, given by the help.
    const Division d = tableau ? Division(3, 52847, 36) : Division(2, 4063, 10);
    const QStringList etapes = tableau ? QStringList{u"1"_s, u"36"_s, u"16"_s, u"Edit3"_s, u"4"_s, u"144"_s, u"24"_s,
                                                  u"Edit4"_s, u"6"_s}
                                    : QStringList{u"4"_s, u"40"_s, u"0"_s, u"Edit4"_s, u"0"_s, u"0"_s, u"6"_s,
                                                  u"Edit5"_s, u"6"_s};
    if (tableau) {
        // The board takes its own arrangement once the screen is filled: play on that one.
        b.fm.showFullScreen();
        if (!QTest::qWaitFor([&] { return b.fm.isFullScreen() && b.fm.geometry() == b.fm.screen()->geometry(); }, 5000))
            qFatal("the window never filled the screen");
        QTest::qWait(300);
    } else
        b.fm.showMaximized();
    b.nouvelle(d.niveau, d.dividende, d.diviseur);
    b.trouverPartiel(d);
    for (const QString &pas : etapes) {
        if (pas.startsWith(u"Edit"_s))
            b.cliquer(pas);
        else
            b.repondre(pas);
    }
    if (app.arguments().contains(u"egalite"_s)) {
        b.repondre(u"60"_s);
        b.repondre(u"3"_s);
        b.remplirEgalite(u"4 063"_s, u"10"_s, u"46"_s, u"3"_s, u"3"_s, u"10"_s);
        QTest::keyClick(b.w(u"dv2"_s), Qt::Key_Return);
    } else {
        b.cliquer(u"hilfe"_s);
        b.taper(u"reponse"_s, tableau ? u"28"_s : u"3"_s);
    }
    QTimer::singleShot(std::chrono::milliseconds(500), &app, [] { std::puts("pret"); std::fflush(stdout); });
    return QApplication::exec();
}
