#!/bin/sh
# Regenerates the sample skins' pictures in data/frm from the built-in table picture and
# ImageMagick drawings. Run from the source folder; needs ImageMagick's convert.
set -e
T=src/table/ui/images
N=data/frm/xingye
L=data/frm/rongyan
mkdir -p $N $L
convert $T/table.png -alpha off -colorspace Gray -colorspace sRGB -type TrueColor +level-colors '#02041c','#90b4ff' -quality 88 $N/frmmain.jpg
convert $T/table.png -alpha off -colorspace Gray -colorspace sRGB -type TrueColor +level-colors '#100300','#ff9050' -quality 88 $L/frmmain.jpg
convert -size 108x162 gradient:'#1a2a6c'-'#0b1030' -fill none -stroke '#d4af37' -strokewidth 3 -draw "roundrectangle 6,6 101,155 8,8" \
  -strokewidth 2 -draw "circle 54,81 54,51" -fill '#d4af37' -stroke none \
  -draw "polygon 54,58 60,75 78,81 60,87 54,104 48,87 30,81 48,75" -quality 90 $N/CardBack.jpg
convert -size 108x162 gradient:'#7a1200'-'#2a0500' -fill none -stroke '#ff9a2e' -strokewidth 3 -draw "roundrectangle 6,6 101,155 8,8" \
  -stroke '#ffb347' -strokewidth 2 -draw "polygon 54,40 84,81 54,122 24,81" -fill '#ffcc66' -stroke none \
  -draw "circle 54,81 54,69" -quality 90 $L/CardBack.jpg
convert $N/CardBack.jpg -fill none -stroke '#a0a0ff' -strokewidth 1 -draw "line 4,158 104,158" -quality 90 $N/DeckStack.jpg
convert $L/CardBack.jpg -fill none -stroke '#ffd080' -strokewidth 1 -draw "line 4,158 104,158" -quality 90 $L/DeckStack.jpg
convert -size 142x206 gradient:'#24306e'-'#0b1030' -fill '#d4af37' -stroke none \
  -draw "polygon 71,60 80,92 112,103 80,114 71,146 62,114 30,103 62,92" -quality 88 $N/IMG_Card.jpg
convert -size 142x206 gradient:'#8a2000'-'#2a0500' -fill '#ffcc66' -stroke none \
  -draw "polygon 71,50 111,103 71,156 31,103" -quality 88 $L/IMG_Card.jpg
convert -size 587x248 gradient:'#eef1ff'-'#c4cdf2' -quality 85 $N/FormSkins.jpg
