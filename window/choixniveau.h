// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRadioButton>

class CadreNiveaux;

// A level button, drawn from a picture per state over the frame it stands in.
class ChoixNiveau : public QRadioButton
{
public:
    ChoixNiveau(const QString &texte, CadreNiveaux *cadre, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CadreNiveaux *cadre;
};
