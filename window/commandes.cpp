// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/commandes.h"

#include <QAction>
#include <QWidget>

Commandes::Commandes(QWidget *fenetre) : QObject(fenetre), fenetre(fenetre)
{
    quitter = ajouter("quitter", tr("Quitter"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    nouvelle = ajouter("nouvelle", tr("Nouvelle division"), {QKeySequence(Qt::CTRL | Qt::Key_N)});
    aide = ajouter("aide", tr("À l'aide !"), {QKeySequence(Qt::Key_F1)});
    bilan = ajouter("bilan", tr("Bilan"), {QKeySequence(Qt::CTRL | Qt::Key_B)});
    // The teacher's: asks for a division in a small window and poses it at once.
    poser = ajouter("poser", tr("Poser une division…"), {QKeySequence(Qt::CTRL | Qt::Key_D)});
    zoomPlus = ajouter("zoomPlus", tr("Agrandir"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomMoins = ajouter("zoomMoins", tr("Rapetisser"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    zoomNormal = ajouter("zoomNormal", tr("Taille normale"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    pleinEcran = ajouter("pleinEcran", tr("Plein écran"), {QKeySequence(Qt::Key_F11)});
    // F11 held down switches once.
    pleinEcran->setAutoRepeat(false);
    voix = ajouter("voix", tr("Voix de la chouette"), {QKeySequence(Qt::CTRL | Qt::Key_L)});
    reecouter = ajouter("reecouter", tr("Réécouter le message"), {QKeySequence(Qt::CTRL | Qt::Key_R)});
}

QAction *Commandes::ajouter(const char *nom, const QString &texte, const QList<QKeySequence> &touches)
{
    auto *a = new QAction(texte, this);
    a->setObjectName(QLatin1StringView(nom));
    a->setShortcuts(touches);
    // The window is the one place the keys work, whichever control has the focus.
    a->setShortcutContext(Qt::WindowShortcut);
    fenetre->addAction(a);
    return a;
}
