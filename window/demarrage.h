// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <memory>

class LigneDeCommande;
class Tfm;

// The program's start once its options are read: the window system, then the window.
class Demarrage
{
public:
    // The application object. Where no window system answers (no display, a platform that
    // cannot start), Qt would abort blaming the installation; this prints `sansEcran` instead
    // and ends the program with LigneDeCommande::statutSansEcran.
    static std::unique_ptr<QApplication> application(int &argc, char **argv, const QString &sansEcran);
    // Asks for a division first when the options say so, then shows `fm` with the options'
    // divisions posed. False when the window is not to open: the teacher cancelled the asking
    // window, or prepared a worksheet instead.
    static bool ouvrir(Tfm &fm, const LigneDeCommande &options);
    // Writes the worksheet the options ask for, on no display: the status to exit with.
    static int ecrireFiche(int &argc, char **argv, const LigneDeCommande &options);
};
