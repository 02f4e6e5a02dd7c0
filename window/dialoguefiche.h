// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tutor/enonce.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

class Hasard;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Prepares a worksheet with its key: divisions drawn at a level (how many, whether their
// quotient holds a 0) or the teacher's own, one a line, checked as the asking window checks
// one; then "Enregistrer en PDF…" asks where and writes it.
class DialogueFiche : public QDialog
{
    Q_OBJECT
public:
    explicit DialogueFiche(QWidget *parent = nullptr);
    ~DialogueFiche() override;

private:
    void verifier();
    void enregistrer();
    // The teacher's divisions, or none with what is wrong said beside them.
    std::optional<std::vector<Enonce>> donnees() const;

    QRadioButton *auHasard, *propres;
    QComboBox *niveau;
    QSpinBox *nombre;
    QCheckBox *zero;
    QPlainTextEdit *divisions;
    QLabel *faute, *etat;
    QPushButton *enregistrer_;
    std::unique_ptr<Hasard> hasard;
};
