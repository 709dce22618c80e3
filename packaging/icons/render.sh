#!/usr/bin/env bash
# Renders the PNG sizes of the program icon from its SVG (rsvg-convert, librsvg2-bin).
# The PNGs are committed; run this after changing the drawing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$here/ru.mavo_kk.kalkulyator.svg" -o "$here/${size}.png"
done
