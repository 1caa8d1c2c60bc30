#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, then runs every check: the gates, each build of
# CMakePresets.json with its tests (cmake --workflow --list-presets), the web
# page in Chromium, and the Debian package. Each stage prints its time.
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
tout=$(date +%s)
chrono() { # chrono <stage> <command...>: runs the command, then says how long it took
    nom=$1
    shift
    debut=$(date +%s)
    echo "== $nom"
    "$@"
    echo "== $nom: $(($(date +%s) - debut)) s"
}

chrono install "$racine/scripts/installe.sh" test bench croise web-test
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

# The tests that read the locale run again under these.
for l in fr_FR de_DE; do
    if ! locale -a 2>/dev/null | grep -qi "^$l\.utf-\?8$"; then
        $sudo sed -i "s/^# *\($l.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        regenerer=1
    fi
done
[ -n "${regenerer:-}" ] && $sudo locale-gen

# shellcheck source=scripts/emscripten.sh
. "$racine/scripts/emscripten.sh"
# A test that cannot run for want of a tool or a file fails here instead of
# being skipped, as it may be in a developer's partial build.
export QUADRILO_SAUT_INTERDIT=1
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

chrono gates "$racine/scripts/verifie.sh" format shellcheck web python
# clang first: its compile commands are the ones clang-tidy reads.
chrono clang cmake --workflow --preset clang
chrono clang-tidy "$racine/scripts/verifie.sh" tidy build-clang
for w in release debug asan arm64 i386 wasm; do
    chrono "$w" cmake --workflow --preset "$w"
done

# The page (its own workflow: ctest --preset page) in Chromium and WebKitGTK,
# its form against the release build's rendering of the desktop, inside a
# test SCORM platform, with axe-core and a monkey.
chrono page "$racine/scripts/web.sh" test

# The Debian package passes Debian's checks, installs with its dependencies,
# and the installed program starts.
chrono package "$racine/scripts/paquet.sh" "$racine/build"
echo "== all: $(($(date +%s) - tout)) s"
