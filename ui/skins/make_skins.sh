#!/usr/bin/env bash
# Draws the window's skin pictures and the logo with ImageMagick. The results
# are committed beside this script; run it again only to change a look.
set -euo pipefail
cd "$(dirname "$0")"
FONT=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
# No dates or names in the files, so a rerun gives the same bytes.
png() { convert "${@:1:$#-1}" -strip -define png:exclude-chunks=date,time "${@: -1}"; }

# Blue rounded buttons: normal, hover (lighter), pressed (darker).
for pair in normal:#0BACD3 hover:#29B6D8 pressed:#0A97B9; do
  png -size 158x49 xc:none -fill "${pair#*:}" -draw 'roundrectangle 0,0 157,48 7,7' "PNG32:button_${pair%%:*}.png"
done

# A small yellow folder at the left of a transparent ground, three shades.
for pair in normal:#F2BE3C hover:#FFD35C pressed:#D49E1E; do
  colour="${pair#*:}"
  png -size 56x23 xc:none -fill "$colour" -stroke '#9C6F08' -strokewidth 1 \
    -draw 'roundrectangle 3,3 12,8 2,2' -draw 'roundrectangle 3,6 26,19 2,2' \
    -stroke none -fill '#FFFFFF50' -draw 'rectangle 5,9 24,10' "PNG32:folder_${pair%%:*}.png"
done

# On/off switch: grey with the knob left and 关, green with the knob right and 开.
switch() {  # name bar-colour knob-x glyph glyph-gravity-offset
  png -size 43x18 xc:none -fill "$2" -draw 'roundrectangle 0,0 42,17 8,8' \
    -fill white -draw "circle $3,9 $3,1" \
    -font "$FONT" -pointsize 12 -fill white -gravity West -annotate "+$5+0" "$4" "PNG32:switch_$1.png"
}
switch off_normal '#9A9A9A' 9 '关' 22
switch off_hover '#ABABAB' 9 '关' 22
switch on_normal '#34C759' 33 '开' 6
switch on_hover '#4CD964' 33 '开' 6

# The edit field: black at three strengths, and its thin grey frame.
for pair in normal:51 hover:84 focused:128; do
  png -size 212x69 "xc:rgba(0,0,0,$(python3 -c "print(round(${pair#*:}/255,4))"))" "PNG32:edit_${pair%%:*}.png"
done
png -size 152x26 xc:none -fill none -stroke '#868686' -strokewidth 1 -draw 'rectangle 0,0 151,25' PNG32:edit_frame.png

# The title buttons' half-transparent dark square.
png -size 212x69 'xc:rgba(0,0,0,0.502)' PNG32:superbutton.png

# The frame strips' solid black, and the logo: a blue tile with a white V.
convert -size 1000x1000 xc:black -strip -quality 90 frame.jpg
convert -size 200x200 xc:'#0B2E4F' -fill '#0BACD3' -draw 'roundrectangle 14,14 185,185 36,36' \
  -font "$FONT" -pointsize 150 -fill white -gravity center -annotate +0+4 'V' -strip -quality 92 logo.jpg
