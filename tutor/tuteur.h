// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The division tutor: runs one exercise at a time, step by step, on the board.
// Each public handler is called by the window when its control is clicked and
// runs to completion; the only wait is the pointing-out of the quotient's boxes.
// It decides from its own state (the exercise, the divisions the teacher gave, what
// it awaits) and from what the handler is given; it writes to the board, never
// reading it back, and tells its listeners what happens.

#include "messages/message.h"
#include "messages/attendu.h"
#include "tutor/enonce.h"
#include "tutor/exercice.h"
#include "tutor/observateur.h"

#include <QString>

#include <chrono>
#include <deque>
#include <vector>

class Hasard;
class Pause;
class Plateau;
struct Saisie;

class Tuteur
{
public:
    Tuteur(Plateau &plateau, Hasard &hasard, Pause &pause);

    const Exercice &etat() const { return ex; }
    // What the child is to do next.
    Attendu attendu() const { return attente; }
    // The message in the bubble now: the greeting until the owl says another.
    Message message() const { return dernier; }
    QString texteMessage() const { return texteDernier; }

    // Listeners are told what happens from now on, in the order they came; each must outlive
    // the tutor or be forgotten first.
    void ecouter(Observateur &o);
    void oublier(Observateur &o);

    // Levels and the start of an exercise.
    void niv1Click();
    void niv2Click();
    void niv3Click();
    void demarrerClick();
    // Divisions set by the teacher, posed in this order by the next "Nouvelle division"s, before
    // those set earlier and still waiting, and before any is drawn again. Each has been checked
    // by LecteurEnonce.
    void donner(const std::vector<Enonce> &serie);
    // From now on draws only divisions whose quotient has a 0 among its digits.
    void viserZero(bool zero) { zeroSeulement = zero; }

    // First partial dividend.
    void ouiClick();
    void nonClick();

    // Digit cycle and final equality.
    void validClick(const Saisie &saisie);
    // A dividend digit clicked, by its column.
    void Edit2Click(int colonne);

    void hilfeClick();

    // The window is closing, by "Quitter" or otherwise: an exercise under way is left. What
    // the board shows and the step stay as they were.
    void laisser(Observateur::Sortie comment);

    // Says `code` in the bubble, with what goes with it on the board.
    void dire(Message code);

    static constexpr std::chrono::milliseconds dureePointage{1000};

private:
    void choisirNiveau(quint8 niveau);
    void effacer();
    bool tirer();
    void afficherNombres();
    void afficherScore(bool montrer);

    void commencer();
    void demanderSiAssezGrand();
    void allonger();
    void partielJuste();
    void pointer(int colonne, int rang);

    void verifierChiffre(const QString &reponse);
    void quotientJuste();
    void produitJuste();
    void resteJuste();
    void abaisser(int colonne);

    void demanderEgalite();
    void verifierEgalite(const Saisie &saisie);
    void aideEgalite();
    void finir(Message code);

    // Every wrong answer goes through here: counted, told, then answered in the bubble.
    void refuser(Message code, const QString &attendu, const QString &donne, int colonneAttendue = 0,
                 int colonneDonnee = 0);
    void terminer(Observateur::Sortie comment);
    template <typename Evenement> void raconter(Evenement evenement);

    void attendre(Attendu quoi);
    void ecrire(Case c, quint32 chiffre);
    // Fills the cells of row `ligne` with `nombre`, its units digit in the current column.
    void ecrireNombre(quint32 nombre, bool produit);

    Plateau &plateau;
    Hasard &hasard;
    Pause &pause;
    Exercice ex;
    std::deque<Enonce> donnees;
    Attendu attente = Attendu::niveau;
    Message dernier = Message::accueil;
    QString texteDernier;
    std::vector<Observateur *> observateurs;
    bool zeroSeulement = false;
};
