// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/observateur.h"

#include <QCoreApplication>
#include <QLocale>
#include <QObject>

class Parole;
class QAbstractButton;
class QAction;
class Tuteur;

// The owl's voice, for the child who reads with difficulty: while it is on, each new message
// of the bubble is read aloud as it appears, in the program's language, cutting the one still
// being read. It listens to the tutor beside the board and changes nothing of the lesson.
// Its switch is a command (its action and the speaker button); "réécouter" says the message
// on show again.
class Voix : public QObject, public Observateur
{
    Q_OBJECT
public:
    Voix(Tuteur &tuteur, Parole &parole, QAction *bascule, QAction *reecouter, QAbstractButton *bouton);
    ~Voix() override;

    bool allumee() const;
    // Switches the voice on, saying the message on show at once; false, with the button telling
    // why, when there is no voice.
    bool allumer();
    void eteindre();
    // The language the owl's texts are in, which the voice speaks.
    static QLocale langue();

    void dit(Message, const QString &texte) override;

signals:
    // The child switched the voice on or off.
    void choisie(bool allumee);

private:
    void reecouter();
    void perdre();
    void decrire();

    Tuteur &tuteur;
    Parole &parole;
    QAction *bascule, *actionReecouter;
    QAbstractButton *bouton;
};
