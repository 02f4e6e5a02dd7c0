// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <memory>

class LigneDeCommande;
class Reglages;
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
    // divisions posed, at the zoom kept in `reglages`, and the voice on when the options ask
    // for it or the child left it on, unless a screen reader already reads. False when the
    // window is not to open: the teacher cancelled the asking window, or prepared a worksheet
    // instead. Keeps the record on disk too, unless the options say not to.
    static bool ouvrir(Tfm &fm, const LigneDeCommande &options, Reglages &reglages);
    // Writes the worksheet the options ask for, on no display: the status to exit with.
    static int ecrireFiche(int &argc, char **argv, const LigneDeCommande &options);
    // Writes the kept record to the file the options name, with no window and no display.
    // The exit status: 0 once written.
    static int exporter(int &argc, char **argv, const LigneDeCommande &options);
};
