// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tutor/lecteurenonce.h"

#include "tutor/case.h"
#include "tutor/lecteurnombre.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Champ = LecteurEnonce::Champ;
using Resultat = LecteurEnonce::Resultat;

// Leaves `enonce` at its zeros and relies on `champ` alone to mark the failure: valide() is true
// only for Champ::aucun, so a fault must come with a real field.
Resultat faute(Champ champ, const QString &message)
{
    Resultat r;
    r.champ = champ;
    r.message = message;
    return r;
}

// ASCII digits only, so digits of other scripts, signs, commas and spaces left inside all fail. An
// empty text fails too: it holds no number.
bool chiffres(QStringView texte)
{
    if (texte.isEmpty())
        return false;
    for (QChar c : texte)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Ten to the power of the board's columns or rows, less one: the largest number they hold.
constexpr quint32 plusGrand(int chiffres)
{
    // For 5 columns n goes from 1 to 100000, and 99999 comes back. A quint32 holds the power up to
    // 9 digits; ten would wrap around.
    quint32 n = 1;
    for (int i = 0; i < chiffres; ++i)
        n *= 10;
    return n - 1;
}
// Ties the limits to the board: changing its columns or rows without dividendeMax or quotientMax
// stops the build.
static_assert(plusGrand(Case::nbColonnes) == LecteurEnonce::dividendeMax);
// The rows set the quotient's limit, not Case::nbQuotient: 4 rows give 9999, although the cell
// table has 5 quotient digits.
static_assert(plusGrand(Case::nbLignes) == LecteurEnonce::quotientMax);

bool signeDeDivision(QChar c) { return c == u'/' || c == u':' || c == u'\u00f7'; }

} // namespace

// Builds the quotation piece by piece, a piece being one character or its written-out form.
// Lengths count UTF-16 units, and the ellipsis comes on top, so a cut text may be `longueur` + 1
// long.
QString LecteurEnonce::citer(const QString &texte, int longueur)
{
    QString vu;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        QString morceau(c);
        // A surrogate pair moves as one piece, with `i` stepping over its second half; otherwise
        // the cut could fall between the halves and leave an invalid character.
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            morceau += texte[++i];
        else if (c.category() == QChar::Other_Control)
            morceau = u"\\x%1"_s.arg(uint(c.unicode()), 2, 16, QChar(u'0'));
        // Those that reorder or hide what follows them, and line breaks of another name.
        else if (c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line
                 || c.category() == QChar::Separator_Paragraph)
            morceau = u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        // Tested before appending, so an escape goes in whole or not at all: with a limit of 24,
        // 22 letters followed by an escape character stop at the 22 letters, as "\x1b" would make
        // 26.
        if (vu.size() + morceau.size() > longueur)
            return vu + u'\u2026';
        vu += morceau;
    }
    return vu;
}

// A whole number without sign, leading zeros allowed; longer than any limit is reported as such.
Resultat LecteurEnonce::nombre(const QString &texte, Champ champ, quint32 &valeur)
{
    // `valeur` is written only on success. The checks go from text to number: empty, not digits,
    // too many digits, then the conversion. Whether the value suits the field is left to
    // lireDividende() and lireDiviseur().
    const QString t = texte.trimmed();
    const bool dividende = champ == Champ::dividende;
    if (t.isEmpty())
        return faute(champ, dividende ? tr("Il manque le dividende.") : tr("Il manque le diviseur."));
    // Badly grouped thousands come back unchanged, so the digit test below refuses them by their
    // remaining space: "4 063" becomes "4063", but "40 63" stays as it is.
    const QString n = LecteurNombre::sansMilliers(t);
    // Too long to quote: said by its length, so that the message stays short whatever is pasted.
    const auto tropLong = [&](qsizetype longueur) {
        return faute(champ, dividende ? tr("Le dividende écrit a %1 caractères, et le tableau n'a que %2 colonnes : "
                                           "il va jusqu'à %3.")
                                            .arg(longueur).arg(Case::nbColonnes).arg(dividendeMax)
                                      : tr("Le diviseur écrit a %1 caractères : il va de %2 à %3.")
                                            .arg(longueur).arg(diviseurMin).arg(diviseurMax));
    };
    if (!chiffres(n)) {
        if (t.size() > longueurCitee)
            return tropLong(t.size());
        // A minus sign before a proper number gets its own message, "- 4 063" included; "--5" or
        // "-x" falls through to the general one.
        if (t.startsWith(u'-') && chiffres(LecteurNombre::sansMilliers(t.mid(1).trimmed())))
            return faute(champ, dividende
                                    ? tr("«\u00a0%1\u00a0» est négatif : le dividende est un nombre entier positif.").arg(citer(t))
                                    : tr("«\u00a0%1\u00a0» est négatif : le diviseur est un nombre entier positif.").arg(citer(t)));
        return faute(champ, dividende ? tr("«\u00a0%1\u00a0» n'est pas un nombre entier : écrivez le dividende avec des "
                                           "chiffres seulement.")
                                            .arg(citer(t))
                                      : tr("«\u00a0%1\u00a0» n'est pas un nombre entier : écrivez le diviseur avec des "
                                           "chiffres seulement.")
                                            .arg(citer(t)));
    }
    // A view into `n`, which must outlive it. The last character is kept even when it is a zero,
    // so "000" becomes "0" and the callers can give their own message for zero.
    QStringView sansZeros(n);
    while (sansZeros.size() > 1 && sansZeros.front() == u'0')
        sansZeros = sansZeros.mid(1);
    // Counted without the leading zeros, so "0000123" passes as 123. The same bound serves the
    // divisor: 12345 gets through here and is refused by the range test in lireDiviseur().
    if (sansZeros.size() > Case::nbColonnes) {
        if (sansZeros.size() > longueurCitee)
            return tropLong(t.size());
        // Between 6 and 24 digits remain here, few enough to quote, without their leading zeros or
        // spaces.
        const QString m = sansZeros.toString();
        return faute(champ, dividende
                                ? tr("Le dividende %1 a %2 chiffres, et le tableau n'a que %3 colonnes : il va jusqu'à %4.")
                                      .arg(m).arg(sansZeros.size()).arg(Case::nbColonnes).arg(dividendeMax)
                                : tr("Le diviseur %1 ne convient pas : il va de %2 à %3.").arg(m).arg(diviseurMin).arg(diviseurMax));
    }
    // At most 5 digits are left, so the conversion can neither fail nor overflow.
    valeur = sansZeros.toUInt();
    return {};
}

Resultat LecteurEnonce::lireDividende(const QString &texte)
{
    quint32 dividende = 0;
    if (Resultat r = nombre(texte, Champ::dividende, dividende); !r.valide())
        return r;
    // Zero is tested before the minimum, or it would be described as a one-digit dividend. No test
    // for the maximum is needed: nombre() lets through 5 digits at most, and 99999 is
    // dividendeMax.
    if (dividende == 0)
        return faute(Champ::dividende, tr("Le dividende ne peut pas être 0 : il va de %1 à %2.").arg(dividendeMin).arg(dividendeMax));
    if (dividende < dividendeMin)
        return faute(Champ::dividende,
                     tr("Le dividende %1 n'a qu'un chiffre : il en faut au moins 2, de %2 à %3.")
                         .arg(dividende).arg(dividendeMin).arg(dividendeMax));
    Resultat r;
    r.enonce.dividende = dividende;
    return r;
}

Resultat LecteurEnonce::lireDiviseur(const QString &texte)
{
    quint32 diviseur = 0;
    if (Resultat r = nombre(texte, Champ::diviseur, diviseur); !r.valide())
        return r;
    if (diviseur == 0)
        return faute(Champ::diviseur, tr("On ne peut pas diviser par 0 : le diviseur va de %1 à %2.").arg(diviseurMin).arg(diviseurMax));
    // Catches 1 as well as 100 to 99999, which nombre() accepts. Only after this test does the
    // value fit the quint8 it is cast to.
    if (diviseur < diviseurMin || diviseur > diviseurMax)
        return faute(Champ::diviseur,
                     tr("Le diviseur %1 ne convient pas : il va de %2 à %3.").arg(diviseur).arg(diviseurMin).arg(diviseurMax));
    Resultat r;
    r.enonce.diviseur = static_cast<quint8>(diviseur);
    return r;
}

Resultat LecteurEnonce::lire(const QString &dividendeTape, const QString &diviseurTape)
{
    // The first fault found is the one returned: with both boxes wrong, only the dividend's is
    // told. The comparisons between the two numbers need both to be valid, and the division by
    // `diviseur` needs it not to be zero.
    const Resultat a = lireDividende(dividendeTape);
    if (!a.valide())
        return a;
    const Resultat b = lireDiviseur(diviseurTape);
    if (!b.valide())
        return b;
    const quint32 dividende = a.enonce.dividende, diviseur = b.enonce.diviseur;

    // Below the divisor, no group of leading digits would ever hold it.
    if (dividende < diviseur)
        return faute(Champ::division, tr("Le dividende %1 est plus petit que le diviseur %2 : il doit être au moins égal au diviseur.")
                                          .arg(dividende).arg(diviseur));
    if (dividende / diviseur > quotientMax) {
        // The largest dividend whose quotient still fits: for divisor 2, 10000 x 2 - 1 = 19999,
        // and 19999 / 2 is 9999. Only divisors 2 to 9 get here, since 99999 / 10 is already 9999.
        const quint32 jusqua = (quotientMax + 1) * diviseur - 1;
        return faute(Champ::division,
                     tr("Le quotient de %1 par %2 aurait %3 chiffres, et le tableau n'a de place que pour %4 : "
                        "avec le diviseur %2, le dividende va jusqu'à %5.")
                         .arg(dividende).arg(diviseur).arg(QString::number(dividende / diviseur).size())
                         .arg(Case::nbLignes).arg(jusqua));
    }
    Resultat r;
    // Only here are both members set; the one-box readers leave the other at 0.
    r.enonce = {dividende, static_cast<quint8>(diviseur)};
    return r;
}

std::optional<std::pair<QString, QString>> LecteurEnonce::separer(const QString &division)
{
    // Two signs are refused rather than split at the first: "12/3/4" has no single reading. The
    // sides are not checked, and either may be empty.
    if (std::count_if(division.begin(), division.end(), signeDeDivision) != 1)
        return std::nullopt;
    // The count above is exactly one, so the search cannot end at end().
    const qsizetype signe = std::find_if(division.begin(), division.end(), signeDeDivision) - division.begin();
    return std::pair{division.left(signe).trimmed(), division.mid(signe + 1).trimmed()};
}

Resultat LecteurEnonce::lire(const QString &division)
{
    // "4063/" is split too, with an empty right side, so the two-box overload reports the missing
    // divisor.
    if (const auto parties = separer(division))
        return lire(parties->first, parties->second);
    // A number alone, "4 063" included, is taken for a dividend and the fault is put on the
    // divisor. Anything else without exactly one sign, such as "12/3/4", gets the general message.
    if (chiffres(LecteurNombre::sansMilliers(division.trimmed())))
        return faute(Champ::diviseur, tr("Il manque le diviseur : écrivez la division sous la forme dividende/diviseur, "
                                         "par exemple 4063/10."));
    return faute(Champ::division, tr("Ce n'est pas une division : écrivez-la sous la forme dividende/diviseur, "
                                     "par exemple 4063/10."));
}

QString LecteurEnonce::limites()
{
    // Filled from the constants the checks use, so the sentence follows them when they change; the
    // last figure is the number of rows.
    return tr("Le tableau peut poser un dividende de %1 à %2 et un diviseur de %3 à %4 ; le dividende doit être "
              "au moins égal au diviseur, et le quotient avoir au plus %5 chiffres.")
        .arg(dividendeMin).arg(dividendeMax).arg(diviseurMin).arg(diviseurMax).arg(Case::nbLignes);
}
