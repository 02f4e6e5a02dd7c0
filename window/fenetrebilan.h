// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Carnet;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Bilan": today's divisions for the teacher, with their wrong answers and helps, the most
// frequent slip and the totals; saved as PDF or CSV, or erased. It only shows the record.
class FenetreBilan : public QDialog
{
    Q_OBJECT
public:
    // At the zoom of the window it opens from.
    FenetreBilan(Carnet &carnet, qreal zoom, QWidget *parent = nullptr);

    // What the two buttons do once a file is chosen; the file dialog is theirs.
    bool enregistrer(const QString &chemin);
    // After the teacher said yes.
    void effacer();

private:
    void remplir();
    void choisirFichier(const QString &filtre, const QString &extension);
    void demanderEffacer();

    Carnet &carnet;
    QLabel *resume, *remarque;
    QTableWidget *table;
    QLineEdit *prenom;
    QPushButton *pdf, *csv, *efface, *fermer;
};
