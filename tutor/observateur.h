// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happens in a lesson, told to whoever listens beside the board: the teacher's
// record, the owl's voice. The tutor raises each event once its own state says it (the
// step is set first) and does not know who listens; it needs no one to run. A listener
// only reads: it never calls the tutor back from an event.

#include "messages/message.h"
#include "tutor/etape.h"

#include <QString>

class Observateur
{
public:
    // A division is posed on the board.
    struct Debut
    {
        quint32 dividende;
        quint8 diviseur;
        quint8 niveau;
        bool donnee; // set by the teacher rather than drawn
    };

    // A wrong answer, in the lesson's words.
    struct Faute
    {
        Etape etape;
        int rang;         // the quotient digit under way, 1 for the first; at a bring-down, the next one
        Message code;     // the owl's answer, which names the equality's wrong member
        quint32 partiel;  // the partial dividend of the step
        quint8 diviseur;
        QString attendu;  // the answer expected, as the child would write it
        QString donne;    // the answer given
        // At a bring-down, the columns of the digit expected and of the one clicked.
        int colonneAttendue = 0, colonneDonnee = 0;
    };

    // How an exercise ended.
    enum class Sortie {
        terminee,      // the equality is right, by the child or by the help
        nouvelle,      // left for another division
        quitter,       // left by "Quitter"
        fermee,        // left by closing the window
    };
    struct Fin
    {
        Sortie sortie;
        quint32 erreurs;
        quint32 aides;
    };

    virtual ~Observateur() = default;

    virtual void commence(const Debut &) {}
    // The owl says `code`, in these words.
    virtual void dit(Message, const QString &) {}
    virtual void faute(const Faute &) {}
    // The help gives the answer of this step.
    virtual void aide(Etape, int /*rang*/) {}
    virtual void termine(const Fin &) {}
};
