# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a WebAssembly build needs from Debian's emscripten (emcmake cmake ...)
# to run its programs; included by the root file when EMSCRIPTEN is set.
# Emscripten 3.1.6 ships its system libraries prebuilt in a frozen cache, so a
# clean machine builds none.
#
# emcc's optimiser at the link runs under node too and needs node's own modules
# (Debian's acorn) on NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Link-time optimisation over the whole program: the view's calls made direct
# (its only implementation is known at the link) and all code at its
# smallest, so that Asyncify has far fewer calls to instrument; the page's
# module loses a sixth of its size. The libraries' tests under node run the
# same optimised code.
add_compile_options(-flto -fwhole-program-vtables -fvisibility=hidden)
add_link_options(-flto)

# CTest runs the .js programs under node. emcmake's own emulator passes node an
# option that node 20 refuses; emscripten 3.1.6's output needs node's own
# modules on NODE_PATH and no experimental fetch.
find_program(QUADRILO_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
    env NODE_PATH=/usr/share/nodejs ${QUADRILO_NODE} --no-experimental-fetch)
