#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh prefix and checks that every file is there
# and that the desktop entry and the AppStream file are valid.
# Usage: installation.sh <build folder>
set -eu
construction=$1
prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT

cmake --install "$construction" --prefix "$prefixe" >/dev/null

id=org.quadrilo.Quadrilo
attendus="bin/quadrilo
share/applications/$id.desktop
share/metainfo/$id.metainfo.xml
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/quadrilo.1.gz
share/doc/quadrilo/copyright
share/doc/quadrilo/changelog.gz"
for t in 16 32 48 64 128 256; do
    attendus="$attendus
share/icons/hicolor/${t}x$t/apps/$id.png"
done

en_echec=0
for f in $attendus; do
    if [ ! -s "$prefixe/$f" ]; then
        echo "missing after install: $f"
        en_echec=1
    fi
done
[ -x "$prefixe/bin/quadrilo" ] || { echo "bin/quadrilo is not executable"; en_echec=1; }

# Each PNG is the size its folder says.
for t in 16 32 48 64 128 256; do
    png="$prefixe/share/icons/hicolor/${t}x$t/apps/$id.png"
    taille=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$taille" = "${t}x$t" ] || { echo "$png is $taille"; en_echec=1; }
done

[ $en_echec -eq 0 ] || exit 1
# Without a validator the files are there but unchecked: skipped (77), not passed.
for outil in desktop-file-validate appstreamcli; do
    if ! command -v "$outil" >/dev/null 2>&1; then
        echo "SKIP: $outil is missing (scripts/installe.sh test installs it)"
        # The test command allows no skip.
        [ -z "${QUADRILO_SAUT_INTERDIT:-}" ] || exit 1
        exit 77
    fi
done
desktop-file-validate "$prefixe/share/applications/$id.desktop" || en_echec=1
appstreamcli validate --no-net "$prefixe/share/metainfo/$id.metainfo.xml" || en_echec=1
exit $en_echec
