#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KORALUME developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a distribution makes it and a user gets it: built by dpkg-buildpackage
# from a copy of this tree, checked by lintian, installed with apt-get, the installed program
# started under an X server of its own until its window shows, its manual page read, Debian's
# own tests of it (debian/tests) run by autopkgtest, then the package removed. Every package
# that came in with it goes too, so the machine is left as it was. Needs root, and the package's
# Build-Depends, lintian and autopkgtest installed.
set -euo pipefail
construction=$(cd "$1" && pwd)
sources=$(cd "$(dirname "$0")/.." && pwd)
attente=30 # seconds the window may take to show on a loaded machine

[ "$(id -u)" -eq 0 ] || { echo "installing a package needs root" >&2; exit 1; }
if dpkg-query -W -f='${Status}' koralume 2>/dev/null | grep -q 'install ok installed'; then
    echo "koralume is already installed here; this test would remove it" >&2
    exit 1
fi

# The tree as a clone of it would be, with the changes not yet committed: dpkg-buildpackage
# writes into the tree and puts the packages beside it, the source package (which lintian
# checks too, debian/tests included) and the binary one.
atelier="$construction/paquet"
rm -rf "$atelier"
mkdir -p "$atelier/koralume"
git -C "$sources" ls-files -z --cached --others --exclude-standard |
    tar -C "$sources" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$atelier/koralume" -xf -
# The suite has run on this very tree already; the package build's own run of it is left out here.
if ! (cd "$atelier/koralume" &&
      DEB_BUILD_OPTIONS="nocheck parallel=2" DEB_BUILD_PROFILES=nocheck dpkg-buildpackage -us -uc) \
        >"$atelier/construction.log" 2>&1; then
    tail -n 40 "$atelier/construction.log" >&2
    echo "dpkg-buildpackage failed; all of it in $atelier/construction.log" >&2
    exit 1
fi
paquets=("$atelier"/koralume_*.deb)
[ ${#paquets[@]} -eq 1 ] || { echo "expected one package, found: ${paquets[*]}" >&2; exit 1; }
deb=${paquets[0]}

# No error and no warning from lintian on what would be uploaded.
lintian "$atelier"/koralume_*.changes >"$atelier/lintian.txt" 2>&1 || true
if grep -E '^[EW]: ' "$atelier/lintian.txt" >&2; then
    echo "lintian: the lines above" >&2
    exit 1
fi

depend=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libc6 fonts-comic-neue fonts-liberation2; do
    [[ ", $depend," == *", $d"[\ ,]* ]] || { echo "Depends lacks $d: $depend" >&2; exit 1; }
done

avant=$(mktemp)
apres=$(mktemp)
dpkg-query -W -f='${Package}\n' | sort >"$avant"
xvfb=
programme=
remettre() {
    [ -n "$programme" ] && kill "$programme" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    dpkg-query -W -f='${Package}\n' | sort >"$apres"
    mapfile -t venus < <(comm -13 "$avant" "$apres")
    if ((${#venus[@]})); then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${venus[@]}" >/dev/null
    fi
    rm -f "$avant" "$apres"
}
trap remettre EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
[ -x /usr/bin/koralume ] || { echo "the package put no /usr/bin/koralume" >&2; exit 1; }

# The manual page, in English and in French, as man shows it.
for langue in en fr; do
    page=$(MANWIDTH=80 man -L "$langue" koralume 2>/dev/null) || { echo "man -L $langue koralume failed" >&2; exit 1; }
    [[ $page == *"koralume"* && $page == *"niveau 3"* ]] || { echo "man -L $langue koralume: $page" >&2; exit 1; }
done
[[ $(man -L fr -w koralume) == */fr/man1/* ]] || { echo "no French manual page" >&2; exit 1; }

# Xvfb picks a free display and writes its number down a pipe this shell holds both ends of.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
xvfb=$!
read -r -t "$attente" -u "$fd" numero
export DISPLAY=":$numero"
QT_QPA_PLATFORM=xcb /usr/bin/koralume &
programme=$!
fenetre=$(timeout "$attente" xdotool search --sync --onlyvisible --name '^KORALUME$' | head -n 1)
[ -n "$fenetre" ] || { echo "no KORALUME window" >&2; exit 1; }
kill -0 "$programme"
echo "built and installed $(basename "$deb"), lintian clean, manual page read, window $fenetre: $(xdotool getwindowgeometry "$fenetre" | tail -n 1 | xargs)"
kill "$programme"
programme=

# debian/tests, as Debian's CI runs them, here on this very machine (the null runner).
if ! autopkgtest "$deb" "$atelier/koralume" -- null >"$atelier/autopkgtest.log" 2>&1; then
    tail -n 40 "$atelier/autopkgtest.log" >&2
    echo "autopkgtest failed; all of it in $atelier/autopkgtest.log" >&2
    exit 1
fi
awk '/@@@@@@@@@@@@@@@@@@@@ summary$/ { print "autopkgtest:"; on = 1; next } /^autopkgtest \[/ { on = 0 } on' \
    "$atelier/autopkgtest.log"
