#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds and runs every test.
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/installe.sh" test
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

# The program must say and compute the same whatever the user's locale.
for l in fr_FR de_DE; do
    if ! locale -a 2>/dev/null | grep -qi "^$l\.utf-\?8$"; then
        $sudo sed -i "s/^# *\($l.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        regenerer=1
    fi
done
[ -n "${regenerer:-}" ] && $sudo locale-gen

cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=Release -DQUADRILO_WERROR=ON
cmake --build "$racine/build" -j"$(nproc)"
echo "== tests under LANG=C.UTF-8"
LANG=C.UTF-8 LC_ALL=C.UTF-8 ctest --test-dir "$racine/build" --output-on-failure -j"$(nproc)"
# The comparison with the x87 reads no locale: ten million pairs once is enough.
for l in fr_FR.UTF-8 de_DE.UTF-8; do
    echo "== tests under LANG=$l"
    LANG=$l LC_ALL=$l ctest --test-dir "$racine/build" --output-on-failure -j"$(nproc)" \
        -E '^tst_x87$'
done

# The number text must come out the same whatever the optimiser does.
cmake -S "$racine" -B "$racine/build-debug" -DCMAKE_BUILD_TYPE=Debug -DQUADRILO_WERROR=ON
numtext_tests="tst_puissances tst_ecriture tst_lecture tst_arithmetique tst_proprietes tst_entier128 tst_empreinte tst_x87"
# shellcheck disable=SC2086
cmake --build "$racine/build-debug" -j"$(nproc)" --target $numtext_tests
# A million pairs per operation against the x87 is enough to show the
# optimiser changes nothing; the Release run above takes ten million.
QUADRILO_X87_PAIRES=1000000 ctest --test-dir "$racine/build-debug" --output-on-failure \
    -R "^($(echo $numtext_tests | tr ' ' '|'))\$"

# Memory and undefined-behaviour faults, in a second build of everything.
"$racine/scripts/sanitizers.sh"

# The same bits with clang, on arm64, on i386 and in WebAssembly.
"$racine/scripts/croise.sh"

# The web page in a real Chromium, its form against the desktop's rendering.
"$racine/scripts/web.sh" test

# The Debian package passes Debian's checks, installs with its dependencies,
# and the installed program starts.
"$racine/scripts/paquet.sh" "$racine/build"
