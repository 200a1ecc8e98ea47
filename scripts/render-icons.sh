#!/bin/sh
# Renders the program's pictures from their vector sources in resources/img-src/:
#   NAME.svg -> resources/img/NAME.png at the size the drawing declares, and NAME@2x.png at
#   double size for 2x screens; the "-disabled" partners are the same drawings in a dimmed grey;
#   the application picture also becomes the desktop icons of the hicolor theme;
#   texture.jpg, the tileable background, is made from seeded noise, so it comes out the same
#   on every run.
# The results are committed, so building the program needs neither tool.
# Needs rsvg-convert (Debian package librsvg2-bin) and ImageMagick 6 (package imagemagick).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/resources/img-src
img=$root/resources/img
hicolor=$root/resources/desktop/icons/hicolor
appid=com.quorvane.Vantify
magick=/usr/bin/convert

# Strokes and fills of the icons are drawn in this light grey; their disabled partners in the dimmed one.
light='#D3D3D3'
dimmed='#6A6A6A'

# Icons that have a "-disabled" partner.
with_disabled="save undo redo zoom-in zoom-out normal-view zoom-to-fit view-diff vantify clear"

# Border images get no @2x file: Qt cuts a border image in the pixels of the file it loads,
# so a double-size file would draw double-width borders.
border_images="menubar-item button"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

contains() {
    case " $1 " in *" $2 "*) return 0 ;; esac
    return 1
}

# render SVG NAME: writes NAME.png and, unless NAME is a border image, NAME@2x.png.
render() {
    rsvg-convert --zoom 1 -o "$img/$2.png" "$1"
    if ! contains "$border_images" "$2"; then
        rsvg-convert --zoom 2 -o "$img/$2@2x.png" "$1"
    fi
}

for svg in "$src"/*.svg; do
    name=$(basename "$svg" .svg)
    render "$svg" "$name"
    if contains "$with_disabled" "$name"; then
        sed "s/$light/$dimmed/g" "$svg" >"$tmp/$name-disabled.svg"
        render "$tmp/$name-disabled.svg" "$name-disabled"
    fi
done

# Desktop icons.
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$hicolor/${size}x$size/apps"
    rsvg-convert -w $size -h $size -o "$hicolor/${size}x$size/apps/$appid.png" "$src/vantify-icon.svg"
done
mkdir -p "$hicolor/scalable/apps"
cp "$src/vantify-icon.svg" "$hicolor/scalable/apps/$appid.svg"

# Background texture: fine grain over soft mottling around #2B2B2B. Blurring with tiled virtual
# pixels wraps at the edges, so the tile repeats without seams.
noise() {
    "$magick" -seed "$1" -size 256x256 xc: +noise Random -channel G -separate +channel \
        -virtual-pixel tile -blur "0x$2" -auto-level "$3"
}
noise 11 0.7 "$tmp/grain.png"
noise 12 12 "$tmp/mottle.png"
"$magick" "$tmp/grain.png" "$tmp/mottle.png" -fx '(43 + (u - 0.5) * 9 + (v - 0.5) * 9) / 255' \
    -type TrueColor -sampling-factor 1x1 -quality 95 -strip "$img/texture.jpg"
