# SPDX-FileCopyrightText: 2026 The KORALUME developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests that drive the program from outside share: an X server of their own, and
how they fail."""
import os
import subprocess
import sys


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
