// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/lignedecommande.h"

#include "tutor/lecteurenonce.h"

using namespace Qt::StringLiterals;

namespace {

// An option's name without its dashes and value: "-division=4063/10" gives "division".
QString nom(const QString &argument)
{
    const QString sansValeur = argument.section(u'=', 0, 0);
    return sansValeur.mid(sansValeur.startsWith(u"--"_s) ? 2 : 1);
}

// The argument the parser found unknown, as the user wrote it: "-plein" or "--plein".
QString commeEcrite(const QString &inconnue, const QStringList &arguments)
{
    for (const QString &a : arguments.mid(1)) {
        if (a == u"--"_s)
            break;
        if (a.startsWith(u'-') && nom(a) == inconnue)
            return a.section(u'=', 0, 0);
    }
    return u"--"_s + inconnue;
}

} // namespace

LigneDeCommande::LigneDeCommande()
    : aide({u"h"_s, u"help"_s}, tr("Affiche cette aide.")),
      version({u"v"_s, u"version"_s}, tr("Affiche la version du programme.")),
      division(u"division"_s,
               tr("Pose cette division au lieu d'en tirer une au hasard, écrite par exemple 4063/10, 4063:10 ou "
                  "4063÷10. Répétée, pose les divisions dans l'ordre donné ; après la dernière, le tirage au "
                  "hasard reprend. %1")
                   .arg(LecteurEnonce::limites()),
               tr("dividende/diviseur")),
      dialogue(u"poser"_s, tr("Demande d'abord, dans une petite fenêtre, la division à poser.")),
      tableau(u"fullscreen"_s, tr("Ouvre la fenêtre en plein écran, la division à la taille de l'écran, comme F11.")),
      parole(u"voix"_s, tr("Lit à voix haute chaque message de la chouette dès l'ouverture, comme le bouton du "
                           "haut-parleur ou Ctrl+L."))
{
    analyseur.setApplicationDescription(
        tr("KORALUME : entraînement à la division euclidienne posée, pour les enfants de 8 à 11 ans."));
    // Qt's own options are written with one dash, "-platform offscreen": so may the program's
    // be, and "-division" is the option, not "-d -i -v...".
    analyseur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Those the application object takes out of the arguments (QGuiApplication, QApplication
    // and the X11 platform), with a value or without.
    QList<QCommandLineOption> qt;
    for (const char *option : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
                               "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet",
                               "display", "name", "visual"})
        qt << QCommandLineOption(QString::fromLatin1(option), QString(), u"valeur"_s);
    for (const char *option : {"reverse", "widgetcount", "testability", "nograb", "dograb"})
        qt << QCommandLineOption(QString::fromLatin1(option));
    for (QCommandLineOption &o : qt)
        o.setFlags(QCommandLineOption::HiddenFromHelp);
    for (const QCommandLineOption &o : QList<QCommandLineOption>{aide, version, division, dialogue, tableau, parole} + qt) {
        analyseur.addOption(o);
        (o.valueName().isEmpty() ? sansValeur : avecValeur) << o.names();
    }
}

bool LigneDeCommande::refuser(const QString &message)
{
    statut = statutErreur;
    erreur = tr("%1 : %2\nEssayez «\u00a0%1 --help\u00a0» pour voir les options.\n")
                 .arg(QCoreApplication::applicationName(), message);
    return false;
}

QString LigneDeCommande::sansEcran() const
{
    return tr("%1 : impossible d'ouvrir la fenêtre, aucun affichage graphique ne répond.\nLancez le programme depuis "
              "un bureau ; sans affichage, «\u00a0%1 --help\u00a0» et «\u00a0%1 --version\u00a0» fonctionnent.\n")
        .arg(QCoreApplication::applicationName());
}

bool LigneDeCommande::lire(const QStringList &arguments)
{
    if (!analyseur.parse(arguments)) {
        const QStringList inconnues = analyseur.unknownOptionNames();
        if (!inconnues.isEmpty())
            return refuser(tr("option inconnue «\u00a0%1\u00a0».")
                               .arg(LecteurEnonce::citer(commeEcrite(inconnues.constFirst(), arguments))));
        // The parser takes whatever follows an option with a value as its value: only a last one has none.
        const QString &derniere = arguments.constLast();
        if (arguments.size() > 1 && derniere.startsWith(u'-') && !derniere.contains(u'=')
            && avecValeur.contains(nom(derniere))) {
            if (nom(derniere) == u"division"_s)
                return refuser(tr("il manque la division après --division, par exemple --division 4063/10."));
            return refuser(tr("il manque la valeur après «\u00a0%1\u00a0».").arg(derniere));
        }
        // The parser's own messages quote the option with straight quotes, in every language.
        for (const QString &a : arguments.mid(1)) {
            if (a == u"--"_s)
                break;
            if (a.startsWith(u'-') && a.contains(u'=') && sansValeur.contains(nom(a)))
                return refuser(tr("l'option «\u00a0%1\u00a0» ne prend pas de valeur.")
                                   .arg(LecteurEnonce::citer(a.section(u'=', 0, 0))));
        }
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
        return refuser(tr("argument inattendu «\u00a0%1\u00a0» ; une division se donne avec --division, par exemple "
                          "--division 4063/10.")
                           .arg(LecteurEnonce::citer(analyseur.positionalArguments().constFirst())));
    for (const QString &valeur : analyseur.values(division)) {
        const LecteurEnonce::Resultat r = LecteurEnonce::lire(valeur);
        if (!r.valide())
            //: %1 is the division given on the command line, %2 what is wrong with it.
            return refuser(tr("--division %1 : %2").arg(LecteurEnonce::citer(valeur), r.message));
        divisions.push_back(r.enonce);
    }
    poser = analyseur.isSet(dialogue);
    pleinEcran = analyseur.isSet(tableau);
    voix = analyseur.isSet(parole);
    return true;
}
