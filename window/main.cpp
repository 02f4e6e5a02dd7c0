// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/icone.h"
#include "window/jouer.h"
#include "window/langue.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // The layout is drawn in pixels at 96 dpi.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    // Lets a Wayland desktop match the window with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KORALUME_ID));
    QApplication::setWindowIcon(Icone::charger(u"icone6"_s));
    // Before the window, whose texts are written as it is built.
    Langue::installerDuSysteme();
    Tfm fm;
    fm.showMaximized();
    return QApplication::exec();
}
