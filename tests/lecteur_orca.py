#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The KORALUME developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""KORALUME played by ear, with Orca, the screen reader Debian installs.

Run inside its own D-Bus session (dbus-run-session) with the program to start as
argument. Starts an X server, a window manager and Orca of its own, in French and
with Orca's default settings, then the program; plays with the keys a blind child
uses (Orca's flat review and click, Tab, digits) and checks what Orca says after
each action, as Orca's debug output logs it. The division is the program's own
random draw: the script reads it off the board over AT-SPI, as any client can.
Orca speaks through a speech-dispatcher of the test's own, whose only voice writes the words
to a file: no sound card needed, none used, and whatever speech modules the machine has play
no part. With GARDER_JOURNAL=path set, Orca's debug output is kept there for a failure's study.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

from ecran_prive import echec, gestionnaire_fenetres, serveur_x
from parole_privee import arreter_groupe, serveur_parole

DELAI = 30.0  # seconds a step may take on a loaded machine
CALME = 0.25  # seconds without a word from Orca: it has said all it had to say
TENUE = 0.15  # seconds Orca's click key is held down
CLIC = "KP_Divide"  # Orca's left click on the object under flat review
LIGNES = 30  # lines of flat review at most from the top of the window to its bottom
PAROLE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?[\[{]")

# Runs Orca with its debug file written line by line, so that each word is read as it is
# said, and without its refusal to start beside another Orca of the same user (another run).
LANCEUR = r"""
import builtins, runpy, sys
fichier = sys.argv[-1]
ouvrir = builtins.open
def par_ligne(nom, mode="r", *args, **kwargs):
    if nom == fichier and "w" in mode:
        return ouvrir(nom, mode, buffering=1)
    return ouvrir(nom, mode, *args, **kwargs)
builtins.open = par_ligne
sys.argv = ["orca"] + sys.argv[1:]
orca = runpy.run_path("/usr/bin/orca", run_name="orca_lance")
orca["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
"""


class Orca:
    """Orca's words, read from its debug output, and the keys pressed for it."""

    def __init__(self, dossier, env):
        self.env = env
        self.journal = os.path.join(dossier, "orca.debug")
        reglages = os.path.join(dossier, "orca")
        os.mkdir(reglages)
        self.processus = subprocess.Popen(["/usr/bin/python3", "-c", LANCEUR, "-u", reglages,
                                           "--debug-file", self.journal], env=env,
                                          stdout=subprocess.DEVNULL)
        self.lu = 0
        self.octets = 0
        self.nb_pressees = 0
        self.dits = []
        self.pret = False
        self.attendre(lambda: self.lire() or self.pret, "Orca prêt")

    def lire(self):
        """Reads on from where it stopped, whole lines only."""
        try:
            with open(self.journal, "rb") as f:
                f.seek(self.octets)
                neuf = f.read()
        except FileNotFoundError:
            return
        fin = neuf.rfind(b"\n") + 1
        self.octets += fin
        for ligne in neuf[:fin].decode("utf-8", errors="replace").splitlines():
            if "Starting ATSPI registry" in ligne:
                self.pret = True
            elif "type=ATSPI_KEY_PRESSED_EVENT" in ligne:
                self.nb_pressees += 1
            elif "SPEECH OUTPUT" in ligne:
                m = PAROLE.search(ligne)
                if m:
                    self.dits.append(m.group(1))

    def paroles(self):
        self.lire()
        return self.dits

    def pressees(self):
        self.lire()
        return self.nb_pressees

    def attendre(self, condition, quoi):
        fin = time.monotonic() + DELAI
        while time.monotonic() < fin:
            if self.processus.poll() is not None:
                echec("Orca s'est arrêté")
            valeur = condition()
            if valeur:
                return valeur
            time.sleep(0.05)
        echec("attendu en vain : %s ; Orca a dit %r" % (quoi, self.paroles()[self.lu:]))

    def calme(self, attendu=()):
        """What Orca said since last asked, once it has said each of `attendu` and gone quiet."""
        def fini():
            dits = self.paroles()[self.lu:]
            if any(not any(a in d for d in dits) for a in attendu):
                return None
            taille = os.path.getsize(self.journal)
            time.sleep(CALME)
            return (dits,) if os.path.getsize(self.journal) == taille else None
        dits, = self.attendre(fini, "Orca disant %r" % (attendu,))
        self.lu += len(dits)
        return dits

    def touches(self, *touches, attendu=()):
        avant = self.pressees()
        for touche in touches:
            if touche != CLIC:
                subprocess.run(["xdotool", "key", touche], env=self.env, check=True)
                continue
            # Held as a finger holds it: Orca clicks on the press, and a release sent while it
            # waits on its own click would wait in turn, seconds long.
            subprocess.run(["xdotool", "keydown", touche], env=self.env, check=True)
            time.sleep(TENUE)
            subprocess.run(["xdotool", "keyup", touche], env=self.env, check=True)
        # Orca has had each key before its silence means anything.
        pressees = avant + sum(len(touche.split("+")) for touche in touches)
        self.attendre(lambda: self.pressees() >= pressees, "les touches %s" % (touches,))
        dits = self.calme(attendu)
        print("%-24s %s" % (" ".join(touches), dits), flush=True)
        return dits


def dit(dits, attendu):
    """Checks that Orca said each of `attendu`, in that order, and nothing twice."""
    rang = 0
    for a in attendu:
        suite = [i for i, d in enumerate(dits) if a in d and i >= rang]
        if not suite:
            echec("Orca n'a pas dit %r à sa place ; il a dit %r" % (a, dits))
        rang = suite[0] + 1
    for d in dits:
        if dits.count(d) > 1:
            echec("Orca a dit %r deux fois" % d)


def main():
    programme = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="lecteur_orca-") as dossier:
        # Orca speaks the French of a school machine: the locale is made here, for this run only.
        locales = os.path.join(dossier, "locales")
        os.mkdir(locales)
        subprocess.run(["localedef", "-i", "fr_FR", "-f", "UTF-8", os.path.join(locales, "fr_FR.UTF-8")],
                       check=True)
        xvfb, ecran = serveur_x()
        env = dict(os.environ, DISPLAY=ecran, LOCPATH=locales, LANG="fr_FR.UTF-8", LANGUAGE="fr",
                   LC_ALL="fr_FR.UTF-8", HOME=dossier, XDG_RUNTIME_DIR=dossier, XDG_CONFIG_HOME=dossier)
        env.pop("QT_QPA_PLATFORM", None)
        # As a desktop session does: what the bus starts, the AT-SPI registry that makes Orca's
        # clicks among them, knows the display.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + ecran], check=True)
        demarres = [xvfb]
        parole = None
        try:
            parole, adresse = serveur_parole(dossier, env)
            # Orca talks to that server only: it may not start one of the machine's instead.
            env.update(SPEECHD_ADDRESS=adresse, SPEECHD_CMD="/bin/false")
            demarres.append(gestionnaire_fenetres(env))
            orca = Orca(dossier, env)
            demarres.append(orca.processus)
            orca.calme()
            demarres.append(subprocess.Popen([programme], env=env))
            scenario(orca)
        finally:
            if os.environ.get("GARDER_JOURNAL"):
                subprocess.run(["cp", os.path.join(dossier, "orca.debug"), os.environ["GARDER_JOURNAL"]])
            for processus in reversed(demarres):
                processus.terminate()
                try:
                    processus.wait(5)
                except subprocess.TimeoutExpired:
                    processus.kill()
                    processus.wait()
            if parole:
                arreter_groupe(parole)
    print("Orca : tout est passé")


def revoir(orca, ligne_voulue):
    """Orca's flat review from the top of the window down to the first line `ligne_voulue` accepts."""
    # Flat review shows the screen as it was when it began: a child who heard a new message
    # leaves it (or enters it afresh) with keypad minus before reviewing again: «Désactivation/Activation
    # du curseur de balayage».
    dit(orca.touches("KP_Subtract"), ["ctivation du curseur de balayage."])
    ligne = orca.touches("Insert+KP_Home")
    for _ in range(LIGNES):
        if any(ligne_voulue(d) for d in ligne):
            return ligne
        suivante = orca.touches("KP_Page_Up")
        if not suivante:
            break
        ligne = suivante
    echec("ligne introuvable par la revue à plat")


def cliquer(orca, ligne_voulue, objet, attendu=()):
    """Orca's left click (KP_Divide) on the first item `objet` accepts, from a line found by flat review."""
    revoir(orca, ligne_voulue)
    dits = orca.touches("KP_Begin")
    for _ in range(LIGNES):
        if any(objet(d.strip()) for d in dits):
            return orca.touches(CLIC, attendu=attendu)
        dits = orca.touches("KP_Right")
        if not dits:
            break
    echec("objet introuvable sur la ligne")


def egale(texte):
    return lambda d: d == texte


def taper(orca, texte, attendu=()):
    """Types `texte` where the focus is, then goes to "valider" and presses Return."""
    orca.touches(*texte)
    dit(orca.touches("Tab"), ["valider bouton"])
    return orca.touches("Return", attendu=attendu)


def division():
    """The division drawn, read from the board over AT-SPI as any client reads it."""
    import pyatspi

    def chiffre(nom):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "koralume":
                continue
            pile = [app]
            while pile:
                objet = pile.pop()
                pile.extend(enfant for enfant in objet if enfant is not None)
                if objet.name.startswith(nom) and objet.getState().contains(pyatspi.STATE_SHOWING):
                    t = objet.queryText()
                    return t.getText(0, t.characterCount)
        return ""
    dividende = "".join(chiffre("dividende, colonne %d" % c) for c in range(1, 6))
    return dividende, int(chiffre("diviseur, unités"))


def scenario(orca):
    dits = orca.calme(["KORALUME."])
    bonjour = ("Bonjour ! Pour t'entraîner à faire des divisions euclidiennes, "
               "choisis un niveau de difficulté.")
    # The focus starts on the levels: Space chooses the first, and Orca says so.
    dit(dits, ["KORALUME.", "notification " + bonjour, "niveau 1"])

    invitation = "Clique sur Nouvelle division pour lancer un nouvel exercice."
    dits = orca.touches("space", attendu=["notification " + invitation])
    dit(dits, ["notification " + invitation])
    dit(dits, ["sélectionné"])
    question = " est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)"
    dits = cliquer(orca, lambda d: "Nouvelle division" in d and "Clique" not in d, egale("Nouvelle"),
                   [question])
    dividende, diviseur = division()
    if not (21 <= int(dividende) <= 999 and 2 <= diviseur <= 9):
        echec("division lue au niveau 1 : %s par %d" % (dividende, diviseur))
    print("division tirée : %s par %d" % (dividende, diviseur), flush=True)
    pris = 1
    # The question, then where the focus went: the pair, on oui.
    dit(dits, ["notification " + dividende[:pris] + question, "oui étiquette"])

    # oui and non stand on the top line, with the bubble. The wrong one first: each takes Orca's click.
    haut = lambda d: True
    chiffre1 = int(dividende[0])
    if chiffre1 < diviseur:
        faux, erreur = "oui", "Erreur ! %d est plus petit que %d. Clique sur «\u00a0non\u00a0»." % (chiffre1, diviseur)
    else:
        comparaison = "est égal à" if chiffre1 == diviseur else "est plus grand que"
        faux, erreur = "non", "Erreur ! %d %s %d. Clique sur «\u00a0oui\u00a0»." % (chiffre1, comparaison, diviseur)
    dit(cliquer(orca, haut, egale(faux), [erreur]), ["notification " + erreur])
    while int(dividende[:pris]) < diviseur:
        pris += 1
        dits = cliquer(orca, haut, egale("non"), [dividende[:pris] + question])
        dit(dits, ["notification " + dividende[:pris] + question])
    partiel = int(dividende[:pris])
    combien = "Dans %d, combien de fois peut-on mettre %d ?" % (partiel, diviseur)
    dits = cliquer(orca, haut, egale("oui"), [combien, "réponse texte."])
    dit(dits, ["notification " + combien, "réponse texte."])

    premier = True
    while True:
        q = partiel // diviseur
        if premier:
            # A wrong answer first: told, and the question asked again.
            premier = False
            faux = "Non, essaye à nouveau. " + combien
            dit(taper(orca, str((q + 1) % 10), [faux]), ["réponse texte.", "notification " + faux])
        produit = "Combien font %d fois %d ?" % (q, diviseur)
        dit(taper(orca, str(q), [produit]), ["réponse texte.", "notification " + produit])
        reste = "Que reste-t-il si l'on enlève %d à %d ?" % (q * diviseur, partiel)
        dit(taper(orca, str(q * diviseur), [reste]), ["réponse texte.", "notification " + reste])
        r = partiel - q * diviseur
        if pris == len(dividende):
            break
        abaisser = "Clique sur le chiffre à abaisser."
        dit(taper(orca, str(r), [abaisser]), ["notification " + abaisser, "dividende, colonne "])
        colonne = 5 - len(dividende) + pris + 1
        partiel = r * 10 + int(dividende[pris])
        pris += 1
        combien = "Dans %d, combien de fois peut-on mettre %d ?" % (partiel, diviseur)
        dits = cliquer(orca, lambda d: d.startswith("dividende"), 
                       lambda d: d.startswith("dividende, colonne %d" % colonne), [combien, "réponse texte."])
        dit(dits, ["notification " + combien, "réponse texte."])

    egalite = ("Complète l'égalité avec le dividende, le diviseur, le quotient et le reste, "
               "puis complète l'inégalité.")
    dit(taper(orca, str(r), [egalite]), ["notification " + egalite, "égalité, dividende texte."])

    # The whole window by flat review: each cell says where it stands and its digit, the signs are words.
    orca.touches("KP_Subtract")
    ecran = [orca.touches("Insert+KP_Home")]
    while ecran[-1] and len(ecran) < LIGNES:
        ecran.append(orca.touches("KP_Page_Up"))
    tout = " ".join(" ".join(ligne) for ligne in ecran)
    attendus = ["dividende, colonne %d : %s" % (5 - len(dividende) + i + 1, c) for i, c in enumerate(dividende)]
    attendus += ["diviseur, unités : %d" % diviseur, "quotient, chiffre 1 : %d" % int(str(int(dividende) // diviseur)[0]),
                 "produit, ligne 1, colonne ", "moins", "trait", "reste, ligne 1, colonne "]
    for a in attendus:
        if a not in tout:
            echec("la revue à plat ne dit pas %r : %r" % (a, tout))
    if "soulignement" in tout:
        echec("un trait lu comme des soulignements : %r" % tout)

    # The equality typed box after box, each one said as the focus reaches it.
    quotient = int(dividende) // diviseur
    orca.touches(*dividende)
    for nom, valeur in (("égalité, diviseur", diviseur), ("égalité, quotient", quotient), ("égalité, reste", r),
                        ("inégalité, reste", r), ("inégalité, diviseur", diviseur)):
        dit(orca.touches("Tab"), [nom + " texte."])
        orca.touches(*str(valeur))
    dit(orca.touches("Tab"), ["valider bouton"])
    bravo = "Bravo, tu peux essayer une nouvelle division."
    dits = orca.touches("Return", attendu=[bravo, "Tu as demandé de l'aide"])
    dit(dits, ["notification " + bravo, "notification Tu t'es trompé 2 fois",
               "notification Tu as demandé de l'aide 0 fois"])

    # The levels, hidden during the exercise, are found again and take Orca's click.
    dits = cliquer(orca, lambda d: "niveau 2" in d, egale("niveau 2"), ["notification " + invitation])
    dit(dits, ["sélectionné bouton radio"])


if __name__ == "__main__":
    main()
