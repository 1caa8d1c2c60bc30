#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan and runs every test under them. Any report fails the run.
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction="$racine/build-asan"
"$racine/scripts/installe.sh" test

drapeaux="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADRILO_WERROR=ON \
    -DCMAKE_CXX_FLAGS="$drapeaux" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$construction" -j"$(nproc)"

# Leaks inside system libraries that the program cannot free (fontconfig's
# caches, for one) would be listed in the suppressions file; every other leak
# fails. strict_string_checks stays off: libxkbcommon-x11 hands strndup atom
# names without a final NUL, which that check reports although strndup reads
# no byte past its bound.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$racine/scripts/lsan.supp:print_suppressions=0"
# The monkey test runs fewer events here than in the plain build: the
# sanitizers make each event several times slower.
export QUADRILO_SINGE_EVENEMENTS="${QUADRILO_SINGE_EVENEMENTS_ASAN:-10000}"
# Likewise the comparison with the x87: the plain build takes ten million pairs.
export QUADRILO_X87_PAIRES="${QUADRILO_X87_PAIRES_ASAN:-300000}"
ctest --test-dir "$construction" --output-on-failure -j"$(nproc)"
