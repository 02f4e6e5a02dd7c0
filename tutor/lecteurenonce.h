// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/enonce.h"

#include <QCoreApplication>
#include <QString>

// Reads a division typed by the teacher, on the command line or in the window that asks for
// one, and keeps out whatever the board cannot hold. The one place that knows those limits.
class LecteurEnonce
{
    Q_DECLARE_TR_FUNCTIONS(LecteurEnonce)

public:
    // Where the fault lies, so that a form can say it beside the right box.
    enum class Champ { aucun, dividende, diviseur, division };

    struct Resultat
    {
        Enonce enonce;
        Champ champ = Champ::aucun;
        QString message; // plain French, naming the value; empty when the division is fine
        bool valide() const { return champ == Champ::aucun; }
    };

    // Each alone, as typed in its box: the one set in `enonce` when valid.
    static Resultat lireDividende(const QString &texte);
    static Resultat lireDiviseur(const QString &texte);
    // Dividend and divisor as typed in two boxes.
    static Resultat lire(const QString &dividende, const QString &diviseur);
    // "4063/10", as given on the command line; the caller names the whole text in its message.
    static Resultat lire(const QString &division);

    // What the board can hold, in one sentence.
    static QString limites();

    static constexpr quint8 diviseurMin = 2, diviseurMax = 99;
    // Two digits at least: the board writes every dividend over two columns or more.
    static constexpr quint32 dividendeMin = 10, dividendeMax = 99999;
    // One row of products and remainders per quotient digit.
    static constexpr quint32 quotientMax = 9999;

private:
    static Resultat nombre(const QString &texte, Champ champ, quint32 &valeur);
};
