// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/partie.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// The report written to a file, its kind chosen by the name's extension: ".pdf" or ".csv".
// Shared by the report window and the command line.
class ExportBilan
{
    Q_DECLARE_TR_FUNCTIONS(ExportBilan)

public:
    enum class Format { aucun, pdf, csv };
    static Format format(const QString &chemin);

    // False, with `erreur` set in words for the teacher, when nothing sound was written.
    static bool ecrire(const QString &chemin, const std::vector<Partie> &parties, const QString &prenom,
                       const QString &remarque, QString &erreur);
};
