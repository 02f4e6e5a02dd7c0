// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/carnet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Turns the tutor's events into a list of played divisions and mirrors that list in a JSON file.
// commence() opens the division under way, dit(), faute() and aide() fill it in, and termine()
// moves it to the list and rewrites the file. Events that come with no division under way are
// ignored. garderDans() has to name a file before anything reaches the disk; until then the record
// lives in memory alone.
constexpr int version = 1;
// Far more than a record of years; a larger file is not ours.
constexpr qint64 tailleMax = 64 * 1024 * 1024;

// Steps without a kind of their own count as the quotient, so help asked while the partial
// dividend is being chosen adds to the quotient's count.
ReponseFausse::Genre genre(Etape e)
{
    using G = ReponseFausse::Genre;
    switch (e) {
    case Etape::produit: return G::produit;
    case Etape::reste: return G::reste;
    case Etape::abaissement: return G::abaissement;
    case Etape::egalite: return G::egalite;
    case Etape::aucune:
    case Etape::partiel:
    case Etape::quotient:
    case Etape::finie: break;
    }
    return G::quotient;
}

} // namespace

QString Carnet::cheminParDefaut()
{
    // Named for the program whatever the executable's name, tests included.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/koralume/bilan.json"_s;
}

// The old messages are cleared before reading because lire() may set a new one.
void Carnet::garderDans(const QString &chemin)
{
    fichier = chemin;
    aside.clear();
    erreur.clear();
    lire();
}

void Carnet::lire()
{
    QFile f(fichier);
    if (!f.exists())
        return;
    // Entries gather here first, so a file that turns out bad halfway leaves the list untouched.
    std::vector<Partie> lues;
    bool sain = f.open(QIODevice::ReadOnly) && f.size() <= tailleMax;
    if (sain) {
        QJsonParseError e{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &e);
        const QJsonObject racine = doc.object();
        // A missing version reads as 0 and is refused like a wrong one.
        sain = e.error == QJsonParseError::NoError && doc.isObject() && racine.value(u"version"_s).toInt() == version
               && racine.value(u"divisions"_s).isArray();
        for (const QJsonValue &v : racine.value(u"divisions"_s).toArray()) {
            const std::optional<Partie> p = Partie::deJson(v.toObject());
            // One unreadable division condemns the whole file, not just its own entry.
            if (!sain || !v.isObject() || !p) {
                sain = false;
                break;
            }
            lues.push_back(*p);
        }
    }
    // Closed before the renaming below, which some platforms refuse on an open file.
    f.close();
    if (sain) {
        liste = std::move(lues);
        return;
    }
    // Kept for whoever wants to look at it; the next division starts a fresh record.
    const QString date = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString ailleurs = fichier + u".abime-"_s + date;
    // QFile::rename() does not overwrite, so a free name is sought: the plain one, then with -2,
    // -3 and so on.
    for (int n = 2; QFile::exists(ailleurs); ++n)
        ailleurs = fichier + u".abime-"_s + date + u'-' + QString::number(n);
    if (QFile::rename(fichier, ailleurs))
        aside = tr("Le bilan gardé était abîmé : il a été mis de côté sous le nom %1 et un nouveau bilan a commencé.")
                    .arg(QDir::toNativeSeparators(ailleurs));
    else
        aside = tr("Le bilan gardé dans %1 est abîmé et n'a pas pu être mis de côté ; il sera remplacé.")
                    .arg(QDir::toNativeSeparators(fichier));
}

// The whole list is written each time, so a division missed by a failed write goes out with the
// next one that succeeds.
void Carnet::ecrire()
{
    if (fichier.isEmpty())
        return;
    QJsonArray divisions;
    for (const Partie &p : liste)
        divisions.append(p.versJson());
    const QJsonObject racine{{u"version"_s, version}, {u"divisions"_s, divisions}};
    QDir().mkpath(QFileInfo(fichier).absolutePath());
    // The old file is replaced only at commit(); a failure before that leaves it as it was.
    QSaveFile f(fichier);
    if (f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(racine).toJson(QJsonDocument::Compact)) >= 0
        && f.commit()) {
        erreur.clear();
        return;
    }
    erreur = tr("Le bilan n'a pas pu être écrit dans %1 : %2").arg(QDir::toNativeSeparators(fichier), f.errorString());
}

// A division that runs past midnight belongs to the day it began.
std::vector<Partie> Carnet::du(const QDate &jour) const
{
    std::vector<Partie> r;
    for (const Partie &p : liste)
        if (p.debut.date() == jour)
            r.push_back(p);
    return r;
}

// The list is emptied even if the file can't be removed. A file that doesn't exist counts as
// erased, and a division under way is kept.
bool Carnet::effacer()
{
    liste.clear();
    aside.clear();
    if (fichier.isEmpty() || !QFile::exists(fichier) || QFile::remove(fichier)) {
        erreur.clear();
        return true;
    }
    erreur = tr("Le bilan n'a pas pu être effacé de %1.").arg(QDir::toNativeSeparators(fichier));
    return false;
}

void Carnet::commence(const Debut &d)
{
    Partie p;
    p.debut = QDateTime::currentDateTime();
    p.dividende = d.dividende;
    p.diviseur = d.diviseur;
    p.niveau = d.niveau;
    p.donnee = d.donnee;
    enCours = p;
    aidePendante = false;
    chrono.start();
}

// A step is passed when the owl asks the next one; the help's answer comes just before.
void Carnet::pas()
{
    // One letter for each step passed: help on the product, then an unaided remainder, adds "aj".
    enCours->parcours += aidePendante ? u'a' : u'j';
    aidePendante = false;
}

void Carnet::dit(Message code, const QString &)
{
    if (!enCours)
        return;
    switch (code) {
    case Message::combienDeFois:
    case Message::combienFont:
    case Message::queResteTIl:
    case Message::abaisser:
    case Message::egalite: pas(); break;
    // The others ask no new step.
    case Message::assezGrand:
    case Message::nonQuotient:
    case Message::nonProduit:
    case Message::nonReste:
    case Message::nonAbaisser:
    case Message::bravo:
    case Message::plusPetit:
    case Message::plusGrand:
    case Message::inegaliteFausse:
    case Message::resteFaux:
    case Message::produitFaux:
    case Message::dividendeFaux:
    case Message::bienAvecAide:
    case Message::voiciLaReponse:
    case Message::invitation:
    case Message::accueil:
    case Message::quotientFaux:
    case Message::diviseurFaux: break;
    }
}

// A wrong answer adds no letter to the path, since the step is still to be passed.
void Carnet::faute(const Faute &f)
{
    if (enCours)
        enCours->fautes.push_back(ReponseFausse::de(f));
}

void Carnet::aide(Etape etape, int)
{
    if (!enCours)
        return;
    ++enCours->aides.at(std::size_t(genre(etape)));
    aidePendante = true;
}

// A division left midway gets no letter for its unfinished step. The list must hold the division
// before ecrire() runs.
void Carnet::termine(const Fin &f)
{
    if (!enCours)
        return;
    // The equality's answer ends the division before the owl says anything more.
    if (f.sortie == Sortie::terminee)
        pas();
    enCours->sortie = f.sortie;
    enCours->dureeMs = chrono.elapsed();
    liste.push_back(*enCours);
    enCours.reset();
    ecrire();
}
