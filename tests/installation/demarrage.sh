#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts an installed program on a virtual display as a pupil would: the
# introduction box must come alone, and the 738 by 549 window only after the
# box is answered with Enter. Usage: demarrage.sh [emulator] /usr/bin/quadrilo
set -eu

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

attend '[ -n "$(fenetres)" ]' || { echo "no window came"; exit 1; }
sleep 0.5
if largeurs | grep -q '^738x549$'; then
    echo "the window was shown before the introduction box was answered"
    exit 1
fi
xdotool key Return
attend 'largeurs | grep -q "^738x549$"' || { echo "the window did not come: $(largeurs)"; exit 1; }
kill $pid
wait $pid 2>/dev/null || true
echo "started: introduction box, then the window"
