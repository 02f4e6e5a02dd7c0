// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages/bulle.h"

#include "messages/description.h"

namespace {

QString nombre(quint32 n) { return QString::number(n); }

} // namespace

QString Bulle::texte(Message code, quint32 partiel, quint32 diviseur)
{
    const QString P = nombre(partiel), D = nombre(diviseur);
    const quint32 chiffre = diviseur == 0 ? 0 : partiel / diviseur;
    switch (code) {
    case Message::assezGrand:
        return tr("%1 est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)").arg(P);
    case Message::combienDeFois:
        return tr("Dans %1, combien de fois peut-on mettre %2 ?").arg(P, D);
    case Message::combienFont:
        return tr("Combien font %1 fois %2 ?").arg(nombre(chiffre), D);
    case Message::queResteTIl:
        //: %1 is the product taken away, %2 the partial dividend it is taken from.
        return tr("Que reste-t-il si l'on enlève %1 à %2 ?").arg(nombre(chiffre * diviseur), P);
    case Message::abaisser:
        return tr("Clique sur le chiffre à abaisser.");
    case Message::egalite:
        return tr("Complète l'égalité avec le dividende, le diviseur, le quotient et le reste, puis complète "
                  "l'inégalité.");
    case Message::nonQuotient:
    case Message::nonProduit:
    case Message::nonReste:
    case Message::nonAbaisser:
        //: %1 is the question asked again, a whole sentence of its own.
        return tr("Non, essaye à nouveau. %1").arg(texte(*Description::de(code).repete, partiel, diviseur));
    case Message::bravo:
        return tr("Bravo, tu peux essayer une nouvelle division.");
    case Message::plusPetit:
        //: "non" is the word the child clicks for no, beside the bubble.
        return tr("Erreur ! %1 est plus petit que %2. Clique sur «\u00a0non\u00a0».").arg(P, D);
    case Message::plusGrand:
        // "plus grand que" would be false when both numbers are the same.
        //: "oui" is the word the child clicks for yes, beside the bubble.
        return (partiel == diviseur ? tr("Erreur ! %1 est égal à %2. Clique sur «\u00a0oui\u00a0».")
                                    : tr("Erreur ! %1 est plus grand que %2. Clique sur «\u00a0oui\u00a0»."))
            .arg(P, D);
    case Message::inegaliteFausse:
        return tr("L'inégalité n'est pas correcte.");
    case Message::resteFaux:
        return tr("Le reste n'est pas correct. Recommence.");
    case Message::produitFaux:
        return tr("Le produit n'est pas correct. Recommence.");
    case Message::quotientFaux:
        return tr("Le quotient n'est pas correct. Recommence.");
    case Message::diviseurFaux:
        return tr("Le diviseur n'est pas correct. Recommence.");
    case Message::dividendeFaux:
        return tr("Le dividende n'est pas correct. Recommence.");
    case Message::bienAvecAide:
        return tr("C'est bien. Essaye une nouvelle division sans utiliser la touche d'aide.");
    case Message::voiciLaReponse:
        return tr("Voici la réponse. Tu peux essayer une nouvelle division sans utiliser la touche d'aide.");
    case Message::invitation:
        //: "Nouvelle division" is the button's caption, which must read the same.
        return tr("Clique sur Nouvelle division pour lancer un nouvel exercice.");
    case Message::accueil:
        return tr("Bonjour ! Pour t'entraîner à faire des divisions euclidiennes, choisis un niveau de difficulté.");
    }
    return QString();
}

// The count goes in as tr()'s number, not through arg(), so that a translation can choose its
// plural form by it. tr() takes an int, hence the cast.
QString Bulle::scoreErreurs(quint32 erreurs) { return tr("Tu t'es trompé %n fois", nullptr, int(erreurs)); }

QString Bulle::scoreAides(quint32 aides) { return tr("Tu as demandé de l'aide %n fois", nullptr, int(aides)); }
