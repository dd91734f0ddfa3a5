#!/usr/bin/env bash
# Draws the pictures of the main window's minimise and close buttons: 16 x 16
# RGBA PNG files with a transparent surround; the button centres them.
#   app/resources/buttons/make_buttons.sh        (ImageMagick's convert)
set -euo pipefail
cd "$(dirname "$0")"
colour='#4a5059'
# A bar of 10 x 1 pixels, on whole pixels so that it stays sharp.
convert -size 16x16 xc:none -fill "$colour" -stroke none -draw "rectangle 3,8 12,8" \
    -define png:color-type=6 -strip button_minimise.png
# A cross of 10 x 10 pixels, smoothed.
convert -size 16x16 xc:none -fill none -stroke "$colour" -strokewidth 1.25 \
    -draw "line 3.5,3.5 12.5,12.5" -draw "line 12.5,3.5 3.5,12.5" \
    -define png:color-type=6 -strip button_close.png
