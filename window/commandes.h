// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QWidget;

// The window's commands, each an action with its words and its keys, which work wherever
// the focus is in the window. The buttons trigger theirs; the window connects each to what
// it does. A new command is one more entry in the constructor.
class Commandes : public QObject
{
    Q_OBJECT
public:
    explicit Commandes(QWidget *fenetre);

    QAction *quitter, *nouvelle, *aide, *bilan, *poser;
    QAction *zoomPlus, *zoomMoins, *zoomNormal, *pleinEcran;
    QAction *voix, *reecouter; // the owl reads its messages aloud; the one on show again

private:
    QAction *ajouter(const char *nom, const QString &texte, const QList<QKeySequence> &touches);

    QWidget *fenetre;
};
