// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messages/attendu.h"
#include "messages/message.h"

#include <optional>

// What a message is, besides its words.
struct Description
{
    enum class Genre {
        question, // asks for something typed or clicked
        erreur,   // tells the child of a mistake
        remarque, // says what happens, asks nothing new
        fin,      // ends the exercise
    };

    Genre genre;
    // The question it asks again after the mistake, if it does.
    std::optional<Message> repete;
    // Whether the score counts it as one of the child's errors.
    bool compteErreur;
    // What the tutor waits for once it is said; nothing means what it waited for still holds.
    std::optional<Attendu> attend;

    // A new question, or one asked again, starts from an empty answer box.
    bool videReponse() const { return genre == Genre::question || repete.has_value(); }

    // The one table of the owl's messages. A message added to message.h and not described here
    // does not build: the switch has no default and -Werror=switch is on.
    static constexpr Description de(Message m)
    {
        using G = Genre;
        using A = Attendu;
        using M = Message;
        constexpr std::nullopt_t rien = std::nullopt;
        switch (m) {
        case M::assezGrand:      return {G::question, rien,              false, A::ouiNon};
        case M::combienDeFois:   return {G::question, rien,              false, A::reponse};
        case M::combienFont:     return {G::question, rien,              false, A::reponse};
        case M::queResteTIl:     return {G::question, rien,              false, A::reponse};
        case M::abaisser:        return {G::question, rien,              false, A::abaissement};
        case M::egalite:         return {G::question, rien,              false, A::egalite};
        case M::nonQuotient:     return {G::erreur,   M::combienDeFois,  true,  A::reponse};
        case M::nonProduit:      return {G::erreur,   M::combienFont,    true,  A::reponse};
        case M::nonReste:        return {G::erreur,   M::queResteTIl,    true,  A::reponse};
        case M::nonAbaisser:     return {G::erreur,   M::abaisser,       true,  A::abaissement};
        case M::bravo:           return {G::fin,      rien,              false, A::niveau};
        case M::plusPetit:       return {G::erreur,   rien,              true,  A::ouiNon};
        case M::plusGrand:       return {G::erreur,   rien,              true,  A::ouiNon};
        case M::inegaliteFausse: return {G::erreur,   rien,              true,  rien};
        case M::resteFaux:       return {G::erreur,   rien,              true,  rien};
        case M::produitFaux:     return {G::erreur,   rien,              true,  rien};
        case M::dividendeFaux:   return {G::erreur,   rien,              true,  rien};
        case M::bienAvecAide:    return {G::fin,      rien,              false, A::niveau};
        case M::voiciLaReponse:  return {G::fin,      rien,              false, A::niveau};
        case M::invitation:      return {G::remarque, rien,              false, A::niveau};
        case M::accueil:         return {G::remarque, rien,              false, A::niveau};
        case M::quotientFaux:    return {G::erreur,   rien,              true,  rien};
        case M::diviseurFaux:    return {G::erreur,   rien,              true,  rien};
        }
        // Only a value outside the enumeration gets here.
        return {G::remarque, rien, false, rien};
    }
};
