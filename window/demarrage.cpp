// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/demarrage.h"

#include "tutor/carnet.h"
#include "window/dialogueposer.h"
#include "window/exportbilan.h"
#include "window/langue.h"
#include "window/police.h"
#include "window/jouer.h"
#include "window/lignedecommande.h"
#include "window/sourdine.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's message handler is a plain function: what it needs lives here, for the application
// object's construction only.
struct SansEcran
{
    QString message;
    QtMessageHandler avant = nullptr;
};

SansEcran &sansEcran()
{
    static SansEcran s;
    return s;
}

// Qt's warnings before it (which display, which platform) are kept; its fatal message is not.
void surveiller(QtMsgType type, const QMessageLogContext &contexte, const QString &texte)
{
    if (type != QtFatalMsg) {
        if (sansEcran().avant)
            sansEcran().avant(type, contexte, texte);
        return;
    }
    std::fputs(qPrintable(sansEcran().message), stderr);
    std::fflush(stderr);
    std::_Exit(LigneDeCommande::statutSansEcran);
}

} // namespace

std::unique_ptr<QApplication> Demarrage::application(int &argc, char **argv, const QString &message)
{
    sansEcran().message = message;
    sansEcran().avant = qInstallMessageHandler(surveiller);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(sansEcran().avant);
    return application;
}

bool Demarrage::ouvrir(Tfm &fm, const LigneDeCommande &options)
{
    std::vector<Enonce> serie = options.divisions;
    if (options.poser) {
        DialoguePoser dialogue;
        if (dialogue.exec() != QDialog::Accepted)
            return false;
        serie.insert(serie.begin(), dialogue.enonce());
        // The asking window closes on a key press; the window below takes the keyboard at
        // once, with the focus on "oui", where a second Enter would answer for the child.
        new Sourdine;
    }
    if (!options.sansBilan)
        fm.bilan().garderDans(Carnet::cheminParDefaut());
    fm.poser(serie);
    if (options.pleinEcran)
        fm.showFullScreen();
    else
        fm.showMaximized();
    return true;
}

int Demarrage::exporter(int argc, char **argv, const LigneDeCommande &options)
{
    // Paper needs fonts, which a window system's library brings; no display is asked for.
    std::vector<char *> arguments(argv, argv + argc);
    char platform[] = "-platform", offscreen[] = "offscreen";
    arguments.insert(arguments.begin() + 1, {platform, offscreen});
    int n = int(arguments.size());
    arguments.push_back(nullptr);
    QGuiApplication app(n, arguments.data());
    Langue::dater(Langue::installerDuSysteme());
    Police::substituer();
    Carnet carnet;
    carnet.garderDans(Carnet::cheminParDefaut());
    if (!carnet.miseDeCote().isEmpty())
        std::fputs(qPrintable(carnet.miseDeCote() + u'\n'), stderr);
    QString erreur;
    if (!ExportBilan::ecrire(options.bilan, carnet.parties(), QString(), carnet.miseDeCote(), erreur)) {
        std::fputs(qPrintable(QCoreApplication::translate("Demarrage", "%1 : le bilan n'a pas été écrit : %2\n")
                                  .arg(QCoreApplication::applicationName(), erreur)),
                   stderr);
        return LigneDeCommande::statutBilan;
    }
    return 0;
}
