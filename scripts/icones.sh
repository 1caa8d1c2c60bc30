#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the PNG icons from their SVG sources (needs rsvg-convert from
# librsvg2-bin). The PNGs are committed, so building never needs this.
set -eu
cd "$(dirname "$0")/../assets"
rsvg-convert -w 32 -h 32 icone_fenetre.svg -o icone_fenetre.png
for t in 16 32 48 64 128 256; do
    rsvg-convert -w $t -h $t quadrilo.svg -o "quadrilo-$t.png"
done
