// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/clavier.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

void Clavier::groupeChoix(const std::vector<QWidget *> &boutons)
{
    ajouter(boutons, true);
    arret(groupes.back(), boutons.front());
}

void Clavier::groupeTouches(const std::vector<QWidget *> &controles)
{
    ajouter(controles, false);
    for (QWidget *c : controles)
        c->setFocusPolicy(Qt::NoFocus);
}

void Clavier::validation(const std::vector<QWidget *> &b)
{
    boites.insert(boites.end(), b.begin(), b.end());
    for (QWidget *w : b)
        w->installEventFilter(this);
}

// Enter in an answer box; true when the key is used up here.
bool Clavier::entree(QWidget *controle, const QKeyEvent *touche)
{
    if (touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter)
        return false;
    if (touche->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (std::find(boites.begin(), boites.end(), controle) == boites.end())
        return false;
    if (!touche->isAutoRepeat())
        emit valide();
    return true;
}

void Clavier::ajouter(const std::vector<QWidget *> &membres, bool choix)
{
    groupes.push_back({membres, choix});
    for (QWidget *m : membres)
        m->installEventFilter(this);
}

// A button of choice still takes the focus from a click, as every button does.
void Clavier::arret(const Groupe &g, const QWidget *membre) const
{
    const Qt::FocusPolicy autre = g.choix ? Qt::ClickFocus : Qt::NoFocus;
    const Qt::FocusPolicy stop = g.choix ? Qt::StrongFocus : Qt::TabFocus;
    for (QWidget *m : g.membres)
        m->setFocusPolicy(m == membre ? stop : autre);
}

// The next shown member in `sens` (+1 or -1), none past either end.
QWidget *Clavier::voisin(const Groupe &g, const QWidget *membre, int sens)
{
    auto ici = std::find(g.membres.begin(), g.membres.end(), membre);
    const int n = int(g.membres.size());
    for (int i = int(ici - g.membres.begin()) + sens; i >= 0 && i < n; i += sens)
        if (!g.membres[std::size_t(i)]->isHidden())
            return g.membres[std::size_t(i)];
    return nullptr;
}

bool Clavier::eventFilter(QObject *objet, QEvent *evenement)
{
    auto *membre = qobject_cast<QWidget *>(objet);
    if (evenement->type() == QEvent::KeyPress && entree(membre, static_cast<QKeyEvent *>(evenement)))
        return true;
    const auto g = std::find_if(groupes.begin(), groupes.end(), [membre](const Groupe &gr) {
        return std::find(gr.membres.begin(), gr.membres.end(), membre) != gr.membres.end();
    });
    if (g == groupes.end())
        return false;
    if (evenement->type() == QEvent::FocusIn) {
        arret(*g, membre);
        return false;
    }
    // A digit of the board takes no typing, whatever sends it.
    if (evenement->type() == QEvent::InputMethod && !g->choix)
        return true;
    if (evenement->type() != QEvent::KeyPress)
        return false;
    auto *touche = static_cast<QKeyEvent *>(evenement);
    if (touche->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (touche->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        const int sens = touche->key() == Qt::Key_Left || touche->key() == Qt::Key_Up ? -1 : 1;
        if (QWidget *suivant = voisin(*g, membre, sens)) {
            suivant->setFocus(Qt::TabFocusReason);
            if (g->choix)
                if (auto *bouton = qobject_cast<QAbstractButton *>(suivant))
                    bouton->click();
        }
        return true;
    }
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A button presses itself; a held key is one press, as a held mouse button is one click.
        if (g->choix)
            return false;
        if (!touche->isAutoRepeat())
            emit presse(membre);
        return true;
    default:
        return false;
    }
}
