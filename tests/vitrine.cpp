// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Not a test: shows the window maximized in the middle of a division, for the README's
// screenshots (docs/capturer), and stays until it is closed.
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
    b.fm.showMaximized();
    // 4063 divided by 10, up to the third remainder, the product given by the help in red.
    const Division d(2, 4063, 10);
    b.nouvelle(2, 4063, 10);
    b.trouverPartiel(d);
    for (const QString &pas : {u"4"_s, u"40"_s, u"0"_s, u"Edit4"_s, u"0"_s, u"0"_s, u"6"_s, u"Edit5"_s, u"6"_s}) {
        if (pas.startsWith(u"Edit"_s))
            b.cliquer(pas);
        else
            b.repondre(pas);
    }
    b.cliquer(u"hilfe"_s);
    b.taper(u"reponse"_s, u"3"_s);
    QTimer::singleShot(std::chrono::milliseconds(500), &app, [] { std::puts("pret"); std::fflush(stdout); });
    return QApplication::exec();
}
