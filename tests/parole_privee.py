#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The KORALUME developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech-dispatcher of the test's own, whose only voice writes the words to a file.

No sound card needed, none used, and whatever speech modules the machine has play no part.
Run as a program, `parole_privee.py COMMAND...` starts such a server, runs the command with
SPEECHD_ADDRESS pointing at it and PAROLE_DITS naming the file, and stops it again; each text
is written there as "language<TAB>text" when the voice begins it, and a line "fin" follows
when the voice has said it to the end, a second later, unless a new text cut it first.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

from ecran_prive import echec

DELAI = 30.0  # seconds the server may take to start on a loaded machine
ATTENTE_PAROLE = 60  # seconds the speech server waits for a client before it leaves by itself

# sd_generic quotes $DATA; "~" never comes in a text, so no text is cut into pieces.
CONF_SERVEUR = """\
AddModule "texte" "sd_generic" "texte.conf"
DefaultModule "texte"
LanguageDefaultModule "fr" "texte"
LanguageDefaultModule "es" "texte"
LogDir "{journaux}"
# The voice plays nothing, yet the server opens a sound device for it: ALSA's null one.
AudioOutputMethod "alsa"
AudioALSADevice "null"
"""
CONF_VOIX = """\
GenericExecuteSynth "{dire}"
GenericDelimiters "~"
GenericMaxChunkLength 100000
AddVoice "fr" "MALE1" "fr"
AddVoice "es" "MALE1" "es"
DefaultVoice "fr"
GenericLanguage "fr" "fr" "utf-8"
GenericLanguage "es" "es" "utf-8"
"""
# Orca's test reads what Orca says from Orca itself: its voice writes the text and is done.
DIRE_VITE = "echo \\'$DATA\\' >> {dits}"
# A voice that takes as long as a short sentence, so that a new text can cut it.
DIRE_LENTEMENT = "printf \\'%s\\\\t%s\\\\n\\' \\'$LANGUAGE\\' \\'$DATA\\' >> {dits}; sleep 1; echo fin >> {dits}"


def serveur_parole(dossier, env, dire=DIRE_VITE):
    """Starts the speech server of this run alone; gives its process and its address."""
    parole = os.path.join(dossier, "parole")
    os.makedirs(os.path.join(parole, "modules"))
    with open(os.path.join(parole, "speechd.conf"), "w") as f:
        f.write(CONF_SERVEUR.format(journaux=parole))
    with open(os.path.join(parole, "modules", "texte.conf"), "w") as f:
        f.write(CONF_VOIX.format(dire=dire.format(dits=os.path.join(parole, "dits.txt"))))
    prise = os.path.join(parole, "speechd.sock")
    # A group of its own: the server and the voice it starts end together.
    serveur = subprocess.Popen(["speech-dispatcher", "--run-single", "--communication-method", "unix_socket",
                                "--socket-path", prise, "--config-dir", parole,
                                "--timeout", str(ATTENTE_PAROLE)],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    fin = time.monotonic() + DELAI
    while not os.path.exists(prise):
        if serveur.poll() is not None or time.monotonic() > fin:
            arreter_groupe(serveur)
            echec("speech-dispatcher n'a pas démarré")
        time.sleep(0.05)
    return serveur, "unix_socket:" + prise


def arreter_groupe(processus):
    try:
        os.killpg(processus.pid, signal.SIGTERM)
        processus.wait(5)
    except subprocess.TimeoutExpired:
        os.killpg(processus.pid, signal.SIGKILL)
        processus.wait()
    except ProcessLookupError:
        pass


def main():
    with tempfile.TemporaryDirectory(prefix="parole_privee-") as dossier:
        serveur, adresse = serveur_parole(dossier, dict(os.environ), DIRE_LENTEMENT)
        try:
            # The program talks to this server only: it may not start one of the machine's instead.
            env = dict(os.environ, SPEECHD_ADDRESS=adresse, SPEECHD_CMD="/bin/false",
                       PAROLE_DITS=os.path.join(dossier, "parole", "dits.txt"))
            statut = subprocess.run(sys.argv[1:], env=env).returncode
        finally:
            arreter_groupe(serveur)
    sys.exit(statut)


if __name__ == "__main__":
    main()
