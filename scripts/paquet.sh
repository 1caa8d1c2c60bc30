#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from a built tree, checks it and the sources as a
# Debian maintainer would (licences, lintian, desktop entry, AppStream file,
# manual page), installs it with what it depends on and starts the installed
# program. Usage: paquet.sh [build folder, build/ by default]
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$racine/build}
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

rm -f "$construction"/quadrilo_*.deb
(cd "$construction" && cpack -G DEB)
paquet=$(echo "$construction"/quadrilo_*.deb)

echo "== licence and copyright of every file"
# reuse skips what git ignores; outside a git work tree it would read the build
# folders too, so it reads a copy of the sources without them.
arbre=$racine
if ! git -C "$racine" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    arbre=$(mktemp -d)
    tar -C "$racine" --exclude='./build*' --exclude=./.cache -cf - . | tar -C "$arbre" -xf -
fi
(cd "$arbre" && reuse lint --quiet) || { (cd "$arbre" && reuse lint) | tail -40; exit 1; }
[ "$arbre" = "$racine" ] || rm -rf "$arbre"

echo "== lintian"
lintian --fail-on error,warning --display-info "$paquet"

# The files are checked as the package holds them.
contenu=$(mktemp -d)
trap 'rm -rf "$contenu"' EXIT
dpkg-deb -x "$paquet" "$contenu"
id=org.quadrilo.Quadrilo

echo "== desktop entry and AppStream file"
desktop-file-validate "$contenu/usr/share/applications/$id.desktop"
appstreamcli validate --pedantic --no-net "$contenu/usr/share/metainfo/$id.metainfo.xml"

echo "== manual page"
# man sends groff's warnings to stderr; any of them fails.
LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 \
    -l "$contenu/usr/share/man/man1/quadrilo.1.gz" >/dev/null 2>"$contenu/man.err"
if [ -s "$contenu/man.err" ]; then
    cat "$contenu/man.err"
    exit 1
fi

echo "== control fields"
version=$(dpkg-deb -f "$paquet" Version)
journal=$(dpkg-parsechangelog -l "$racine/paquet/changelog" -S Version)
if [ "$version" != "$journal" ]; then
    echo "the package is version $version, its changelog's last entry $journal"
    exit 1
fi
# A CMake list in the description shows up as a ";" at a line's start.
if dpkg-deb -f "$paquet" Description | grep -q '^ *;'; then
    dpkg-deb -f "$paquet" Description
    exit 1
fi

echo "== installed and started"
$sudo apt-get install -y -q "$paquet"
"$racine/tests/installation/demarrage.sh" /usr/bin/quadrilo
