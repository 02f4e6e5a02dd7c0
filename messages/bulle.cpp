// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages/bulle.h"

using namespace Qt::StringLiterals;

namespace {

QString nombre(quint32 n) { return QString::number(n); }

// The question a "Non, essaye à nouveau." asks again.
Message repetee(Message code)
{
    switch (code) {
    case Message::nonQuotient: return Message::combienDeFois;
    case Message::nonProduit: return Message::combienFont;
    case Message::nonReste: return Message::queResteTIl;
    case Message::nonAbaisser: return Message::abaisser;
    default: break;
    }
    return code;
}

} // namespace

QString Bulle::consigne(Message code, quint32 partiel, quint32 diviseur)
{
    const QString P = nombre(partiel);
    const QString D = nombre(diviseur);
    const quint32 chiffre = diviseur == 0 ? 0 : partiel / diviseur;
    switch (code) {
    case Message::assezGrand:
        return P + u" est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)"_s;
    case Message::combienDeFois:
        return u"Dans "_s + P + u", combien de fois peut-on mettre "_s + D + u" ?"_s;
    case Message::combienFont:
        return u"Combien font "_s + nombre(chiffre) + u" fois "_s + D + u" ?"_s;
    case Message::queResteTIl:
        return u"Que reste-t-il si l'on enlève "_s + nombre(chiffre * diviseur) + u" à "_s + P + u" ?"_s;
    case Message::abaisser:
        return u"Clique sur le chiffre à abaisser."_s;
    case Message::egalite:
        return u"Complète l'égalité avec le dividende, le diviseur, le quotient et le reste, puis complète l'inégalité."_s;
    default:
        break;
    }
    return QString();
}

QString Bulle::texte(Message code, quint32 partiel, quint32 diviseur)
{
    const QString P = nombre(partiel), D = nombre(diviseur);
    switch (code) {
    case Message::assezGrand:
    case Message::combienDeFois:
    case Message::combienFont:
    case Message::queResteTIl:
    case Message::abaisser:
    case Message::egalite:
        return consigne(code, partiel, diviseur);
    case Message::nonQuotient:
    case Message::nonProduit:
    case Message::nonReste:
    case Message::nonAbaisser:
        return u"Non, essaye à nouveau. "_s + consigne(repetee(code), partiel, diviseur);
    case Message::bravo:
        return u"Bravo. tu peux essayer une nouvelle division."_s;
    case Message::plusPetit:
        return u"Erreur ! "_s + P + u" est plus petit que "_s + D + u". Clique sur \"non\"."_s;
    case Message::plusGrand:
        // "plus grand que" would be false when both numbers are the same.
        return u"Erreur ! "_s + P + (partiel == diviseur ? u" est égal à "_s : u" est plus grand que "_s) + D
             + u". Clique sur \"oui\"."_s;
    case Message::inegaliteFausse:
        return u"L'inégalité n'est pas correcte"_s;
    case Message::resteFaux:
        return u"Le reste n'est pas correct. Recommence."_s;
    case Message::produitFaux:
        return u"Le produit n'est pas correct. Recommence."_s;
    case Message::dividendeFaux:
        return u"Le dividende n'est pas correct. Recommence."_s;
    case Message::bienAvecAide:
        return u"C'est bien. Essaye une nouvelle division sans utiliser la touche d'aide."_s;
    case Message::voiciLaReponse:
        return u"Voici la réponse. Tu peux essayer une nouvelle division sans utiliser la touche d'aide."_s;
    }
    return QString();
}

bool Bulle::erreur(Message code)
{
    switch (code) {
    case Message::nonQuotient:
    case Message::nonProduit:
    case Message::nonReste:
    case Message::nonAbaisser:
    case Message::plusPetit:
    case Message::plusGrand:
    case Message::inegaliteFausse:
    case Message::resteFaux:
    case Message::produitFaux:
    case Message::dividendeFaux:
        return true;
    default:
        break;
    }
    return false;
}

bool Bulle::question(Message code)
{
    switch (code) {
    case Message::assezGrand:
    case Message::combienDeFois:
    case Message::combienFont:
    case Message::queResteTIl:
    case Message::abaisser:
    case Message::egalite:
    case Message::nonQuotient:
    case Message::nonProduit:
    case Message::nonReste:
    case Message::nonAbaisser:
        return true;
    default:
        break;
    }
    return false;
}

QString Bulle::invitation() { return u"Clique sur Nouvelle division pour lancer un nouvel exercice."_s; }

QString Bulle::scoreErreurs(quint32 erreurs) { return u"Tu t'es trompé "_s + nombre(erreurs) + u" fois"_s; }

QString Bulle::scoreAides(quint32 aides) { return u"Tu as demandé de l'aide "_s + nombre(aides) + u" fois"_s; }
