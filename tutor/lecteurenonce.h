// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/enonce.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <utility>

// Reads a division typed by the teacher, on the command line or in the window that asks for
// one, and keeps out whatever the board cannot hold. The one place that knows those limits
// and the ways a teacher writes a division.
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
        QString message; // in the language installed, quoting the value as citer() shows it; empty when fine
        bool valide() const { return champ == Champ::aucun; }
    };

    // Each alone, as typed in its box: the one set in `enonce` when valid. A number may have
    // its thousands apart, as French writes them: "98 765".
    static Resultat lireDividende(const QString &texte);
    static Resultat lireDiviseur(const QString &texte);
    // Dividend and divisor as typed in two boxes.
    static Resultat lire(const QString &dividende, const QString &diviseur);
    // A whole division: "4063/10", "4063:10", "4063÷10", "4 063 / 10". The caller names the
    // whole text in its message.
    static Resultat lire(const QString &division);
    // The text before and after the one division sign of `division`, as written; none when it
    // has no sign or more than one.
    static std::optional<std::pair<QString, QString>> separer(const QString &division);

    // A value typed, as a message shows it: control characters written out ("\x1b"), so
    // that a terminal shows them instead of obeying them, and a long value cut short.
    static QString citer(const QString &texte, int longueur = longueurCitee);

    // What the board can hold, in one sentence.
    static QString limites();

    static constexpr quint8 diviseurMin = 2, diviseurMax = 99;
    // Two digits at least: the board writes every dividend over two columns or more.
    static constexpr quint32 dividendeMin = 10, dividendeMax = 99999;
    // One row of products and remainders per quotient digit.
    static constexpr quint32 quotientMax = 9999;
    // Characters of a value a message quotes at most; longer ones are cut, and said by their length.
    static constexpr int longueurCitee = 24;
    // A file's name is quoted whole, as far as a terminal line or two shows it.
    static constexpr int longueurCheminCite = 160;

private:
    static Resultat nombre(const QString &texte, Champ champ, quint32 &valeur);
};
