#!/bin/sh
# Installs what is missing, builds and runs every test.
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/installe.sh" test

cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$racine/build" -j"$(nproc)"
ctest --test-dir "$racine/build" --output-on-failure -j"$(nproc)"

# The number text must come out the same whatever the optimiser does.
cmake -S "$racine" -B "$racine/build-debug" -DCMAKE_BUILD_TYPE=Debug
cmake --build "$racine/build-debug" -j"$(nproc)" --target tst_numtext
ctest --test-dir "$racine/build-debug" --output-on-failure -R numtext
