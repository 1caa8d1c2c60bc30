#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a window test on a virtual X display managed by openbox, which frames
# and places windows as a desktop does. Usage: sous_openbox.sh TEST [ARG...]
# Exits 77, which CTest counts as skipped, when a tool is missing; 1 in the
# test command, which sets QUADRILO_SAUT_INTERDIT.
set -eu

for outil in xvfb-run openbox; do
    if ! command -v "$outil" >/dev/null 2>&1; then
        echo "SKIP: $outil is missing (scripts/installe.sh test installs it)"
        # The test command allows no skip.
        [ -z "${QUADRILO_SAUT_INTERDIT:-}" ] || exit 1
        exit 77
    fi
done
if [ -z "${QUADRILO_SOUS_XVFB:-}" ]; then
    QUADRILO_SOUS_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$@"
fi

# openbox runs its start-up command once it manages the screen.
pret=$(mktemp -u)
openbox --startup "touch $pret" >/dev/null 2>&1 &
gestionnaire=$!
trap 'kill $gestionnaire 2>/dev/null || true; rm -f "$pret"' EXIT
attente=0
while [ ! -e "$pret" ]; do
    attente=$((attente + 1))
    if [ "$attente" -gt 300 ]; then
        echo "openbox did not start within 30 s"
        exit 1
    fi
    sleep 0.1
done

QT_QPA_PLATFORM=xcb "$@"
