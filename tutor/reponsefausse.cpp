// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/reponsefausse.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

using Classe = ReponseFausse::Classe;
using Genre = ReponseFausse::Genre;

// The names the record file keeps, by class: the file stays readable if the classes move.
constexpr const char *nomsFichier[] = {
    "ditAssezGrand", "ditPasAssezGrand", "quotientTropGrand", "quotientTropPetit", "zeroOublie",
    "table", "soustraction", "dejaAbaisse", "sauteAbaisse", "egaliteDividende", "egaliteProduit",
    "egaliteQuotient", "egaliteDiviseur", "egaliteReste", "inegaliteReste", "inegaliteDiviseur", "malEcrite"};
// This checks the count alone. The order has to follow the enum by hand, since versJson() indexes
// the table with the class and deJson() turns the index back into one.
static_assert(std::size(nomsFichier) == ReponseFausse::nbClasses);

// A plain whole number as a child types one, or none.
std::optional<quint32> nombre(const QString &texte)
{
    // Nine digits make at most 999999999, which fits a quint32, so toUInt() below cannot overflow;
    // ten digits could.
    if (texte.isEmpty() || texte.size() > 9)
        return std::nullopt;
    // Only the digits 0 to 9 pass: a sign, a space or a decimal comma gives none. Leading zeros do
    // pass, so "07" is 7.
    for (const QChar c : texte)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return texte.toUInt();
}

// Sorts a refused quotient digit by comparing the two texts as numbers. Without two different
// numbers to compare, the answer counts as badly written.
Classe chiffre(const QString &attendu, const QString &donne)
{
    const std::optional<quint32> juste = nombre(attendu), n = nombre(donne);
    if (!juste || !n || *n == *juste)
        return Classe::malEcrite;
    // Tested before the comparison, because any other number is greater than 0 and would be told
    // as too large. With 6 as partial dividend and 10 as divisor, an answer of 6 lands here.
    if (*juste == 0)
        return Classe::zeroOublie;
    // For 8 in 63 the right digit is 7: an 8 is too large, a 6 too small.
    return *n > *juste ? Classe::quotientTropGrand : Classe::quotientTropPetit;
}

} // namespace

// Copies the figures of the refusal, then picks the class from the message the tutor refused with,
// looking at the answer itself where one message covers several slips. The two columns serve for
// the choice and are not kept.
ReponseFausse ReponseFausse::de(const Observateur::Faute &f)
{
    ReponseFausse r;
    r.rang = f.rang;
    r.partiel = f.partiel;
    r.diviseur = f.diviseur;
    r.attendu = f.attendu;
    r.donne = f.donne;
    // f.donne is the text as it was typed, so for a product or a remainder this tells a slip in
    // reckoning from something that is no number.
    const bool ecrite = nombre(f.donne).has_value();
    switch (f.code) {
    case Message::plusPetit: r.classe = Classe::ditAssezGrand; break;
    case Message::plusGrand: r.classe = Classe::ditPasAssezGrand; break;
    case Message::nonQuotient: r.classe = chiffre(f.attendu, f.donne); break;
    case Message::nonProduit: r.classe = ecrite ? Classe::table : Classe::malEcrite; break;
    case Message::nonReste: r.classe = ecrite ? Classe::soustraction : Classe::malEcrite; break;
    case Message::nonAbaisser:
        // The column tells the slip, not the digit: with column 3 expected, column 2 has been used
        // already and column 4 skips one. Equal columns do not come here, as Tuteur::abaisser()
        // refuses only a different one.
        r.classe = f.colonneDonnee < f.colonneAttendue ? Classe::dejaAbaisse : Classe::sauteAbaisse;
        break;
    case Message::dividendeFaux: r.classe = Classe::egaliteDividende; break;
    case Message::produitFaux: r.classe = Classe::egaliteProduit; break;
    case Message::quotientFaux: r.classe = Classe::egaliteQuotient; break;
    case Message::diviseurFaux: r.classe = Classe::egaliteDiviseur; break;
    case Message::resteFaux: r.classe = Classe::egaliteReste; break;
    // The separator must stay the one Tuteur::verifierEgalite() joins the members with. Where "3 <
    // 8" is expected, "4 < 9" is told by its remainder and "3 < 9" by its divisor.
    case Message::inegaliteFausse:
        // Written "reste < diviseur" on both sides: the first member told wrong is the one named.
        r.classe = f.attendu.section(u" < "_s, 0, 0) != f.donne.section(u" < "_s, 0, 0) ? Classe::inegaliteReste
                                                                                        : Classe::inegaliteDiviseur;
        break;
    // The owl's other words refuse nothing.
    case Message::assezGrand:
    // There is no default, so a compiler that warns about enum switches can name a message left
    // out of this list.
    case Message::combienDeFois:
    case Message::combienFont:
    case Message::queResteTIl:
    case Message::abaisser:
    case Message::egalite:
    case Message::bravo:
    case Message::bienAvecAide:
    case Message::voiciLaReponse:
    case Message::invitation:
    case Message::accueil: r.classe = Classe::malEcrite; break;
    }
    return r;
}

ReponseFausse::Genre ReponseFausse::genreDe(Classe c)
{
    switch (c) {
    case Classe::ditAssezGrand:
    case Classe::ditPasAssezGrand: return Genre::partiel;
    case Classe::quotientTropGrand:
    case Classe::quotientTropPetit:
    case Classe::zeroOublie:
    case Classe::malEcrite: return Genre::quotient;
    case Classe::table: return Genre::produit;
    case Classe::soustraction: return Genre::reste;
    case Classe::dejaAbaisse:
    case Classe::sauteAbaisse: return Genre::abaissement;
    case Classe::egaliteDividende:
    case Classe::egaliteProduit:
    case Classe::egaliteQuotient:
    case Classe::egaliteDiviseur:
    case Classe::egaliteReste: return Genre::egalite;
    case Classe::inegaliteReste:
    case Classe::inegaliteDiviseur: return Genre::inegalite;
    }
    // Reached only by a value outside the enum; each named class returns above.
    return Genre::quotient;
}

// The sentence is put together anew at each call from the numbers kept, which is why the record
// stores figures and a class rather than words.
QString ReponseFausse::texte() const
{
    const QString P = QString::number(partiel), D = QString::number(diviseur);
    // An empty box is shown as such, not as nothing at all.
    const QString ecrit = donne.isEmpty() ? tr("rien") : donne;
    // The right quotient digit is not stored but worked out again: 63 and 8 give 7, from which
    // come "7 × 8" for a table slip and "63 − 56" for a subtraction slip. A divisor of 0, the
    // field's default and a value deJson() accepts, must not reach the division.
    const quint32 q = diviseur == 0 ? 0 : partiel / diviseur;
    // Where several texts fill a sentence they go to a single arg() call, which replaces all the
    // places in one pass. Chained calls would take a "%2" typed by the child for a place to fill.
    switch (classe) {
    case Classe::ditAssezGrand:
        return tr("%1 dit assez grand pour %2, il ne l'est pas").arg(P, D);
    case Classe::ditPasAssezGrand:
        return tr("%1 dit trop petit pour %2, il est assez grand").arg(P, D);
    case Classe::quotientTropGrand:
        //: %1 the partial dividend, %2 the divisor, %3 the digit given, %4 the right one.
        return tr("dans %1, %2 fois : %3 au lieu de %4, trop grand").arg(P, D, ecrit, attendu);
    case Classe::quotientTropPetit:
        return tr("dans %1, %2 fois : %3 au lieu de %4, trop petit").arg(P, D, ecrit, attendu);
    case Classe::zeroOublie:
        // The places are numbered, so a sentence may use them in any order: here the digit given
        // comes first, though it is the third argument.
        return tr("zéro oublié : %3 au lieu de 0, car %2 ne va pas dans %1").arg(P, D, ecrit);
    case Classe::table:
        //: A times-table slip: "7 × 8 : 54 au lieu de 56".
        return tr("%1 × %2 : %3 au lieu de %4").arg(QString::number(q), D, ecrit, attendu);
    case Classe::soustraction:
        //: A subtraction slip: "63 − 56 : 8 au lieu de 7".
        return tr("%1 − %2 : %3 au lieu de %4").arg(P, QString::number(q * diviseur), ecrit, attendu);
    case Classe::dejaAbaisse:
        return tr("abaissé le %1, déjà utilisé, au lieu du %2").arg(ecrit, attendu);
    case Classe::sauteAbaisse:
        return tr("abaissé le %1 en sautant un chiffre, au lieu du %2").arg(ecrit, attendu);
    case Classe::egaliteDividende:
        return tr("égalité, dividende : %1 au lieu de %2").arg(ecrit, attendu);
    case Classe::egaliteProduit:
        return tr("égalité, diviseur × quotient : %1 au lieu de %2").arg(ecrit, attendu);
    // For a wrong factor both texts hold the whole product, as in "10 × 46 au lieu de 10 × 406".
    case Classe::egaliteQuotient:
        return tr("égalité, quotient : %1 au lieu de %2").arg(ecrit, attendu);
    case Classe::egaliteDiviseur:
        return tr("égalité, diviseur : %1 au lieu de %2").arg(ecrit, attendu);
    case Classe::egaliteReste:
        return tr("égalité, reste : %1 au lieu de %2").arg(ecrit, attendu);
    case Classe::inegaliteReste:
    case Classe::inegaliteDiviseur:
        return tr("inégalité : %1 au lieu de %2").arg(ecrit, attendu);
    case Classe::malEcrite:
        // The no-break spaces keep the quotation marks on the same line as the answer.
        return tr("«\u00a0%1\u00a0» au lieu de %2").arg(ecrit, attendu);
    }
    return QString();
}

QString ReponseFausse::nom(Classe c)
{
    switch (c) {
    case Classe::ditAssezGrand: return tr("un nombre dit assez grand alors qu'il ne l'est pas");
    case Classe::ditPasAssezGrand: return tr("un nombre dit trop petit alors qu'il est assez grand");
    case Classe::quotientTropGrand: return tr("un chiffre du quotient trop grand");
    case Classe::quotientTropPetit: return tr("un chiffre du quotient trop petit");
    case Classe::zeroOublie: return tr("le zéro oublié au quotient");
    case Classe::table: return tr("une erreur de table de multiplication");
    case Classe::soustraction: return tr("une erreur de soustraction");
    case Classe::dejaAbaisse: return tr("un chiffre abaissé déjà utilisé");
    case Classe::sauteAbaisse: return tr("un chiffre sauté en abaissant");
    case Classe::egaliteDividende: return tr("le dividende de l'égalité");
    case Classe::egaliteProduit: return tr("le produit de l'égalité");
    case Classe::egaliteQuotient: return tr("le quotient de l'égalité");
    case Classe::egaliteDiviseur: return tr("le diviseur de l'égalité");
    case Classe::egaliteReste: return tr("le reste de l'égalité");
    case Classe::inegaliteReste: return tr("le reste de l'inégalité");
    case Classe::inegaliteDiviseur: return tr("le diviseur de l'inégalité");
    case Classe::malEcrite: return tr("une réponse mal écrite");
    }
    return QString();
}

// Synthese sets these words after "erreurs," and "aides," in the column heads and also before each
// wrong answer, so a new wording has to read well in both places.
QString ReponseFausse::nom(Genre g)
{
    switch (g) {
    case Genre::partiel: return tr("premier dividende partiel");
    case Genre::quotient: return tr("chiffre du quotient");
    case Genre::produit: return tr("produit");
    case Genre::reste: return tr("reste");
    case Genre::abaissement: return tr("chiffre abaissé");
    case Genre::egalite: return tr("égalité");
    case Genre::inegalite: return tr("inégalité");
    }
    return QString();
}

QJsonObject ReponseFausse::versJson() const
{
    // The kind of step is left out because genre() derives it from the class. QJsonValue has no
    // unsigned constructor, so partiel is widened to qint64, which holds any quint32.
    return {{u"classe"_s, QString::fromLatin1(nomsFichier[int(classe)])},
            {u"rang"_s, rang},
            {u"partiel"_s, qint64(partiel)},
            {u"diviseur"_s, int(diviseur)},
            {u"attendu"_s, attendu},
            {u"donne"_s, donne}};
}

std::optional<ReponseFausse> ReponseFausse::deJson(const QJsonObject &o)
{
    ReponseFausse r;
    const QString classe = o.value(u"classe"_s).toString();
    int i = 0;
    // Ends at nbClasses when no name matches. A missing or non-text "classe" reads as an empty
    // string, which is no name of the table, and is refused below in the same way.
    while (i < nbClasses && classe != QLatin1StringView(nomsFichier[i]))
        ++i;
    const QJsonValue rang = o.value(u"rang"_s), partiel = o.value(u"partiel"_s), diviseur = o.value(u"diviseur"_s);
    if (i == nbClasses || !rang.isDouble() || !partiel.isDouble() || !diviseur.isDouble()
        || !o.value(u"attendu"_s).isString() || !o.value(u"donne"_s).isString())
        return std::nullopt;
    // toInteger() gives its default for a number that is not whole, so 2.5 becomes -1 and fails
    // the range check that follows.
    const qint64 p = partiel.toInteger(-1), d = diviseur.toInteger(-1), n = rang.toInteger(-1);
    // Checked while the values are still wide: cast first, a divisor of 300 would turn into 44 and
    // pass. The bounds also keep the casts below from losing anything.
    if (p < 0 || p > 999999 || d < 0 || d > 99 || n < 0 || n > 9)
        return std::nullopt;
    r.classe = Classe(i);
    r.rang = int(n);
    r.partiel = quint32(p);
    r.diviseur = quint8(d);
    // Texts typed by a child are short; a longer one is not ours.
    r.attendu = o.value(u"attendu"_s).toString().left(64);
    r.donne = o.value(u"donne"_s).toString().left(64);
    return r;
}
