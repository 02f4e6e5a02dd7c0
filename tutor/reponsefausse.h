// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/observateur.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

#include <optional>

// One wrong answer as the teacher's record keeps it: the step it was given at, what kind of
// slip it is, and the numbers to say it with, in whatever language the report is read.
class ReponseFausse
{
    Q_DECLARE_TR_FUNCTIONS(ReponseFausse)

public:
    // The kinds of step a division goes through, as the report counts them.
    enum class Genre : quint8 { partiel, quotient, produit, reste, abaissement, egalite, inegalite };
    static constexpr int nbGenres = 7;

    enum class Classe : quint8 {
        ditAssezGrand,     // "oui" where the divisor did not go in
        ditPasAssezGrand,  // "non" where it did
        quotientTropGrand, // the product would pass the partial dividend
        quotientTropPetit, // the remainder would reach the divisor
        zeroOublie,        // a digit where the quotient has a 0
        table,             // a times-table slip in the product
        soustraction,      // a subtraction slip in the remainder
        dejaAbaisse,       // a digit already used brought down
        sauteAbaisse,      // a digit skipped
        egaliteDividende,
        egaliteProduit,    // neither factor right
        egaliteQuotient,   // the divisor right, the quotient not
        egaliteDiviseur,   // the quotient right, the divisor not
        egaliteReste,
        inegaliteReste,
        inegaliteDiviseur,
        malEcrite,         // typed as no plain whole number
    };
    static constexpr int nbClasses = 17;

    Classe classe = Classe::malEcrite;
    int rang = 0;         // the quotient digit under way, 1 for the first
    quint32 partiel = 0;  // the partial dividend of the step
    quint8 diviseur = 0;
    QString attendu, donne;

    // The class of a wrong answer the tutor refused.
    static ReponseFausse de(const Observateur::Faute &faute);

    Genre genre() const { return genreDe(classe); }
    static Genre genreDe(Classe c);

    // The answer in words a teacher reads at a glance: "7 × 8 : 54 au lieu de 56".
    QString texte() const;
    // The class in plain words, to follow "Souvent :": "le zéro oublié au quotient".
    static QString nom(Classe c);
    // The kind of step, as a column of the report names it: "quotient".
    static QString nom(Genre g);

    QJsonObject versJson() const;
    // None when `objet` is not one versJson() wrote.
    static std::optional<ReponseFausse> deJson(const QJsonObject &objet);
};
