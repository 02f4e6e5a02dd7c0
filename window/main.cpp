// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/icone.h"
#include "window/jouer.h"

#include <QApplication>
#include <QCommandLineParser>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // The layout is drawn in pixels at 96 dpi.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    // Lets a Wayland desktop match the window with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KORALUME_ID));
    QApplication::setWindowIcon(Icone::charger(u"icone6"_s));

    // An unknown option or a stray argument stops here, with a message, before any window.
    QCommandLineParser options;
    options.setApplicationDescription(u"Entraînement à la division euclidienne posée."_s);
    options.addHelpOption();
    const QCommandLineOption pleinEcran(u"fullscreen"_s,
                                        u"Ouvre la fenêtre en plein écran, la division à la taille de l'écran."_s);
    options.addOption(pleinEcran);
    options.process(app);
    if (!options.positionalArguments().isEmpty())
        options.showHelp(1);

    Tfm fm;
    if (options.isSet(pleinEcran))
        fm.showFullScreen();
    else
        fm.showMaximized();
    return QApplication::exec();
}
