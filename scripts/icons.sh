#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the icon's PNG sizes from resources/icons/murvantel.svg (after a change of the drawing); they are kept in
# the repository, so that building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh librsvg2-bin
for groesse in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$groesse" -h "$groesse" resources/icons/murvantel.svg -o "resources/icons/murvantel-$groesse.png"
done
