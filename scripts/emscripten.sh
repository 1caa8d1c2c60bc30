# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=sh

# Sourced by the scripts that build for WebAssembly. Emscripten locks and
# fills a cache of system libraries; Debian's, which comes filled, is
# writable only by root: others work on a copy of it.
if [ ! -w /usr/share/emscripten/cache ]; then
    export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/quadrilo-emscripten"
    [ -d "$EM_CACHE" ] || cp -r /usr/share/emscripten/cache "$EM_CACHE"
fi
