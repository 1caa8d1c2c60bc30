#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The gates: every C++ file that git knows is clang-format clean, every shell
# script shellcheck clean, the page's script and style Biome clean (its
# formatter and linter, biome.jsonc), the Python tests flake8 clean (.flake8),
# and every C++ source of a build clang-tidy clean (.clang-tidy). The files
# come from git, so that a new or moved folder is checked without a change
# here. Any finding fails, warnings included.
# Usage: verifie.sh [format] [shellcheck] [web] [python] [tidy BUILD_FOLDER]
# By default all but tidy, which reads BUILD_FOLDER/compile_commands.json.
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

verifie_format() {
    echo "== clang-format"
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
}

verifie_shellcheck() {
    echo "== shellcheck"
    # The scripts by their name or, without an extension, by their first line.
    git ls-files | while read -r f; do
        case $f in
        *.sh) echo "$f" ;;
        *.*) ;;
        *) [ -f "$f" ] && head -n1 "$f" | grep -q '^#!.*sh$' && echo "$f" ;;
        esac
    done | xargs shellcheck
}

# Biome from tests/web/package.json, at its pinned version (scripts/installe.sh
# web-test installs it).
verifie_web() {
    echo "== biome"
    git ls-files -z 'web/*.js' 'web/*.css' 'tests/web/*.mjs' biome.jsonc |
        xargs -0 "$racine/tests/web/node_modules/.bin/biome" ci --error-on-warnings --colors=off
}

verifie_python() {
    echo "== flake8"
    git ls-files -z '*.py' | xargs -0 flake8
}

# clang-tidy on the sources that git knows and the build compiles, and on the
# headers they include from the tree (the folders git knows, reached directly
# or through a build's include links); never on generated code.
verifie_tidy() {
    construction=$(cd "$1" && pwd)
    echo "== clang-tidy on $construction"
    dossiers=$(git ls-files | sed -n 's|/.*||p' | sort -u | paste -sd'|' - | sed 's/\./\\./g')
    filtre="^$(echo "$racine" | sed 's/\./\\./g')/(($dossiers)|build[^/]*/entetes)/"
    git ls-files '*.cpp' | while read -r f; do
        grep -qF "\"file\": \"$racine/$f\"" "$construction/compile_commands.json" && echo "$f"
    done | xargs -P"$(nproc)" -n4 clang-tidy -p "$construction" --quiet \
        --header-filter="$filtre"
}

[ $# -gt 0 ] || set -- format shellcheck web python
while [ $# -gt 0 ]; do
    case $1 in
    format) verifie_format ;;
    shellcheck) verifie_shellcheck ;;
    web) verifie_web ;;
    python) verifie_python ;;
    tidy)
        [ $# -ge 2 ] || {
            echo "tidy needs a build folder" >&2
            exit 2
        }
        verifie_tidy "$2"
        shift
        ;;
    *)
        echo "unknown gate: $1" >&2
        exit 2
        ;;
    esac
    shift
done
