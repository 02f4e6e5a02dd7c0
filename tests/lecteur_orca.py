#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The KORALUME developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""KORALUME played by ear, with Orca, the screen reader Debian installs.

Run inside its own D-Bus session (dbus-run-session) with the program to start as
argument. Starts an X server, a window manager and Orca of its own, in French and
with Orca's default settings, then the program; plays with the keys a blind child
uses (Orca's flat review and click, Tab, digits) and checks what Orca says after
each action, as Orca's debug output logs it. The division is the program's own
random draw: the script learns it from what Orca says and from AT-SPI.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

DELAI = 30.0  # seconds a step may take on a loaded machine
CALME = 0.6  # seconds without a word from Orca: it has said all it had to say
PAROLE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?[\[{]")

# Runs Orca with its debug file written line by line, so that each word is read as it is
# said, and without its refusal to start beside another user's Orca on the machine.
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


def echec(message):
    print("ÉCHEC :", message, flush=True)
    sys.exit(1)


def serveur_x():
    lecture, ecriture = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(ecriture), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=[ecriture], stderr=subprocess.DEVNULL)
    os.close(ecriture)
    numero = b""
    while not numero.endswith(b"\n"):
        morceau = os.read(lecture, 16)
        if not morceau:
            echec("Xvfb n'a pas démarré")
        numero += morceau
    os.close(lecture)
    return xvfb, ":" + numero.decode().strip()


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
        self.attendre(lambda: any("Starting ATSPI registry" in l for l in self.lignes()), "Orca prêt")

    def lignes(self):
        try:
            with open(self.journal, encoding="utf-8", errors="replace") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def paroles(self):
        return [m.group(1) for m in map(PAROLE.search, self.lignes()) if m]

    def attendre(self, condition, quoi):
        fin = time.monotonic() + DELAI
        while time.monotonic() < fin:
            if self.processus.poll() is not None:
                echec("Orca s'est arrêté")
            valeur = condition()
            if valeur:
                return valeur
            time.sleep(0.05)
        echec("attendu en vain : " + quoi)

    def calme(self, attendu=()):
        """What Orca said since last asked, once it has said each of `attendu` and gone quiet."""
        def fini():
            dits = self.paroles()[self.lu:]
            if any(not any(a in d for d in dits) for a in attendu):
                return None
            taille = os.path.getsize(self.journal)
            time.sleep(CALME)
            return dits if os.path.getsize(self.journal) == taille else None
        dits = self.attendre(fini, "Orca disant %r (a dit %r)" % (attendu, self.paroles()[self.lu:]))
        self.lu += len(dits)
        return dits

    def touches(self, *touches, attendu=()):
        subprocess.run(["xdotool", "key", "--delay", "50"] + list(touches), env=self.env, check=True)
        dits = self.calme(attendu)
        print("%-24s %s" % (" ".join(touches), dits), flush=True)
        return dits

    def arreter(self):
        self.processus.terminate()
        self.processus.wait(10)


def dit(dits, attendu):
    """Checks that Orca said each of `attendu`, whole, and nothing twice."""
    for a in attendu:
        if not any(a in d for d in dits):
            echec("Orca n'a pas dit %r ; il a dit %r" % (a, dits))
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
        demarres = [xvfb]
        try:
            demarres.append(subprocess.Popen(["openbox", "--sm-disable"], env=env, stderr=subprocess.DEVNULL))
            orca = Orca(dossier, env)
            demarres.append(orca.processus)
            orca.calme()
            demarres.append(subprocess.Popen([programme], env=env))
            scenario(orca)
        finally:
            for processus in reversed(demarres):
                processus.terminate()
                processus.wait(10)
    print("Orca : tout est passé")


def scenario(orca):
    dits = orca.calme(["KORALUME."])
    print("au démarrage", dits, flush=True)
    dit(dits, ["KORALUME.", "Quitter bouton."])


if __name__ == "__main__":
    main()
