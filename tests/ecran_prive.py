# SPDX-FileCopyrightText: 2026 The KORALUME developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests that drive the program from outside share: an X server of their own, its
window manager, and how they fail."""
import os
import subprocess
import sys
import time

ESSAIS_GESTIONNAIRE = 5  # starts of the window manager before giving up
ATTENTE_GESTIONNAIRE = 30.0  # seconds one start may take to take the screen on a loaded machine


def echec(message):
    print("ÉCHEC :", message, flush=True)
    sys.exit(1)


def serveur_x():
    """Starts Xvfb on a free display; gives its process and the display's name."""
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


def bureaux(env):
    """How many desktops the window manager says it keeps on the root window; 0 before it has."""
    sortie = subprocess.run(["xdotool", "get_num_desktops"], env=env, capture_output=True, text=True)
    return int(sortie.stdout) if sortie.returncode == 0 and sortie.stdout.strip().isdigit() else 0


def gestionnaire_fenetres(env):
    """Starts openbox on env's display; gives its process once it has taken the screen.

    Now and then openbox leaves as it starts on a fresh X server (status 1, its words thrown
    away): it is then started again, a few times at most."""
    for _ in range(ESSAIS_GESTIONNAIRE):
        openbox = subprocess.Popen(["openbox", "--sm-disable"], env=env, stderr=subprocess.DEVNULL)
        fin = time.monotonic() + ATTENTE_GESTIONNAIRE
        while openbox.poll() is None and time.monotonic() < fin:
            if bureaux(env) > 0:
                return openbox
            time.sleep(0.1)
        if openbox.poll() is None:
            openbox.kill()
            openbox.wait()
            echec("openbox n'a pas pris l'écran en %d s" % ATTENTE_GESTIONNAIRE)
    echec("openbox s'est arrêté au démarrage %d fois de suite (statut %d)"
          % (ESSAIS_GESTIONNAIRE, openbox.returncode))
