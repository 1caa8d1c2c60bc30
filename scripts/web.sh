#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the web page, build-web/quadrilo.html: one file that holds the whole
# program and opens offline in any browser.
#   scripts/web.sh          build the page
#   scripts/web.sh test     build it, then run the page's tests in Chromium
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
echo "Written: $racine/build-web/quadrilo.html"

case "${1:-}" in
test) /usr/bin/python3 "$racine/tests/web/tst_page.py" "$racine/build-web/quadrilo.html" ;;
bench) /usr/bin/python3 "$racine/bench/page_web.py" "$racine/build-web/quadrilo.html" ;;
esac
