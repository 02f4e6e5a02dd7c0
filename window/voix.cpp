// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/voix.h"

#include "tutor/tuteur.h"
#include "window/parole.h"

#include <QAbstractButton>
#include <QAction>

Voix::Voix(Tuteur &tuteur, Parole &parole, QAction *bascule, QAction *reecouter, QAbstractButton *bouton)
    : tuteur(tuteur), parole(parole), bascule(bascule), actionReecouter(reecouter), bouton(bouton)
{
    bascule->setCheckable(true);
    bouton->setCheckable(true);
    // The button is the switch's face: a click triggers the command, which checks them both.
    connect(bouton, &QAbstractButton::clicked, this, [this] { this->bascule->trigger(); });
    connect(bascule, &QAction::triggered, this, [this](bool on) {
        if (!on)
            eteindre();
        else if (!allumer())
            return; // no voice: nothing was chosen
        emit choisie(on);
    });
    connect(reecouter, &QAction::triggered, this, &Voix::reecouter);
    connect(&parole, &Parole::perdue, this, &Voix::perdre);
    tuteur.ecouter(*this);
    decrire();
}

Voix::~Voix() { tuteur.oublier(*this); }

QLocale Voix::langue()
{
    //: The language of this translation, as a speech synthesiser knows it: es, it, pt, pt-BR.
    return QLocale(tr("fr", "langue de la voix"));
}

bool Voix::allumee() const { return bascule->isChecked(); }

bool Voix::allumer()
{
    bascule->setChecked(true);
    if (!parole.dire(tuteur.texteMessage(), langue())) {
        perdre();
        return false;
    }
    decrire();
    return true;
}

void Voix::eteindre()
{
    bascule->setChecked(false);
    parole.taire();
    decrire();
}

void Voix::dit(Message, const QString &texte)
{
    if (allumee() && !parole.dire(texte, langue()))
        perdre();
}

// Even with the voice off: the child who missed a message hears it once.
void Voix::reecouter()
{
    if (!parole.dire(tuteur.texteMessage(), langue()))
        perdre();
}

void Voix::perdre()
{
    bascule->setChecked(false);
    bascule->setEnabled(false);
    actionReecouter->setEnabled(false);
    decrire();
}

void Voix::decrire()
{
    bouton->setChecked(allumee());
    bouton->setEnabled(bascule->isEnabled());
    const QString touches = bascule->shortcut().toString(QKeySequence::NativeText);
    const QString encore = actionReecouter->shortcut().toString(QKeySequence::NativeText);
    if (!parole.empechement().isEmpty())
        bouton->setToolTip(parole.empechement());
    else if (allumee())
        //: %1 and %2 are keys, Ctrl+L and Ctrl+R.
        bouton->setToolTip(tr("La chouette lit ses messages à voix haute. Clique pour l'arrêter (%1) ; %2 fait "
                              "réécouter le message.")
                               .arg(touches, encore));
    else
        bouton->setToolTip(tr("Clique pour que la chouette lise ses messages à voix haute (%1) ; %2 fait "
                              "réécouter le message.")
                               .arg(touches, encore));
}
