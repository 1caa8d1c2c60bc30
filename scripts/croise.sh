#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The number text must give the same bits whatever compiles and runs it:
# the whole suite built with clang; the whole suite, windows included, for
# arm64 under qemu; the number text and exercise tests for i386 under qemu
# and for WebAssembly under node, both without Qt. Each stage prints its time.
# Usage: croise.sh [clang] [arm64] [i386] [wasm] (all by default)
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/installe.sh" test
"$racine/scripts/installe.sh" croise
etapes=${*:-clang arm64 i386 wasm}
j=$(nproc)

chrono() { # chrono <stage> <command...>: runs the command, then says how long it took
    nom=$1
    shift
    debut=$(date +%s)
    echo "== $nom"
    "$@"
    echo "== $nom: $(($(date +%s) - debut)) s"
}

etape_clang() {
    cmake -S "$racine" -B "$racine/build-clang" -DCMAKE_BUILD_TYPE=Release -DQUADRILO_WERROR=ON \
        -DCMAKE_CXX_COMPILER=clang++
    cmake --build "$racine/build-clang" -j"$j"
    # The g++ run compares ten million pairs per operation with the x87; here a
    # million show what clang's code generation would change.
    QUADRILO_X87_PAIRES="${QUADRILO_X87_PAIRES_CLANG:-1000000}" \
        ctest --test-dir "$racine/build-clang" --output-on-failure -j"$j"
}

# Under qemu each program runs slower (the window tests about twice as slow):
# the monkey plays fewer events.
etape_arm64() {
    cmake -S "$racine" -B "$racine/build-arm64" -DCMAKE_BUILD_TYPE=Release -DQUADRILO_WERROR=ON \
        -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/aarch64-linux-gnu.cmake"
    cmake --build "$racine/build-arm64" -j"$j"
    QUADRILO_SINGE_EVENEMENTS="${QUADRILO_SINGE_EVENEMENTS_ARM64:-5000}" \
        ctest --test-dir "$racine/build-arm64" --output-on-failure -j"$j"
}

etape_i386() {
    cmake -S "$racine" -B "$racine/build-i386" -DCMAKE_BUILD_TYPE=Release -DQUADRILO_WERROR=ON \
        -DQUADRILO_SANS_QT=ON -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/i686-linux-gnu.cmake"
    cmake --build "$racine/build-i386" -j"$j"
    ctest --test-dir "$racine/build-i386" --output-on-failure -j"$j"
}

etape_wasm() {
    emcmake cmake -S "$racine" -B "$racine/build-wasm-tests" -DCMAKE_BUILD_TYPE=Release \
        -DQUADRILO_WERROR=ON -DQUADRILO_SANS_QT=ON
    cmake --build "$racine/build-wasm-tests" -j"$j"
    ctest --test-dir "$racine/build-wasm-tests" --output-on-failure -j"$j"
}

for e in $etapes; do
    case $e in
    clang | arm64 | i386 | wasm) chrono "$e" "etape_$e" ;;
    *)
        echo "unknown stage: $e" >&2
        exit 2
        ;;
    esac
done
