#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the web page, build-web/quadrilo.html: one file that holds the whole
# program and opens offline in any browser; and build-web/quadrilo-scorm.zip,
# the same page as a SCORM 1.2 package for a school's learning platform.
#   scripts/web.sh          build the page and the package
#   scripts/web.sh test     build them, then run their tests (ctest --preset
#                           page): Chromium, WebKitGTK, the SCORM platform,
#                           axe-core, and a short monkey (QUADRILO_SINGE_ACTIONS=50000
#                           for a long one); the page-versus-desktop comparison
#                           needs the release build's capture_ecran
#   scripts/web.sh bench    build them, then the page's size and start-up benchmark
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

case "${1:-}" in
test | bench) "$racine/scripts/installe.sh" web-test ;;
"") "$racine/scripts/installe.sh" web ;;
*)
    echo "usage: $0 [test | bench]" >&2
    exit 2
    ;;
esac
# shellcheck source=scripts/emscripten.sh
. "$racine/scripts/emscripten.sh"
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

construction="$racine/build-web"
if [ "${1:-}" = test ]; then
    cmake --workflow --preset page
else
    cmake --preset page >/dev/null
    cmake --build --preset page >/dev/null
fi
for f in quadrilo.html quadrilo-scorm.zip; do
    if [ ! -s "$construction/$f" ]; then
        echo "Not written: $construction/$f" >&2
        exit 1
    fi
done
echo "Written: $construction/quadrilo.html, $construction/quadrilo-scorm.zip"

if [ "${1:-}" = bench ]; then
    /usr/bin/python3 "$racine/bench/page_web.py" "$construction/quadrilo.html"
fi
