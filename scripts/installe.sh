#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, from Debian's packages, whatever building, running or testing
# needs and this machine lacks, with one look at the archive for all.
# Usage: installe.sh [test] [bench] [croise] [web] [web-test]
set -eu

# Installed with what they recommend.
paquets="cmake g++ make qt6-base-dev fonts-comic-neue xvfb xauth"
# Installed alone: only what each needs.
seuls=""
for groupe in "$@"; do
    case $groupe in
    test)
        # the test framework of the libraries without Qt; the gates (format,
        # lints, shell scripts, the Python tests); validators of the installed
        # files, the .deb tools, Debian's package, licence and manual page checkers, a
        # virtual display driven by xdotool, a window manager that frames the
        # window as a desktop does, and the locales the suite runs under
        paquets="$paquets doctest-dev git clang-format clang-tidy shellcheck flake8 desktop-file-utils
            appstream dpkg-dev file xdotool reuse lintian man-db openbox locales"
        ;;
    bench)
        # Google Benchmark, callgrind, and the X client that watches for the first window
        paquets="$paquets libbenchmark-dev valgrind pkgconf libxcb1-dev libxcb-damage0-dev"
        ;;
    croise)
        # clang; the arm64 cross compiler with that machine's C library, Qt and
        # Qt's platform plugins, run under qemu; the i386 cross compiler;
        # emscripten for WebAssembly; doctest for the libraries' tests.
        seuls="$seuls clang g++-aarch64-linux-gnu libc6-dev:arm64 qt6-base-dev:arm64
            qt6-qpa-plugins:arm64 qemu-user g++-i686-linux-gnu emscripten doctest-dev"
        ;;
    web | web-test)
        # The page needs no Qt: emscripten, the font it embeds, fonttools
        # to keep of that font the characters the program can hold, zopfli
        # to pack the module, terser to shorten the scripts; its tests a real
        # Chromium and WebKitGTK (under a virtual display) driven through
        # Selenium, Firefox ESR driven by puppeteer-core, xmllint for the
        # SCORM manifest, the Orca screen reader with the accessibility bus,
        # a window manager and xdotool to hear the page and the program as a
        # blind pupil does, and npm for the test tools of
        # tests/web/package.json (a node that brings its own npm conflicts
        # with Debian's).
        seuls="$seuls cmake make emscripten fonts-comic-neue fonttools zopfli node-terser"
        if [ "$groupe" = web-test ]; then
            seuls="$seuls chromium chromium-driver python3-selenium python3-pil webkit2gtk-driver
                firefox-esr xvfb xauth libxml2-utils orca at-spi2-core dbus-daemon openbox xdotool"
            command -v npm >/dev/null || seuls="$seuls npm"
            npm_aussi=1
        fi
        ;;
    *)
        echo "unknown group: $groupe" >&2
        exit 2
        ;;
    esac
done
# The page alone needs no Qt.
case " $* " in
*" test "* | *" bench "* | *" croise "*) ;;
*" web"*) paquets="" ;;
esac

manquants() {
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
            printf ' %s' "$p"
        fi
    done
}
# shellcheck disable=SC2086
avec=$(manquants $paquets)
# shellcheck disable=SC2086
sans=$(manquants $seuls)

# The page's tests inject axe-core and play a learning platform with
# scorm-again, at the versions their lock file pins; npm ls fails when one is
# missing or not at its version.
installe_npm() {
    [ -n "${npm_aussi:-}" ] || return 0
    (cd "$(dirname "$0")/../tests/web" &&
        { npm ls --depth=0 >/dev/null 2>&1 || npm ci --no-audit --no-fund --loglevel=error; })
}
if [ -z "$avec$sans" ]; then
    installe_npm
    exit 0
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
case $sans in
*:arm64*)
    dpkg --print-foreign-architectures | grep -qx arm64 || $sudo dpkg --add-architecture arm64
    ;;
esac
echo "Installing:$avec$sans"
$sudo apt-get update -q
# shellcheck disable=SC2086
[ -z "$avec" ] || $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $avec
# shellcheck disable=SC2086
[ -z "$sans" ] || $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    --no-install-recommends $sans
installe_npm
