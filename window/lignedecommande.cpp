// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/lignedecommande.h"

#include "tutor/lecteurenonce.h"
#include "tutor/niveau.h"
#include "tutor/tirage.h"
#include "window/exportbilan.h"
#include "window/fiche.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// An option's name without its dashes and value: "-division=4063/10" gives "division".
QString nom(const QString &argument)
{
    // Cutting at the first '=' leaves an argument without one whole. The single-dash branch drops
    // a character without looking at it, so callers first test that the argument starts with a
    // dash.
    const QString sansValeur = argument.section(u'=', 0, 0);
    return sansValeur.mid(sansValeur.startsWith(u"--"_s) ? 2 : 1);
}

// The argument the parser found unknown, as the user wrote it: "-plein" or "--plein".
QString commeEcrite(const QString &inconnue, const QStringList &arguments)
{
    // The program's name comes first and is skipped.
    for (const QString &a : arguments.mid(1)) {
        // After a bare "--" the parser takes everything as positional, so a dashed word there
        // cannot be the unknown option.
        if (a == u"--"_s)
            break;
        if (a.startsWith(u'-') && nom(a) == inconnue)
            return a.section(u'=', 0, 0);
    }
    // No argument gave that name: the option is shown with two dashes, the form the help uses.
    return u"--"_s + inconnue;
}

} // namespace

// The descriptions go through tr() as the members are built, so the translator must be installed
// before the object is made, as main does.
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
      optionFiche(u"fiche"_s,
                  tr("Écrit une fiche d'exercices en PDF, avec son corrigé, au lieu d'ouvrir la fenêtre : les "
                     "divisions données par --division, ou tirées au niveau de --niveau."),
                  tr("fichier.pdf")),
      optionPreparer(u"preparer"_s, tr("Ouvre la petite fenêtre qui prépare une fiche d'exercices en PDF, au lieu du "
                                       "tableau.")),
      optionNiveau(u"niveau"_s,
                   tr("Coche ce niveau, 1, 2 ou 3, et empêche d'en choisir un autre ; avec --fiche, le niveau des "
                      "divisions tirées."),
                   tr("niveau")),
      optionNombre(u"nombre"_s, tr("Avec --fiche, le nombre de divisions tirées, de 1 à %1 (%2 sans cette option).")
                                    .arg(Fiche::nombreMax).arg(Fiche::nombreParDefaut),
                   tr("nombre")),
      optionZero(u"zero"_s, tr("Ne tire que des divisions dont le quotient a un zéro parmi ses chiffres.")),
      exporter(u"bilan"_s,
               tr("Écrit le bilan gardé (les divisions jouées, leurs erreurs et leurs aides) dans ce fichier, en PDF "
                  "ou en CSV selon son extension, .pdf ou .csv, sans ouvrir de fenêtre."),
               tr("fichier")),
      sansTrace(u"sans-bilan"_s, tr("Ne garde rien sur le disque : le bilan ne vit que tant que la fenêtre est ouverte.")),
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
    // The value name is what makes the parser take the next argument as a value. Without it,
    // "-platform offscreen" would leave "offscreen" as a positional argument, which lire()
    // refuses.
    for (const char *option : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
                               "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet",
                               "display", "name", "visual"})
        qt << QCommandLineOption(QString::fromLatin1(option), QString(), u"valeur"_s);
    for (const char *option : {"reverse", "widgetcount", "testability", "nograb", "dograb"})
        qt << QCommandLineOption(QString::fromLatin1(option));
    // They are known to the parser but not listed, so the help shows the program's own options
    // alone.
    for (QCommandLineOption &o : qt)
        o.setFlags(QCommandLineOption::HiddenFromHelp);
    for (const QCommandLineOption &o : QList<QCommandLineOption>{aide, version, division, dialogue, tableau, optionFiche,
                                                                 optionPreparer, optionNiveau, optionNombre, optionZero,
                                                                 exporter, sansTrace, parole} + qt) {
        // names() gives every spelling, so both "h" and "help" are filed. lire() consults the two
        // lists only after a failed parse, to tell a missing value from an unwanted one.
        analyseur.addOption(o);
        (o.valueName().isEmpty() ? sansValeur : avecValeur) << o.names();
    }
}

// Returns false in every case, so that a check in lire() or lireFiche() can end with "return
// refuser(...)" and stop at the first fault found.
bool LigneDeCommande::refuser(const QString &message)
{
    statut = statutErreur;
    // The two-argument arg() fills both places in one pass: a "%1" typed by the user and quoted in
    // the message is not replaced in turn.
    erreur = tr("%1 : %2\nEssayez «\u00a0%1 --help\u00a0» pour voir les options.\n")
                 .arg(QCoreApplication::applicationName(), message);
    return false;
}

// Only builds the text and leaves `statut` and `erreur` alone, since lire() has succeeded by the
// time main asks for it.
QString LigneDeCommande::sansEcran() const
{
    return tr("%1 : impossible d'ouvrir la fenêtre, aucun affichage graphique ne répond.\nLancez le programme depuis "
              "un bureau ; sans affichage, «\u00a0%1 --help\u00a0» et «\u00a0%1 --version\u00a0» fonctionnent.\n")
        .arg(QCoreApplication::applicationName());
}

// The order decides which answer wins. A command that does not parse is refused even with --help;
// once it parses, the help and then the version come before the checks on values, so "--help
// --niveau 9" prints the help. Nothing is reset here and the divisions are appended, so call it
// once on a fresh object.
bool LigneDeCommande::lire(const QStringList &arguments)
{
    // parse() only reports failure, where process() would print and exit by itself: main keeps the
    // printing and the exit status.
    if (!analyseur.parse(arguments)) {
        const QStringList inconnues = analyseur.unknownOptionNames();
        if (!inconnues.isEmpty())
            return refuser(tr("option inconnue «\u00a0%1\u00a0».")
                               .arg(LecteurEnonce::citer(commeEcrite(inconnues.constFirst(), arguments))));
        // The parser takes whatever follows an option with a value as its value: only a last one has none.
        const QString &derniere = arguments.constLast();
        // With "--niveau" last, nom() gives "niveau", found in avecValeur: its value is missing.
        // "--niveau=2" holds an '=' and is left out, and the size test keeps the program's name
        // from being taken for an option.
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
            // "--voix=oui" is caught here: its name "voix" is in sansValeur, and only the part
            // before the '=' is quoted back.
            if (a.startsWith(u'-') && a.contains(u'=') && sansValeur.contains(nom(a)))
                return refuser(tr("l'option «\u00a0%1\u00a0» ne prend pas de valeur.")
                                   .arg(LecteurEnonce::citer(a.section(u'=', 0, 0))));
        }
        return refuser(analyseur.errorText());
    }
    // `statut` keeps its 0: false here means the work is done, not that something failed, and main
    // prints `sortie`.
    if (analyseur.isSet(aide)) {
        sortie = analyseur.helpText();
        return false;
    }
    if (analyseur.isSet(version)) {
        sortie = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
        return false;
    }
    // A bare "4063/10" ends up here, hence the reminder of --division in the message.
    if (!analyseur.positionalArguments().isEmpty())
        return refuser(tr("argument inattendu «\u00a0%1\u00a0» ; une division se donne avec --division, par exemple "
                          "--division 4063/10.")
                           .arg(LecteurEnonce::citer(analyseur.positionalArguments().constFirst())));
    // values() keeps the order of the command line, which is the order the divisions are posed in.
    // One invalid division refuses the whole command.
    for (const QString &valeur : analyseur.values(division)) {
        const LecteurEnonce::Resultat r = LecteurEnonce::lire(valeur);
        if (!r.valide())
            //: %1 is the division given on the command line, %2 what is wrong with it.
            return refuser(tr("--division %1 : %2").arg(LecteurEnonce::citer(valeur), r.message));
        divisions.push_back(r.enonce);
    }
    // If the option is repeated, value() gives the last one. The extension is checked now, so a
    // wrong name is refused before anything is written.
    if (analyseur.isSet(exporter)) {
        bilan = analyseur.value(exporter);
        if (ExportBilan::format(bilan) == ExportBilan::Format::aucun)
            return refuser(tr("--bilan %1 : le nom du fichier doit finir par .pdf ou par .csv.")
                               .arg(LecteurEnonce::citer(bilan)));
    }
    sansBilan = analyseur.isSet(sansTrace);
    poser = analyseur.isSet(dialogue);
    pleinEcran = analyseur.isSet(tableau);
    voix = analyseur.isSet(parole);
    zero = analyseur.isSet(optionZero);
    preparer = analyseur.isSet(optionPreparer);
    // Without the option `niveau` stays 0, which stands for no level given; "--niveau 0" is
    // therefore refused like 4. Text such as "deux" also converts to 0, with nombreLu false.
    if (analyseur.isSet(optionNiveau)) {
        bool nombreLu = false;
        const QString valeur = analyseur.value(optionNiveau);
        niveau = valeur.toInt(&nombreLu);
        if (!nombreLu || niveau < 1 || niveau > Niveau::nombre)
            return refuser(tr("--niveau %1 : le niveau est 1, 2 ou 3.").arg(LecteurEnonce::citer(valeur)));
    }
    // Checked here because lireFiche(), the only reader of --nombre's value, does not run without
    // --fiche.
    if (analyseur.isSet(optionNombre) && !analyseur.isSet(optionFiche))
        return refuser(tr("--nombre ne sert qu'avec --fiche."));
    // Comes last: lireFiche() compares --fiche with the fields filled above.
    if (analyseur.isSet(optionFiche))
        return lireFiche();
    return true;
}

// Checks --fiche against the other options. The sheet is filled in one of two ways, which cannot
// be mixed: the divisions given, or a number of them drawn at a level, with or without --zero.
bool LigneDeCommande::lireFiche()
{
    fiche = analyseur.value(optionFiche);
    // ".pdf" is 4 characters long, so a file name of 4 or fewer has nothing before the extension:
    // "dossier/.pdf" is refused, "a.pdf" and "A.PDF" pass.
    if (!fiche.endsWith(u".pdf"_s, Qt::CaseInsensitive) || QFileInfo(fiche).fileName().size() <= 4)
        return refuser(tr("--fiche %1 : le nom du fichier doit finir par .pdf, par exemple divisions.pdf.")
                           .arg(LecteurEnonce::citer(fiche, LecteurEnonce::longueurCheminCite)));
    if (poser || pleinEcran || preparer)
        return refuser(tr("--fiche n'ouvre pas de fenêtre : --poser, --preparer et --fullscreen ne vont pas avec elle."));
    // main looks at `fiche` first and returns, so a report asked for as well would never be
    // written.
    if (!bilan.isEmpty())
        return refuser(tr("--fiche et --bilan écrivent chacun un fichier : un seul des deux à la fois."));
    if (!divisions.empty()) {
        // `niveau` and `zero` already tell whether their options were given; `nombre` is not read
        // yet, so the parser is asked instead.
        if (niveau != 0 || zero || analyseur.isSet(optionNombre))
            return refuser(tr("--fiche prend soit des --division, soit --niveau avec --nombre et --zero, pas les deux."));
        if (int(divisions.size()) > Fiche::nombreMax)
            return refuser(tr("%1 divisions données : une fiche en tient de 1 à %2.")
                               .arg(divisions.size())
                               .arg(Fiche::nombreMax));
        // `nombre` stays 0 on this path, as nothing is to be drawn.
        return true;
    }
    if (niveau == 0)
        return refuser(tr("--fiche demande les divisions, par --division, ou un niveau, par --niveau 1, 2 ou 3."));
    // Set only for a drawn sheet; --nombre, when given, replaces it below.
    nombre = Fiche::nombreParDefaut;
    if (analyseur.isSet(optionNombre)) {
        bool nombreLu = false;
        const QString valeur = analyseur.value(optionNombre);
        nombre = valeur.toInt(&nombreLu);
        if (!nombreLu || nombre < 1 || nombre > Fiche::nombreMax)
            return refuser(tr("--nombre %1 : une fiche tient de 1 à %2 divisions.")
                               .arg(LecteurEnonce::citer(valeur))
                               .arg(Fiche::nombreMax));
    }
    // Needs `niveau` and `nombre` already checked: the level is 1 to 3 here, so the cast to quint8
    // loses nothing. A level with too few different divisions is refused now rather than during
    // the drawing.
    if (!Tirage::suffit(quint8(niveau), zero, nombre))
        return refuser(zero ? tr("--nombre %1 : le niveau %2 n'a pas %1 divisions différentes avec un zéro au quotient.")
                                  .arg(nombre)
                                  .arg(niveau)
                            : tr("--nombre %1 : le niveau %2 n'a pas %1 divisions différentes.").arg(nombre).arg(niveau));
    return true;
}
