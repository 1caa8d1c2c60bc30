#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command beside the Orca screen reader, as a blind pupil has it: a
# virtual X display managed by openbox, a private session bus (from which the
# accessibility bus starts), and Orca with its own settings, which writes what
# it says to its debug log. Usage: sous_orca.sh COMMAND [ARG...]
# The command finds that log in ORCA_JOURNAL, and a folder of its own in
# ORCA_DOSSIER. Exits 77, which CTest counts as skipped, when a tool is
# missing; 1 in the test command, which sets QUADRILO_SAUT_INTERDIT.
set -eu

for outil in Xvfb openbox dbus-daemon orca xdotool setsid; do
    if ! command -v "$outil" >/dev/null 2>&1; then
        echo "SKIP: $outil is missing (scripts/installe.sh web-test installs it)"
        [ -z "${QUADRILO_SAUT_INTERDIT:-}" ] || exit 1
        exit 77
    fi
done
# Orca refuses to start beside another Orca of the same user.
if pgrep -u "$(id -u)" -x orca >/dev/null 2>&1; then
    echo "another Orca runs for this user: Orca starts only once per user"
    exit 1
fi

dossier=$(mktemp -d)
ecran="" gestionnaire="" bus="" lecteur="" commande=""
# Orca 43 may ignore TERM: KILL after three seconds.
# shellcheck disable=SC2317 # called by fin(), the exit trap
arrete() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || return 0
    n=0
    while kill -0 "$1" 2>/dev/null && [ "$n" -lt 30 ]; do
        sleep 0.1
        n=$((n + 1))
    done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
# shellcheck disable=SC2317 # the exit trap
fin() {
    [ -z "$commande" ] || kill -9 -- "-$commande" 2>/dev/null || true
    arrete "$lecteur"
    arrete "$gestionnaire"
    arrete "$bus"
    arrete "$ecran"
    # QUADRILO_JOURNAL_ORCA keeps Orca's whole log, to see why it said what it said.
    [ -z "${QUADRILO_JOURNAL_ORCA:-}" ] || cp "$dossier/orca.log" "$QUADRILO_JOURNAL_ORCA" || true
    rm -rf "$dossier"
}
trap fin EXIT
trap 'exit 130' INT TERM HUP

# A home of its own: Orca's settings, the browsers' profiles, the buses' sockets.
export HOME="$dossier/maison" XDG_RUNTIME_DIR="$dossier/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Speech on, braille and sounds off; everything else as Orca ships it.
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'FIN'
{
    "general": {"enableSpeech": true, "enableBraille": false, "enableSound": false,
                "profile": ["Default", "default"]},
    "profiles": {"default": {"profile": ["Default", "default"], "enableSpeech": true,
                             "enableBraille": false, "enableSound": false}},
    "pronunciations": {},
    "keybindings": {}
}
FIN
# Orca logs each utterance before it reaches a speech server, so that none is
# needed; its debug file is block-buffered: made line-buffered, so that the
# test can follow it as Orca speaks.
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'FIN'
from orca import debug

if debug.debugFile is not None:
    debug.debugFile.flush()
    debug.debugFile.reconfigure(line_buffering=True)
debug.debugLevel = debug.LEVEL_INFO
FIN

exec 3>"$dossier/numero"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$dossier/xvfb.log" 2>&1 &
ecran=$!
exec 3>&-
n=0
until [ -s "$dossier/numero" ]; do
    n=$((n + 1))
    if [ "$n" -gt 100 ]; then
        echo "Xvfb did not start within 10 s"
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$(cat "$dossier/numero")"
export DISPLAY

adresse=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS="${adresse%%
*}"
bus=${adresse##*
}

# Firefox announces its window to Orca only once a window manager activates it.
pret="$dossier/openbox-pret"
openbox --startup "touch $pret" >"$dossier/openbox.log" 2>&1 &
gestionnaire=$!

# What makes Chromium, Firefox and Qt talk to the accessibility bus.
export ACCESSIBILITY_ENABLED=1 GNOME_ACCESSIBILITY=1 QT_ACCESSIBILITY=1 \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export ORCA_JOURNAL="$dossier/orca.log" ORCA_DOSSIER="$dossier"
orca --debug-file="$ORCA_JOURNAL" >"$dossier/orca.sortie" 2>&1 &
lecteur=$!
n=0
until [ -e "$pret" ] && grep -q 'ORCA: Startup complete notification made' "$ORCA_JOURNAL" 2>/dev/null; do
    n=$((n + 1))
    if [ "$n" -gt 600 ] || ! kill -0 "$lecteur" 2>/dev/null; then
        echo "Orca or openbox did not start within 60 s"
        cat "$dossier/orca.sortie"
        exit 1
    fi
    sleep 0.1
done

# The command in a process group of its own, which fin() ends whole.
setsid "$@" &
commande=$!
statut=0
wait "$commande" || statut=$?
commande=""
exit "$statut"
