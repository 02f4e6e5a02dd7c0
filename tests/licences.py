#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The KORALUME developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every file of the project says its copyright and licence: `reuse lint` on a copy of the
source tree given as argument, less what is not the project's own: what .gitignore names (the
build trees, what dpkg-buildpackage leaves) and any CMake build tree, wherever it was made.

The same files are checked in a clone and in a tarball, with or without git: reuse, when it
finds no git, would take every file there for a source.
"""
import fnmatch
import os
import shutil
import subprocess
import sys
import tempfile


def motifs(racine):
    """.gitignore's patterns, as far as this tree uses them: globs, a leading / anchors a pattern
    to the root, a trailing / keeps it to directories."""
    try:
        with open(os.path.join(racine, ".gitignore")) as f:
            lignes = [ligne.strip() for ligne in f]
    except FileNotFoundError:
        return []
    resultat = []
    for ligne in lignes:
        if not ligne or ligne.startswith("#"):
            continue
        if ligne.startswith("!"):
            sys.exit("licences: .gitignore's negations are not understood here: " + ligne)
        dossier = ligne.endswith("/")
        motif = ligne.strip("/")
        resultat.append((motif, "/" in motif or ligne.startswith("/"), dossier))
    return resultat


def ignore(chemin, est_dossier, regles):
    nom = os.path.basename(chemin)
    for motif, ancre, dossier in regles:
        if dossier and not est_dossier:
            continue
        # fnmatch's * crosses slashes: an anchored pattern is matched level by level.
        if ancre:
            if chemin.count("/") == motif.count("/") and fnmatch.fnmatchcase(chemin, motif):
                return True
        elif fnmatch.fnmatchcase(nom, motif):
            return True
    return False


def copier(racine, copie):
    regles = motifs(racine)
    for dossier, sous_dossiers, fichiers in os.walk(racine):
        relatif = os.path.relpath(dossier, racine)
        relatif = "" if relatif == "." else relatif + "/"
        sous_dossiers[:] = [d for d in sous_dossiers
                            if d != ".git" and not ignore(relatif + d, True, regles)
                            and not os.path.exists(os.path.join(dossier, d, "CMakeCache.txt"))]
        os.makedirs(os.path.join(copie, relatif), exist_ok=True)
        for f in fichiers:
            if f != ".git" and not ignore(relatif + f, False, regles):
                shutil.copy2(os.path.join(dossier, f), os.path.join(copie, relatif + f), follow_symlinks=False)


def main():
    racine = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="licences-") as copie:
        copier(racine, copie)
        sys.exit(subprocess.run(["reuse", "--root", copie, "lint"]).returncode)


if __name__ == "__main__":
    main()
