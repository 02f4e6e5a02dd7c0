// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/enonce.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <vector>

// The program's options. Each is declared in the constructor and read in lire(); what is
// given is checked here, before the window is made.
class LigneDeCommande
{
    Q_DECLARE_TR_FUNCTIONS(LigneDeCommande)

public:
    LigneDeCommande();

    // Reads the arguments, the program's name first. False when the program is to stop at
    // once, with `statut` to exit with and `sortie` or `erreur` to print.
    bool lire(const QStringList &arguments);

    int statut = 0;
    QString sortie; // for standard output: the help, the version
    QString erreur; // for standard error, ending in a newline
    std::vector<Enonce> divisions;
    bool poser = false;
    bool pleinEcran = false;

    static constexpr int statutErreur = 2;

private:
    bool refuser(const QString &message);

    QCommandLineParser analyseur;
    QCommandLineOption aide, version, division, dialogue, tableau;
};
