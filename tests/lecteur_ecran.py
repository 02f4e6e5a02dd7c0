#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The KORALUME developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""KORALUME seen from outside, the way a screen reader sees it: over AT-SPI.

Run inside its own D-Bus session (dbus-run-session) with the program to start as
argument. Starts an X server of its own, then the program with Qt's AT-SPI bridge
on, reads the bubble, presses the level, "Nouvelle division", oui and non through
their actions and checks that every message of the bubble arrives as an event
with its words. The division is the program's own random draw: the script reads
it off the board as a screen reader would.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from ecran_prive import echec, serveur_x

BULLE = "bulle de la chouette"
DELAI = 20.0  # seconds a step may take on a loaded machine
REPONSE = 0.4  # seconds a press may take to answer, half of what a screen reader waits
PAUSE = 1.0  # seconds each quotient box is pointed out


def pomper(secondes=0.05):
    fin = time.monotonic() + secondes
    contexte = GLib.MainContext.default()
    while time.monotonic() < fin:
        while contexte.pending():
            contexte.iteration(False)
        time.sleep(0.01)


def attendre(condition, quoi):
    fin = time.monotonic() + DELAI
    while time.monotonic() < fin:
        valeur = condition()
        if valeur:
            return valeur
        pomper()
    echec("attendu en vain : " + quoi)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "koralume":
            return app
    return None


def tous(racine):
    pile = [racine]
    while pile:
        objet = pile.pop()
        yield objet
        try:
            nombre = objet.childCount
        except Exception:  # gone meanwhile: shown again, it is a new object
            continue
        for rang in range(nombre):
            try:
                enfant = objet.getChildAtIndex(rang)
            except Exception:
                continue
            if enfant is not None:
                pile.append(enfant)


def vrai(choix, objet):
    try:
        return choix(objet)
    except Exception:  # gone meanwhile
        return False


def montre(objet):
    return objet.getState().contains(pyatspi.STATE_SHOWING)


def texte(objet):
    t = objet.queryText()
    return t.getText(0, t.characterCount)


class Fenetre:
    def __init__(self, app):
        self.app = app
        # The window may still be filling in when the program appears on the bus.
        self.bulle, = attendre(lambda: self.seul(lambda o: o.getRoleName() == "notification" and o.description == BULLE),
                               "la bulle")

    def seul(self, choix):
        # Read afresh each time: a control shown again is a new object for the screen reader.
        trouves = [o for o in tous(self.app) if vrai(choix, o)]
        return (trouves[0],) if len(trouves) == 1 else None

    def un(self, choix):
        # The program may be renewing a control just shown while the tree is read.
        objet, = attendre(lambda: self.seul(choix), "un objet seul")
        return objet

    def nomme(self, role, nom):
        # A cell of the board adds its digit to its place: "dividende, colonne 3 : 7".
        return self.un(lambda o: o.getRoleName() == role and o.name.split(" : ")[0] == nom)

    def appuyer(self, objet, action="Press"):
        actions = objet.queryAction()
        noms = [actions.getName(i) for i in range(actions.nActions)]
        if action not in noms:
            echec("%r n'a pas l'action %s (%s)" % (objet.name, action, noms))
        # A screen reader stops waiting after 0.8 s (libatspi's reply timeout): the program
        # answers at once, whatever the step then does.
        debut = time.monotonic()
        try:
            fait = actions.doAction(noms.index(action))
        except Exception as erreur:
            echec("%s sur %r sans réponse : %s" % (action, objet.name, erreur))
        duree = time.monotonic() - debut
        if not fait or duree > REPONSE:
            echec("%s sur %r : %s en %.2f s" % (action, objet.name, fait, duree))
        return debut

    def nombre(self, quoi, places):
        chiffres = ""
        for place in places:
            boite = self.nomme("text", quoi + ", " + place)
            if montre(boite):
                chiffres += texte(boite)
        return chiffres


def main():
    programme = sys.argv[1]
    xvfb, ecran = serveur_x()
    # Reaching the registry starts the accessibility bus that the program's bridge waits for.
    pyatspi.Registry.getDesktop(0)
    # The words looked for are the French ones, whatever the machine's language.
    env = dict(os.environ, DISPLAY=ecran, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE="fr")
    koralume = subprocess.Popen([programme], env=env)
    try:
        scenario()
    finally:
        koralume.terminate()
        koralume.wait(10)
        xvfb.terminate()
        xvfb.wait(10)
    print("lecteur d'écran : tout est passé")


def scenario():
    app = attendre(application, "le programme sur le bus d'accessibilité")
    f = attendre(lambda: Fenetre(app) if application() else None, "la fenêtre")
    bonjour = "Bonjour ! Pour t'entraîner à faire des divisions euclidiennes, choisis un niveau de difficulté."
    if f.bulle.name != bonjour or texte(f.bulle) != bonjour:
        echec("la bulle lue : %r" % f.bulle.name)

    entendus = []

    def entendre(evenement):
        try:
            if evenement.source.description == BULLE:
                entendus.append(str(evenement.any_data))
        except Exception:  # the object may be gone already
            pass

    pyatspi.Registry.registerEventListener(entendre, "object:text-changed:insert")

    def dit(attendu, fois=1):
        # Every message is heard, with its words, and the bubble reads the same.
        attendre(lambda: entendus.count(attendu) >= fois, "la bulle annonçant %r" % attendu)
        if f.bulle.name != attendu:
            echec("la bulle lue : %r au lieu de %r" % (f.bulle.name, attendu))

    # The program learns of the listener over the bus: choose the level until it is heard.
    invitation = "Clique sur Nouvelle division pour lancer un nouvel exercice."
    niveau2 = f.nomme("radio button", "niveau 2")
    fin = time.monotonic() + DELAI
    while invitation not in entendus and time.monotonic() < fin:
        f.appuyer(f.nomme("radio button", "niveau 1"), "Toggle")
        f.appuyer(niveau2, "Toggle")
        pomper(0.5)
    dit(invitation)

    f.appuyer(f.nomme("push button", "Nouvelle division"))
    attendre(lambda: montre(f.nomme("label", "oui")), "oui à l'écran")
    dividende = f.nombre("dividende", ["colonne %d" % c for c in range(1, 6)])
    diviseur = int(f.nombre("diviseur", ["dizaines", "unités"]))
    if not (100 <= int(dividende) <= 9999 and 10 <= diviseur <= 15):
        echec("division lue au niveau 2 : %s par %d" % (dividende, diviseur))
    print("division tirée : %s par %d" % (dividende, diviseur), flush=True)
    question = " est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)"
    pris = 1
    dit(dividende[:pris] + question)

    # At level 2 one digit never holds the divisor: oui is wrong, and then gone from the screen.
    f.appuyer(f.nomme("label", "oui"))
    dit("Erreur ! %s est plus petit que %d. Clique sur «\u00a0non\u00a0»." % (dividende[:pris], diviseur))
    if montre(f.nomme("label", "oui")):
        echec("oui encore à l'écran après l'erreur")
    while int(dividende[:pris]) < diviseur:
        f.appuyer(f.nomme("label", "non"))
        pris += 1
        dit(dividende[:pris] + question)
    # The right oui points out each quotient box for a real pause, after the press has answered.
    appui = f.appuyer(f.nomme("label", "oui"))
    partiel = int(dividende[:pris])
    combien = "Dans %d, combien de fois peut-on mettre %d ?" % (partiel, diviseur)
    dit(combien)
    pointes = len(dividende) - pris + 1
    duree = time.monotonic() - appui
    if duree < pointes * PAUSE * 0.9:
        echec("%d pauses passées en %.2f s" % (pointes, duree))
    print("oui : réponse immédiate, puis %d pauses en %.2f s" % (pointes, duree), flush=True)

    # An empty box is no answer: the question is asked again, and heard again.
    valider = f.nomme("push button", "valider")
    attendre(lambda: montre(valider), "valider à l'écran")
    f.appuyer(valider)
    dit(combien, 2)

    # The same message twice is heard twice (the first quotient digit is never 0).
    reponse = f.nomme("text", "réponse")
    for fois in (1, 2):
        reponse.queryEditableText().setTextContents("0")
        f.appuyer(valider)
        dit("Non, essaye à nouveau. " + combien, fois)

    # A whole quotient digit typed in the answer box, then the next digit brought down by its press.
    q = partiel // diviseur
    for valeur, suite in ((q, "Combien font %d fois %d ?" % (q, diviseur)),
                          (q * diviseur, "Que reste-t-il si l'on enlève %d à %d ?" % (q * diviseur, partiel)),
                          (partiel - q * diviseur, None)):
        reponse.queryEditableText().setTextContents(str(valeur))
        f.appuyer(valider)
        if suite:
            dit(suite)
    if pris < len(dividende):
        colonne = 5 - len(dividende) + pris + 1
        dit("Clique sur le chiffre à abaisser.")
        f.appuyer(f.nomme("text", "dividende, colonne %d" % colonne))
        reste = partiel - q * diviseur
        dit("Dans %d, combien de fois peut-on mettre %d ?" % (reste * 10 + int(dividende[pris]), diviseur))


if __name__ == "__main__":
    main()
