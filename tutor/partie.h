// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/observateur.h"
#include "tutor/releve.h"
#include "tutor/reponsefausse.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>

#include <array>
#include <optional>
#include <vector>

// One division as the teacher's record keeps it: when and what it was, how it ended, each
// wrong answer and help by kind of step, and the steps passed, so that it can be drawn again
// as the child left it.
class Partie
{
    Q_DECLARE_TR_FUNCTIONS(Partie)

public:
    QDateTime debut;
    qint64 dureeMs = 0;
    quint32 dividende = 0;
    quint8 diviseur = 0;
    quint8 niveau = 0;
    bool donnee = false; // set by the teacher rather than drawn
    Observateur::Sortie sortie = Observateur::Sortie::fermee;
    // One letter per step passed, in order: 'j' answered by the child, 'a' by the help.
    QString parcours;
    std::vector<ReponseFausse> fautes;
    std::array<int, ReponseFausse::nbGenres> aides{};

    int erreurs(ReponseFausse::Genre g) const;
    int aidesDe(ReponseFausse::Genre g) const { return aides.at(std::size_t(g)); }
    int totalErreurs() const { return int(fautes.size()); }
    int totalAides() const;

    // "4063 : 10"
    QString division() const;
    // How it ended: "terminée", "laissée pour une nouvelle", "Quitter", "fenêtre fermée".
    QString nomSortie() const;
    QString origine() const;

    // The board as the child left it, the help's answers in red.
    Releve releve() const;

    QJsonObject versJson() const;
    // None when `objet` is not one versJson() wrote, or holds a division the board cannot.
    static std::optional<Partie> deJson(const QJsonObject &objet);
};
