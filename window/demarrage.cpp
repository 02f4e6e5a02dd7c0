// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/demarrage.h"

#include "tutor/carnet.h"
#include "tutor/hasardhorloge.h"
#include "tutor/tirage.h"
#include "tutor/tuteur.h"
#include "window/dialoguefiche.h"
#include "window/dialogueposer.h"
#include "window/exportbilan.h"
#include "window/fiche.h"
#include "window/jouer.h"
#include "window/langue.h"
#include "window/lecteurecran.h"
#include "window/lignedecommande.h"
#include "window/police.h"
#include "window/reglages.h"
#include "window/sourdine.h"
#include "window/voix.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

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

// A sheet or a report needs fonts, not a screen: each is written the same from a text console.
std::unique_ptr<QGuiApplication> surPapier(int &argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    Langue::dater(Langue::installerDuSysteme());
    Police::substituer();
    return application;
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

bool Demarrage::ouvrir(Tfm &fm, const LigneDeCommande &options, Reglages &reglages)
{
    if (options.preparer) {
        DialogueFiche dialogue;
        dialogue.exec();
        return false;
    }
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
    if (options.niveau != 0)
        fm.verrouillerNiveau(options.niveau);
    fm.tuteur().viserZero(options.zero);
    if (!options.sansBilan)
        fm.bilan().garderDans(Carnet::cheminParDefaut());
    fm.poser(serie);
    fm.retenir(reglages);
    if (options.pleinEcran)
        fm.showFullScreen();
    else
        fm.showMaximized();
    // What is on show is said at once. Without a voice the button says why, and nothing waits.
    if (options.voix || (reglages.voix() && !LecteurEcran::actif()))
        fm.voix().allumer();
    return true;
}

int Demarrage::ecrireFiche(int &argc, char **argv, const LigneDeCommande &options)
{
    const auto application = surPapier(argc, argv);
    std::vector<Enonce> divisions = options.divisions;
    QString sousTitre = Fiche::sousTitreDonnees();
    if (divisions.empty()) {
        HasardHorloge hasard;
        divisions = *Tirage::serie(quint8(options.niveau), options.zero, options.nombre, hasard);
        sousTitre = Fiche::sousTitre(options.niveau, options.zero);
    }
    const QString erreur = Fiche::ecrire(options.fiche, divisions, sousTitre);
    if (erreur.isEmpty())
        return 0;
    std::fputs(qPrintable(QCoreApplication::applicationName() + u" : "_s + erreur + u'\n'), stderr);
    return LigneDeCommande::statutErreur;
}

int Demarrage::exporter(int &argc, char **argv, const LigneDeCommande &options)
{
    const auto application = surPapier(argc, argv);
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
