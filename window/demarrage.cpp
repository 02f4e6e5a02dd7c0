// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/demarrage.h"

#include "window/dialogueposer.h"
#include "window/jouer.h"
#include "window/lecteurecran.h"
#include "window/lignedecommande.h"
#include "window/reglages.h"
#include "window/sourdine.h"
#include "window/voix.h"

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

bool Demarrage::ouvrir(Tfm &fm, const LigneDeCommande &options, Reglages &reglages)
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
