#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds in Release and starts the program.
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/installe.sh"
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$racine/build" -j"$(nproc)" --target quadrilo
exec "$racine/build/desktop/quadrilo"
