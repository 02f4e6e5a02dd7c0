// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/demarrage.h"
#include "window/icone.h"
#include "window/jouer.h"
#include "window/langue.h"
#include "window/lignedecommande.h"
#include "window/reglages.h"

#include <QApplication>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // The layout is drawn in pixels at 96 dpi.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QCoreApplication::setApplicationVersion(QStringLiteral(KORALUME_VERSION));

    // The options are read before any window system is asked for: the help, the version and a
    // refusal need no display, from a text console or over SSH.
    std::optional<LigneDeCommande> options;
    QString sansEcran;
    {
        QCoreApplication lecture(argc, argv);
        Langue::installerDuSysteme();
        options.emplace();
        if (!options->lire(QCoreApplication::arguments())) {
            std::fputs(qPrintable(options->sortie), stdout);
            std::fputs(qPrintable(options->erreur), stderr);
            return options->statut;
        }
        sansEcran = options->sansEcran();
    }
    if (!options->fiche.isEmpty())
        return Demarrage::ecrireFiche(argc, argv, *options);
    if (!options->bilan.isEmpty())
        return Demarrage::exporter(argc, argv, *options);

    const std::unique_ptr<QApplication> app = Demarrage::application(argc, argv, sansEcran);
    // Lets a Wayland desktop match the window with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KORALUME_ID));
    QApplication::setWindowIcon(Icone::charger(u"icone6"_s));
    // Before anything is shown: the windows are written in it.
    Langue::dater(Langue::installerDuSysteme());

    Reglages reglages;
    Tfm fm;
    if (!Demarrage::ouvrir(fm, *options, reglages))
        return 0;
    return QApplication::exec();
}
