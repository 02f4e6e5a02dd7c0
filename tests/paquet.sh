#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KORALUME developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user gets it: built by CPack, installed with apt-get, the installed
# program started under an X server of its own until its window shows, then the package removed.
# Every package that came in with it goes too, so the machine is left as it was. Needs root.
set -euo pipefail
construction=$(cd "$1" && pwd)
attente=30 # seconds the window may take to show on a loaded machine

[ "$(id -u)" -eq 0 ] || { echo "installing a package needs root" >&2; exit 1; }
if dpkg-query -W -f='${Status}' koralume 2>/dev/null | grep -q 'install ok installed'; then
    echo "koralume is already installed here; this test would remove it" >&2
    exit 1
fi

cmake --build "$construction" --target package >/dev/null
paquets=("$construction"/koralume_*.deb)
[ ${#paquets[@]} -eq 1 ] || { echo "expected one package, found: ${paquets[*]}" >&2; exit 1; }
deb=${paquets[0]}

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
echo "installed from $(basename "$deb"), window $fenetre: $(xdotool getwindowgeometry "$fenetre" | tail -n 1 | xargs)"
