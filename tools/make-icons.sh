#!/bin/sh
# Renders the launcher icons desktop/icons/<size>/*.png from their drawings desktop/icons/*.svg.
# Run from the source folder; needs rsvg-convert (librsvg2-bin). The PNGs are kept in the
# repository so that building needs neither.
set -e
for size in 48 64 128 256; do
  mkdir -p desktop/icons/$size
  for svg in desktop/icons/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert -w $size -h $size "$svg" -o desktop/icons/$size/$name.png
  done
done
