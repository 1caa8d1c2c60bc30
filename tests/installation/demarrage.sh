#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts an installed program on a virtual display as a pupil would: the
# introduction box must come alone, and the 738 by 549 window only after the
# box is answered with Enter. Usage: demarrage.sh [emulator] /usr/bin/quadrilo
# Exits 77, which CTest counts as skipped, when a tool is missing; 1 in the
# test command, which sets QUADRILO_SAUT_INTERDIT.
set -eu

for outil in xvfb-run xdotool; do
    if ! command -v "$outil" >/dev/null 2>&1; then
        echo "SKIP: $outil is missing (scripts/installe.sh test installs it)"
        # The test command allows no skip.
        [ -z "${QUADRILO_SAUT_INTERDIT:-}" ] || exit 1
        exit 77
    fi
done
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$@"
fi

fenetres() { xdotool search --onlyvisible --name '.' 2>/dev/null || true; }
largeurs() {
    for f in $(fenetres); do
        xdotool getwindowgeometry "$f" | awk '/Geometry/ {print $2}'
    done
}
attend() { # attend <condition> : up to 20 s
    i=0
    while ! eval "$1"; do
        i=$((i + 1))
        [ $i -gt 100 ] && return 1
        sleep 0.2
    done
}

"$@" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# The window is shown, if too early, before the box, which FormCreate opens
# before the event loop runs: once the box is up, the window must not be.
attend 'largeurs | grep -qv "^738x549$"' || { echo "no box came: $(largeurs)"; exit 1; }
if largeurs | grep -q '^738x549$'; then
    echo "the window was shown before the introduction box was answered"
    exit 1
fi
xdotool key Return
attend 'largeurs | grep -q "^738x549$"' || { echo "the window did not come: $(largeurs)"; exit 1; }
kill $pid
wait $pid 2>/dev/null || true
echo "started: introduction box, then the window"
