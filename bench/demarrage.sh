#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the program against a bare Qt program that shows one box, side
# by side on one virtual display, each ended from outside once its first
# window is drawn (bench/premiere_fenetre):
#   - instructions until then, counted by callgrind (median of 5 runs each);
#   - wall time to the first mapped window, and resident and peak memory when
#     it is drawn (medians of 15 alternating runs each);
# then the ratios program/reference. Goals: instructions <= 1.00, peak <= 1.05.
# Usage: bench/demarrage.sh [BUILD_FOLDER]   (default: build-bench)
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$racine/build-bench}

if [ -z "${QUADRILO_DEMARRAGE_AFFICHAGE:-}" ]; then
    "$racine/scripts/installe.sh" bench
    cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DQUADRILO_BENCH=ON >/dev/null
    cmake --build "$construction" -j"$(nproc)" --target quadrilo reference_boite premiere_fenetre
    export QUADRILO_DEMARRAGE_AFFICHAGE=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" sh "$0" "$construction"
fi

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
client="$construction/bench/premiere_fenetre"
programme="$construction/desktop/quadrilo"
reference="$construction/bench/reference_boite"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

cible() { # cible <programme|reference>: the binary of that side
    if [ "$1" = programme ]; then echo "$programme"; else echo "$reference"; fi
}
mediane() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
champ() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

for _ in 1 2 3 4 5; do
    for nom in programme reference; do
        "$client" valgrind --tool=callgrind --callgrind-out-file="$travail/cg" "$(cible "$nom")" \
            >/dev/null 2>&1
        awk '/^totals:/ { print $2 }' "$travail/cg" >>"$travail/instructions_$nom"
    done
done

for _ in $(seq 15); do
    for nom in programme reference; do
        "$client" "$(cible "$nom")" 2>/dev/null >>"$travail/mesures_$nom"
    done
done

ligne() { # ligne <label> <program value> <reference value>
    awk -v l="$1" -v p="$2" -v r="$3" \
        'BEGIN { printf "%-34s %14s %14s %8.3f\n", l, p, r, p / r }'
}
printf "%-34s %14s %14s %8s\n" "" program reference ratio
for nom in programme reference; do
    eval "i_$nom=\$(mediane <\"\$travail/instructions_$nom\")"
    eval "c_$nom=\$(champ carte_ms <\"\$travail/mesures_$nom\" | mediane)"
    eval "d_$nom=\$(champ dessin_ms <\"\$travail/mesures_$nom\" | mediane)"
    eval "r_$nom=\$(champ rss_ko <\"\$travail/mesures_$nom\" | mediane)"
    eval "p_$nom=\$(champ pic_ko <\"\$travail/mesures_$nom\" | mediane)"
done
# shellcheck disable=SC2154
{
    ligne "instructions to first box drawn" "$i_programme" "$i_reference"
    ligne "ms to first window mapped" "$c_programme" "$c_reference"
    ligne "ms to first window drawn" "$d_programme" "$d_reference"
    ligne "resident kB when drawn" "$r_programme" "$r_reference"
    ligne "peak resident kB when drawn" "$p_programme" "$p_reference"
}
