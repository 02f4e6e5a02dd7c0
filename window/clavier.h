// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <vector>

class QKeyEvent;
class QWidget;

// The keyboard in the window's groups of controls: the levels, oui and non, the
// dividend's digits. A group is one tab stop, the member last entered; the arrow
// keys move inside it. Space or Enter on a label or a digit presses it as a click
// would; in the levels, as on any desktop, moving chooses.
class Clavier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Buttons that choose as they are reached, from the first, which is the stop until one is entered.
    void groupeChoix(const std::vector<QWidget *> &boutons);
    // Controls pressed by Space or Enter; none is a stop until the focus is put on one.
    void groupeTouches(const std::vector<QWidget *> &controles);
    // Boxes in which Enter validates the answer, as "valider" does.
    void validation(const std::vector<QWidget *> &boites);

signals:
    void presse(QWidget *controle);
    void valide();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    struct Groupe
    {
        std::vector<QWidget *> membres;
        bool choix;
    };
    void ajouter(const std::vector<QWidget *> &membres, bool choix);
    void arret(const Groupe &g, const QWidget *membre) const;
    static QWidget *voisin(const Groupe &g, const QWidget *membre, int sens);
    bool entree(QWidget *controle, const QKeyEvent *touche);
    std::vector<Groupe> groupes;
    std::vector<QWidget *> boites;
};
