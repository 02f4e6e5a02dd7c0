// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/partie.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// The teacher's report on A4 paper: the first name typed for this file only, the date, the
// summary, then each division drawn as the child left it with its wrong answers beside it.
class RapportPdf
{
    Q_DECLARE_TR_FUNCTIONS(RapportPdf)

public:
    // `remarque` is said under the summary: a record set aside, for one. False, with
    // `erreur` set, when the file cannot be written.
    static bool ecrire(const QString &chemin, const std::vector<Partie> &parties, const QString &prenom,
                       const QString &remarque, QString &erreur);
};
