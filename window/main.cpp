// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/dialogueposer.h"
#include "window/icone.h"
#include "window/jouer.h"
#include "window/langue.h"
#include "window/lignedecommande.h"

#include <QApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // The layout is drawn in pixels at 96 dpi.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(KORALUME_VERSION));
    // Lets a Wayland desktop match the window with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KORALUME_ID));
    QApplication::setWindowIcon(Icone::charger(u"icone6"_s));
    // Before anything is said or shown: the options' messages and the windows are written in it.
    Langue::installerDuSysteme();

    LigneDeCommande options;
    if (!options.lire(QApplication::arguments())) {
        std::fputs(qPrintable(options.sortie), stdout);
        std::fputs(qPrintable(options.erreur), stderr);
        return options.statut;
    }

    Tfm fm;
    std::vector<Enonce> serie = options.divisions;
    if (options.poser) {
        DialoguePoser dialogue;
        if (dialogue.exec() != QDialog::Accepted)
            return 0;
        serie.insert(serie.begin(), dialogue.enonce());
    }
    fm.poser(serie);
    if (options.pleinEcran)
        fm.showFullScreen();
    else
        fm.showMaximized();
    return QApplication::exec();
}
