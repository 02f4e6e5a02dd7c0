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
// given is checked here, before any window system is asked for, so that the help, the version
// and a refusal need no display. Qt's own options (-platform, -style...) are let through for
// the application object made afterwards.
class LigneDeCommande
{
    Q_DECLARE_TR_FUNCTIONS(LigneDeCommande)

public:
    LigneDeCommande();

    // Reads the arguments, the program's name first. False when the program is to stop at
    // once, with `statut` to exit with and `sortie` or `erreur` to print.
    bool lire(const QStringList &arguments);
    // What to say, ending in a newline, when no window system answers: made while the
    // language is installed, to be said when it no longer is.
    QString sansEcran() const;

    int statut = 0;
    QString sortie; // for standard output: the help, the version
    QString erreur; // for standard error, ending in a newline
    std::vector<Enonce> divisions;
    bool poser = false;
    bool pleinEcran = false;
    bool preparer = false; // the window that prepares a worksheet, instead of the board
    QString fiche;    // the worksheet to write instead of opening the window
    int niveau = 0;   // the level checked and locked, 1 to 3; 0 when the child chooses
    int nombre = 0;   // divisions drawn for the worksheet
    bool zero = false; // draw only divisions whose quotient holds a 0
    QString bilan;          // the file to write the report to, with no window, when given
    bool sansBilan = false; // keep no record on disk
    bool voix = false; // the owl's voice on from the start

    static constexpr int statutErreur = 2;
    static constexpr int statutSansEcran = 3;
    // The report could not be written where asked.
    static constexpr int statutBilan = 4;

private:
    bool refuser(const QString &message);
    bool lireFiche();

    QCommandLineParser analyseur;
    QCommandLineOption aide, version, division, dialogue, tableau, optionFiche, optionPreparer, optionNiveau, optionNombre,
        optionZero, exporter, sansTrace, parole;
    QStringList avecValeur, sansValeur; // the names of every option, Qt's included
};
