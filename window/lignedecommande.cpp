// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/lignedecommande.h"

#include "tutor/lecteurenonce.h"

using namespace Qt::StringLiterals;

// Turns the program's arguments either into settings for the window or into a text to print and an
// exit status. The constructor registers the options with the parser; lire() then parses, answers
// help or version, and fills in the divisions and the two flags, passing each refusal through
// refuser(). The option texts go through tr() here, so the translator must be installed before the
// object is built.
LigneDeCommande::LigneDeCommande()
    : aide({u"h"_s, u"help"_s}, tr("Affiche cette aide.")),
      version({u"v"_s, u"version"_s}, tr("Affiche la version du programme.")),
      division(u"division"_s,
               tr("Pose cette division au lieu d'en tirer une au hasard, par exemple 4063/10. Répétée, pose les "
                  "divisions dans l'ordre donné ; après la dernière, le tirage au hasard reprend. %1")
                   .arg(LecteurEnonce::limites()),
               tr("dividende/diviseur")),
      dialogue(u"poser"_s, tr("Demande d'abord, dans une petite fenêtre, la division à poser.")),
      tableau(u"fullscreen"_s, tr("Ouvre la fenêtre en plein écran, la division à la taille de l'écran, comme F11."))
{
    analyseur.setApplicationDescription(
        tr("KORALUME : entraînement à la division euclidienne posée, pour les enfants de 8 à 11 ans."));
    for (const QCommandLineOption &o : {aide, version, division, dialogue, tableau})
        analyseur.addOption(o);
}

// The result is always false, so lire() can return the call itself and stop there.
bool LigneDeCommande::refuser(const QString &message)
{
    statut = statutErreur;
    erreur = tr("%1 : %2\nEssaie « %1 --help » pour voir les options.\n").arg(QCoreApplication::applicationName(), message);
    return false;
}

// The order of the checks decides which answer wins: an unknown option is refused even beside
// --help, while --help is answered with `statut` still 0 even if a division is malformed, as the
// values are read later.
bool LigneDeCommande::lire(const QStringList &arguments)
{
    if (!analyseur.parse(arguments)) {
        const QStringList inconnues = analyseur.unknownOptionNames();
        if (!inconnues.isEmpty()) {
            const QString nom = inconnues.constFirst();
            // The parser gives names without their dashes: "x" is shown as -x, "colour" as
            // --colour.
            return refuser(tr("option inconnue « %1 ».").arg((nom.size() == 1 ? u"-"_s : u"--"_s) + nom));
        }
        // The parser takes whatever follows --division as its value: only a last one has none.
        if (arguments.constLast() == u"--division"_s)
            return refuser(tr("il manque la division après --division, par exemple --division 4063/10."));
        return refuser(analyseur.errorText());
    }
    if (analyseur.isSet(aide)) {
        sortie = analyseur.helpText();
        return false;
    }
    if (analyseur.isSet(version)) {
        sortie = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
        return false;
    }
    if (!analyseur.positionalArguments().isEmpty())
        return refuser(tr("argument inattendu « %1 » ; une division se donne avec --division, par exemple "
                          "--division 4063/10.")
                           .arg(analyseur.positionalArguments().constFirst()));
    // Values come in the order typed. The first bad one ends the reading and leaves the earlier
    // ones in `divisions`, so the list counts only when true is returned.
    for (const QString &valeur : analyseur.values(division)) {
        const LecteurEnonce::Resultat r = LecteurEnonce::lire(valeur);
        if (!r.valide())
            //: %1 is the division given on the command line, %2 what is wrong with it.
            return refuser(tr("--division %1 : %2").arg(valeur, r.message));
        divisions.push_back(r.enonce);
    }
    poser = analyseur.isSet(dialogue);
    pleinEcran = analyseur.isSet(tableau);
    return true;
}
