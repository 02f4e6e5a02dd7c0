// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/enonce.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks the teacher, before the window opens, for the division to pose. Checks as they type,
// says beside each box what is wrong, and offers "Commencer" only for a division the board holds.
// A whole division written in one box ("4063/10", "4063 : 10") fills both.
class DialoguePoser : public QDialog
{
    Q_OBJECT
public:
    explicit DialoguePoser(QWidget *parent = nullptr);

    // The division typed; valid once the dialog is accepted.
    Enonce enonce() const { return choisie; }

private:
    void repartir(QLineEdit *ecrite, const QString &texte);
    void verifier();

    QLineEdit *dividende, *diviseur;
    QLabel *fauteDividende, *fauteDiviseur;
    QPushButton *commencer;
    Enonce choisie;
};
