#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the web page, build-web/quadrilo.html: one file that holds the whole
# program and opens offline in any browser; and build-web/quadrilo-scorm.zip,
# the same page as a SCORM 1.2 package for a school's learning platform.
#   scripts/web.sh          build the page
#   scripts/web.sh test     build it, then run the page's tests in Chromium and
#                           WebKitGTK, and a short monkey (QUADRILO_SINGE_ACTIONS=50000
#                           for a long one)
#   scripts/web.sh bench    build it, then its size and start-up benchmark
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

case "${1:-}" in
test | bench) "$racine/scripts/installe.sh" web-test ;;
*) "$racine/scripts/installe.sh" web ;;
esac

# Emscripten locks and fills a cache of system libraries; Debian's, which
# comes filled, is writable only by root: others work on a copy of it.
if [ ! -w /usr/share/emscripten/cache ]; then
    export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/quadrilo-emscripten"
    [ -d "$EM_CACHE" ] || cp -r /usr/share/emscripten/cache "$EM_CACHE"
fi
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

cmake --workflow --preset page >/dev/null
construction="$racine/build-web"
echo "Written: $construction/quadrilo.html, $construction/quadrilo-scorm.zip"

case "${1:-}" in
test)
    echec=0
    for t in tst_page.py tst_eleves.py tst_webkit.py singe.py; do
        /usr/bin/python3 "$racine/tests/web/$t" "$construction/quadrilo.html" || echec=1
    done
    /usr/bin/python3 "$racine/tests/web/tst_scorm.py" "$construction/quadrilo-scorm.zip" \
        "$racine/tests/web/node_modules/scorm-again/dist/scorm12.js" || echec=1
    exit "$echec"
    ;;
bench) /usr/bin/python3 "$racine/bench/page_web.py" "$construction/quadrilo.html" ;;
esac
