// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/synthese.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

using Genre = ReponseFausse::Genre;

// A field as a spreadsheet reads it: quoted when it holds a separator, a quote or a line end.
QString champ(const QString &texte)
{
    if (!texte.contains(u',') && !texte.contains(u'"') && !texte.contains(u'\n') && !texte.contains(u'\r'))
        return texte;
    return u'"' + QString(texte).replace(u'"', u"\"\""_s) + u'"';
}

} // namespace

QString Synthese::souvent(const std::vector<Partie> &parties)
{
    std::array<int, ReponseFausse::nbClasses> n{};
    for (const Partie &p : parties)
        for (const ReponseFausse &f : p.fautes)
            ++n.at(std::size_t(f.classe));
    // The first class of the table wins a tie: the earlier step is the one to mend first.
    std::size_t meilleure = 0;
    for (std::size_t i = 1; i < n.size(); ++i)
        if (n[i] > n[meilleure])
            meilleure = i;
    if (n[meilleure] == 0)
        return QString();
    return tr("Souvent : %1, %n fois", nullptr, n[meilleure])
        .arg(ReponseFausse::nom(ReponseFausse::Classe(meilleure)));
}

QString Synthese::totaux(const std::vector<Partie> &parties)
{
    int terminees = 0, erreurs = 0, aides = 0;
    for (const Partie &p : parties) {
        terminees += p.sortie == Observateur::Sortie::terminee;
        erreurs += p.totalErreurs();
        aides += p.totalAides();
    }
    return tr("Divisions : %1 (terminées : %2) ; erreurs : %3 ; aides : %4")
        .arg(parties.size())
        .arg(terminees)
        .arg(erreurs)
        .arg(aides);
}

QStringList Synthese::fautes(const Partie &p)
{
    QStringList lignes;
    for (const ReponseFausse &f : p.fautes) {
        //: A wrong answer after its kind of step: "produit : 7 × 8 : 54 au lieu de 56".
        lignes << tr("%1 : %2").arg(ReponseFausse::nom(f.genre()), f.texte());
    }
    return lignes;
}

QByteArray Synthese::csv(const std::vector<Partie> &parties)
{
    QStringList entete{tr("début"),  tr("durée (secondes)"), tr("dividende"), tr("diviseur"),
                       tr("niveau"), tr("origine"),          tr("fin")};
    for (int g = 0; g < ReponseFausse::nbGenres; ++g) {
        const QString nom = ReponseFausse::nom(Genre(g));
        entete << tr("erreurs, %1").arg(nom) << tr("aides, %1").arg(nom);
    }
    entete << tr("erreurs en tout") << tr("aides en tout") << tr("réponses fausses");
    QStringList lignes;
    QStringList champs;
    for (const QString &e : entete)
        champs << champ(e);
    lignes << champs.join(u',');
    for (const Partie &p : parties) {
        champs = {p.debut.toOffsetFromUtc(p.debut.offsetFromUtc()).toString(Qt::ISODate),
                  QString::number((p.dureeMs + 500) / 1000),
                  QString::number(p.dividende),
                  QString::number(p.diviseur),
                  QString::number(p.niveau),
                  champ(p.origine()),
                  champ(p.nomSortie())};
        for (int g = 0; g < ReponseFausse::nbGenres; ++g)
            champs << QString::number(p.erreurs(Genre(g))) << QString::number(p.aidesDe(Genre(g)));
        champs << QString::number(p.totalErreurs()) << QString::number(p.totalAides())
               << champ(fautes(p).join(u" ; "_s));
        lignes << champs.join(u',');
    }
    // The mark lets a spreadsheet of any desktop know the text is UTF-8.
    return "\xEF\xBB\xBF" + (lignes.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}
