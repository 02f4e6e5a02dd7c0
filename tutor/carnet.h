// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/observateur.h"
#include "tutor/partie.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <optional>
#include <vector>

// The teacher's record: every division played, kept as it ends or is left. It listens to the
// tutor; kept in a file when given one, written whole and atomically after each division, so
// that a crash loses at most the division under way. Nothing else is kept: no name, no account.
class Carnet : public Observateur
{
    Q_DECLARE_TR_FUNCTIONS(Carnet)

public:
    // Where the record lives: the user's data directory, "koralume/bilan.json".
    static QString cheminParDefaut();

    // Keeps the record in `chemin` from now on, reading what it holds. A file that cannot be
    // read as a record is set aside under another name and a fresh record begins; miseDeCote()
    // then says where it went.
    void garderDans(const QString &chemin);
    QString chemin() const { return fichier; }

    const std::vector<Partie> &parties() const { return liste; }
    // Those begun on `jour`.
    std::vector<Partie> du(const QDate &jour) const;

    // Forgets everything, the file included. False, with probleme() set, if the file stays.
    bool effacer();

    // What went wrong with the file, in words for the teacher; empty when all is well.
    QString miseDeCote() const { return aside; }
    QString probleme() const { return erreur; }

    void commence(const Debut &d) override;
    void dit(Message code, const QString &) override;
    void faute(const Faute &f) override;
    void aide(Etape etape, int rang) override;
    void termine(const Fin &f) override;

private:
    void lire();
    void ecrire();
    void pas();

    QString fichier;
    std::vector<Partie> liste;
    std::optional<Partie> enCours;
    QElapsedTimer chrono;
    bool aidePendante = false;
    QString aside, erreur;
};
