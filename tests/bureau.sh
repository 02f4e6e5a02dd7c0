#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KORALUME developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` lays out, installed into a scratch root: the desktop entry and the
# AppStream metainfo pass their validators, the icon theme has each icon at its size, and the
# manual page is there in English and in French.
set -euo pipefail
construction=$1
racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT

DESTDIR="$racine" cmake --install "$construction" --prefix /usr >/dev/null
usr="$racine/usr"
id=fr.koralume.Koralume

[ -x "$usr/bin/koralume" ] || { echo "no program in bin/" >&2; exit 1; }
desktop-file-validate "$usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
# The tree as a whole: the metainfo's launchable is there, and so on.
appstreamcli validate-tree --no-net "$racine"

icone=$(sed -n 's/^Icon=//p' "$usr/share/applications/$id.desktop")
[ "$icone" = "$id" ] || { echo "the desktop entry shows icon $icone" >&2; exit 1; }
for nom in "$id" "$id-fenetre"; do
    for cote in 32 48 64 128 256; do
        png="$usr/share/icons/hicolor/${cote}x${cote}/apps/$nom.png"
        file -b "$png" | grep -q "^PNG image data, $cote x $cote," ||
            { echo "$png: $(file -b "$png")" >&2; exit 1; }
    done
    [ -s "$usr/share/icons/hicolor/scalable/apps/$nom.svg" ] || { echo "no scalable $nom" >&2; exit 1; }
done
for page in man/man1/koralume.1 man/fr/man1/koralume.1; do
    head -n 5 "$usr/share/$page" | grep -q '^\.TH KORALUME 1 ' || { echo "no manual page $page" >&2; exit 1; }
done
echo "desktop entry, metainfo, icons and manual pages: valid"
