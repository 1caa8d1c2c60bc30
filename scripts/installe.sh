#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, from Debian's packages, whatever building, running or testing
# needs and this machine lacks.
# Usage: installe.sh [test|bench|croise|web|web-test]
set -eu

paquets="cmake g++ make qt6-base-dev doctest-dev fonts-comic-neue xvfb xauth"
if [ "${1:-}" = test ]; then
    # validators of the installed files, the .deb tools, Debian's package,
    # licence and manual page checkers, a virtual display
    # driven by xdotool, a window manager that frames the window as a desktop
    # does, and the locales the suite runs under
    paquets="$paquets desktop-file-utils appstream dpkg-dev file xdotool reuse lintian man-db openbox locales"
fi
if [ "${1:-}" = bench ]; then
    # Google Benchmark, callgrind, and the X client that watches for the first window
    paquets="$paquets libbenchmark-dev valgrind pkgconf libxcb1-dev libxcb-damage0-dev"
fi

recommandes=""
case "${1:-}" in
web | web-test)
    # The page needs no Qt: emscripten and the font it embeds; its tests a
    # real Chromium driven through Selenium.
    paquets="cmake make emscripten fonts-comic-neue"
    [ "$1" = web-test ] && paquets="$paquets chromium chromium-driver python3-selenium"
    recommandes=--no-install-recommends
    ;;
esac
if [ "${1:-}" = croise ]; then
    # clang; the arm64 cross compiler with that machine's C library, Qt and
    # Qt's platform plugins, run under qemu; the i386 cross compiler;
    # emscripten for WebAssembly. Only what each needs.
    paquets="$paquets clang g++-aarch64-linux-gnu libc6-dev:arm64 qt6-base-dev:arm64
        qt6-qpa-plugins:arm64 qemu-user g++-i686-linux-gnu emscripten"
    recommandes=--no-install-recommends
fi

manquants=""
for p in $paquets; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        manquants="$manquants $p"
    fi
done
[ -z "$manquants" ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
if [ "${1:-}" = croise ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
fi
echo "Installing:$manquants"
$sudo apt-get update -q
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q $recommandes $manquants
