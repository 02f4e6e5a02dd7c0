// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Not a test: shows the window maximized in the middle of a division, for the README's
// screenshots (docs/capturer), and stays until it is closed. With the argument "tableau",
// in full screen in the middle of a level 3 division, as on a classroom's board. With
// "egalite", at the end of 4063 divided by 10, the equality validated by Enter with a wrong
// quotient, "4 063" written as French writes it.
#include "banc.h"

#include "window/langue.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    // In the system's language, as the program speaks.
    Langue::installerDuSysteme();
    Banc b;
    const bool tableau = app.arguments().contains(u"tableau"_s);
    // 4063 divided by 10, up to the third remainder, the product given by the help in red;
    // on the board 52847 divided by 36, up to the third product, given by the help.
    const Division d = tableau ? Division(3, 52847, 36) : Division(2, 4063, 10);
    const QStringList etapes = tableau ? QStringList{u"1"_s, u"36"_s, u"16"_s, u"Edit3"_s, u"4"_s, u"144"_s, u"24"_s,
                                                  u"Edit4"_s, u"6"_s}
                                    : QStringList{u"4"_s, u"40"_s, u"0"_s, u"Edit4"_s, u"0"_s, u"0"_s, u"6"_s,
                                                  u"Edit5"_s, u"6"_s};
    if (tableau)
        b.fm.showFullScreen();
    else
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
