// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/partie.h"

#include "tutor/hasard.h"
#include "tutor/lecteurenonce.h"
#include "tutor/pause.h"
#include "tutor/saisie.h"
#include "tutor/tuteur.h"

#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Indexed by Observateur::Sortie, so the order must be that of the enum. versJson() writes these
// names and deJson() looks them up: renaming one makes records already written with it unreadable.
constexpr const char *nomsSortie[] = {"terminee", "nouvelle", "quitter", "fermee"};

// The tutor plays the division again on a board of its own: no draw, no pause.
class Reprise : public Hasard, public Pause
{
public:
    quint32 random(quint32) override { return 0; }
    void attendre(std::chrono::milliseconds) override {}
};

// The right answer of the step under way.
void repondre(Tuteur &t)
{
    const Exercice &e = t.etat();
    // For 4063 : 10 the equality step sends 4063, 10, 406, 3, then 3 and 10 for the inequality.
    // The first field of validClick() is the single answer of the other steps, left empty here.
    const QString D = QString::number(e.diviseur), Q = QString::number(e.quotient()),
                  R = QString::number(e.resteFinal());
    switch (e.etape) {
    case Etape::quotient: t.validClick({QString::number(e.quotientPartiel()), {}, {}, {}, {}, {}, {}}); break;
    case Etape::produit: t.validClick({QString::number(e.produit()), {}, {}, {}, {}, {}, {}}); break;
    case Etape::reste: t.validClick({QString::number(e.reste), {}, {}, {}, {}, {}, {}}); break;
    // A bring-down is answered by a click on a column, not by a text: with 2 quotient digits still
    // to find, 5 + 1 - 2 gives column 4.
    case Etape::abaissement: t.Edit2Click(e.colonneEnCours()); break;
    case Etape::egalite: t.validClick({{}, QString::number(e.dividende), D, Q, R, R, D}); break;
    // Nothing to type in these: releve() answers `partiel` itself with oui or non.
    case Etape::aucune:
    case Etape::partiel:
    case Etape::finie: break;
    }
}

} // namespace

int Partie::erreurs(ReponseFausse::Genre g) const
{
    // Each comparison adds 1 when the kind matches and 0 otherwise.
    int n = 0;
    for (const ReponseFausse &f : fautes)
        n += f.genre() == g;
    return n;
}

int Partie::totalAides() const
{
    int n = 0;
    for (int a : aides)
        n += a;
    return n;
}

QString Partie::division() const { return tr("%1 : %2").arg(dividende).arg(diviseur); }

QString Partie::nomSortie() const
{
    switch (sortie) {
    case Observateur::Sortie::terminee: return tr("terminée");
    case Observateur::Sortie::nouvelle: return tr("laissée pour une nouvelle division");
    case Observateur::Sortie::quitter: return tr("laissée par «\u00a0Quitter\u00a0»");
    case Observateur::Sortie::fermee: return tr("laissée en fermant la fenêtre");
    }
    // Reached only by a value outside the enum. The switch has no default, so that a compiler can
    // warn when an ending is added.
    return QString();
}

QString Partie::origine() const { return donnee ? tr("donnée") : tr("tirée"); }

// Rebuilds the board by replaying `parcours` on a fresh tutor, one character per step: 'a' asks
// for the help, 'j' gives the right answer. Wrong answers are not replayed, and a path that stops
// early leaves the board part way.
Releve Partie::releve() const
{
    Reprise moyens;
    Releve r;
    Tuteur t(r, moyens, moyens);
    // The division is given before the level and start clicks, as in Corrige::de(). Level 1 is
    // chosen whatever `niveau` says.
    t.donner({Enonce{dividende, diviseur}});
    t.niv1Click();
    t.demarrerClick();
    for (const QChar pas : parcours) {
        if (t.etat().etape == Etape::finie)
            break;
        // One character stands for the whole arc, however many clicks it takes: for 4063 : 10, non
        // at 4, then oui at 40.
        if (t.etat().etape == Etape::partiel) {
            // The arc grows until it holds the divisor.
            while (t.etat().etape == Etape::partiel)
                t.etat().diviseur > t.etat().partiel ? t.nonClick() : t.ouiClick();
        } else if (pas == u'a') {
            t.hilfeClick();
        } else {
            repondre(t);
        }
    }
    // The child's own equality is in the window's boxes, which the tutor never writes: paper
    // shows it as the child wrote it at last, right.
    if (t.etat().etape == Etape::finie && !parcours.endsWith(u'a')) {
        const Exercice &e = t.etat();
        const QString D = QString::number(e.diviseur), R = QString::number(e.resteFinal());
        // Skipped when the help took the last step. For 4063 : 10 these read 4063 = 10 x 406 + 3
        // and 3 < 10.
        const std::pair<Element, QString> boites[] = {{Element::dd, QString::number(e.dividende)},
                                                      {Element::dv, D},
                                                      {Element::qt, QString::number(e.quotient())},
                                                      {Element::rs, R},
                                                      {Element::rs2, R},
                                                      {Element::dv2, D}};
        for (const auto &[boite, texte] : boites)
            r.ecrire(boite, texte);
    }
    return r;
}

QJsonObject Partie::versJson() const
{
    QJsonArray f, a;
    for (const ReponseFausse &r : fautes)
        f.append(r.versJson());
    for (int n : aides)
        a.append(n);
    // Keys and date format must stay those deJson() reads. The casts pick a constructor, as
    // QJsonValue has none for unsigned integers.
    return {{u"debut"_s, debut.toString(Qt::ISODateWithMs)},
            {u"dureeMs"_s, dureeMs},
            {u"dividende"_s, qint64(dividende)},
            {u"diviseur"_s, int(diviseur)},
            {u"niveau"_s, int(niveau)},
            {u"donnee"_s, donnee},
            {u"sortie"_s, QString::fromLatin1(nomsSortie[int(sortie)])},
            {u"parcours"_s, parcours},
            {u"fautes"_s, f},
            {u"aides"_s, a}};
}

// All or nothing: one bad value refuses the whole record. A number that is missing, of another
// type or not whole reads as -1, which the range tests then turn away.
std::optional<Partie> Partie::deJson(const QJsonObject &o)
{
    Partie p;
    p.debut = QDateTime::fromString(o.value(u"debut"_s).toString(), Qt::ISODateWithMs);
    p.dureeMs = o.value(u"dureeMs"_s).toInteger(-1);
    // Kept as qint64 until checked: narrowed first, a divisor of 266 would become 10 and pass.
    const qint64 dividende = o.value(u"dividende"_s).toInteger(-1), diviseur = o.value(u"diviseur"_s).toInteger(-1),
                 niveau = o.value(u"niveau"_s).toInteger(-1);
    if (!p.debut.isValid() || p.dureeMs < 0 || niveau < 1 || niveau > 3 || !o.value(u"donnee"_s).isBool())
        return std::nullopt;
    // The board replays it: only a division it holds.
    if (dividende < 0 || diviseur < 0
        || !LecteurEnonce::lire(QString::number(dividende), QString::number(diviseur)).valide())
        return std::nullopt;
    p.dividende = quint32(dividende);
    p.diviseur = quint8(diviseur);
    p.niveau = quint8(niveau);
    p.donnee = o.value(u"donnee"_s).toBool();
    const QString sortie = o.value(u"sortie"_s).toString();
    int s = 0;
    // An unknown name leaves `s` at the table's size, which is refused before the cast to Sortie.
    while (s < int(std::size(nomsSortie)) && sortie != QLatin1StringView(nomsSortie[s]))
        ++s;
    if (s == int(std::size(nomsSortie)))
        return std::nullopt;
    p.sortie = Observateur::Sortie(s);
    // May be shorter than a full exercise, or empty, since a division can be left at any step.
    p.parcours = o.value(u"parcours"_s).toString();
    // At most the arc, four digits of four steps each and the equality.
    if (p.parcours.size() > 18 || p.parcours.contains(QRegularExpression(u"[^ja]"_s)))
        return std::nullopt;
    const QJsonValue fautes = o.value(u"fautes"_s), aides = o.value(u"aides"_s);
    // The count must match exactly, as the loop below fills one entry of `p.aides` per kind.
    if (!fautes.isArray() || !aides.isArray() || aides.toArray().size() != ReponseFausse::nbGenres)
        return std::nullopt;
    for (const QJsonValue &v : fautes.toArray()) {
        const std::optional<ReponseFausse> r = ReponseFausse::deJson(v.toObject());
        if (!v.isObject() || !r)
            return std::nullopt;
        p.fautes.push_back(*r);
    }
    for (int i = 0; i < ReponseFausse::nbGenres; ++i) {
        const qint64 n = aides.toArray().at(i).toInteger(-1);
        // The upper bound also keeps the cast to int from losing anything.
        if (n < 0 || n > 1000000)
            return std::nullopt;
        p.aides.at(std::size_t(i)) = int(n);
    }
    return p;
}
