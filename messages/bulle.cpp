// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages/bulle.h"

#include "tutor/exercice.h"
#include "window/controle.h"
#include "window/plateau.h"

using namespace Qt::StringLiterals;

namespace {

QString nombre(quint32 n) { return QString::number(n); }

} // namespace

Bulle::Bulle(Plateau &plateau, Exercice &exercice) : plateau(plateau), ex(exercice) {}

QString Bulle::consigne(Message code)
{
    controle::ecrire(plateau.reponse, QString());
    const QString P = nombre(ex.partiel);
    const QString D = nombre(ex.diviseur);
    switch (code) {
    case Message::assezGrand:
        return P + u" est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)"_s;
    case Message::combienDeFois:
        return u"Dans "_s + P + u", combien de fois peut-on mettre "_s + D + u" ?"_s;
    case Message::combienFont:
        return u"Combien font "_s + nombre(ex.quotientPartiel()) + u" fois "_s + D + u" ?"_s;
    case Message::queResteTIl:
        return u"Que reste-t-il si l'on enlève "_s + nombre(ex.produit()) + u" à "_s + P + u" ?"_s;
    case Message::abaisser:
        return u"Clique sur le chiffre à abaisser."_s;
    case Message::egalite:
        return u"Complète l'égalité avec le dividende, le diviseur, le quotient et le reste, puis complète l'inégalité."_s;
    default:
        break;
    }
    return QString();
}

void Bulle::dire(Message code)
{
    QString texte;
    bool erreur = false;
    switch (code) {
    case Message::assezGrand:
        texte = consigne(code);
        controle::montrer(plateau.oui);
        controle::montrer(plateau.non);
        break;
    case Message::combienDeFois:
    case Message::combienFont:
    case Message::queResteTIl:
    case Message::abaisser:
    case Message::egalite:
        texte = consigne(code);
        break;
    case Message::nonQuotient:
    case Message::nonProduit:
    case Message::nonReste:
    case Message::nonAbaisser:
        texte = u"Non, essaye à nouveau. "_s + consigne(Message(static_cast<int>(code) - ecartRepetition));
        if (controle::visible(plateau.reponse))
            controle::focus(plateau.reponse);
        erreur = true;
        break;
    case Message::bravo:
        texte = u"Bravo. tu peux essayer une nouvelle division."_s;
        break;
    case Message::plusPetit:
        texte = u"Erreur ! "_s + nombre(ex.partiel) + u" est plus petit que "_s + nombre(ex.diviseur)
              + u". Clique sur \"non\"."_s;
        controle::cacher(plateau.oui);
        erreur = true;
        break;
    case Message::plusGrand:
        // "plus grand que" would be false when both numbers are the same.
        texte = u"Erreur ! "_s + nombre(ex.partiel)
              + (ex.partiel == ex.diviseur ? u" est égal à "_s : u" est plus grand que "_s)
              + nombre(ex.diviseur) + u". Clique sur \"oui\"."_s;
        controle::cacher(plateau.non);
        erreur = true;
        break;
    case Message::inegaliteFausse:
        texte = u"L'inégalité n'est pas correcte"_s;
        erreur = true;
        break;
    case Message::resteFaux:
        texte = u"Le reste n'est pas correct. Recommence."_s;
        erreur = true;
        break;
    case Message::produitFaux:
        texte = u"Le produit n'est pas correct. Recommence."_s;
        erreur = true;
        break;
    case Message::dividendeFaux:
        texte = u"Le dividende n'est pas correct. Recommence."_s;
        erreur = true;
        break;
    case Message::bienAvecAide:
        texte = u"C'est bien. Essaye une nouvelle division sans utiliser la touche d'aide."_s;
        break;
    case Message::voiciLaReponse:
        texte = u"Voici la réponse. Tu peux essayer une nouvelle division sans utiliser la touche d'aide."_s;
        break;
    }
    controle::ecrire(plateau.Label1, texte);
    if (erreur)
        ++ex.erreurs;
}

QString Bulle::invitation() { return u"Clique sur Nouvelle division pour lancer un nouvel exercice."_s; }

QString Bulle::scoreErreurs(quint32 erreurs) { return u"Tu t'es trompé "_s + nombre(erreurs) + u" fois"_s; }

QString Bulle::scoreAides(quint32 aides) { return u"Tu as demandé de l'aide "_s + nombre(aides) + u" fois"_s; }
