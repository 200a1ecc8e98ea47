#!/bin/sh
# Brings the translation sources vantify_*.ts up to date with the texts in window/app/: new texts are
# added unfinished, texts no longer in the code are dropped. Translate every unfinished entry
# before committing; the build compiles the catalogues with lrelease.
# Usage: scripts/update-translations.sh [FOLDER]   (default: resources/translations)
# Needs lupdate (Debian package qttools5-dev-tools); LUPDATE names another one.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(cd "${1:-$root/resources/translations}" && pwd)
lupdate=${LUPDATE:-/usr/lib/qt5/bin/lupdate}
languages="de es fr hu it ja ko nb_NO nl pt_BR ru zh"

cd "$root"
for lang in $languages; do
    "$lupdate" -silent -locations none -no-obsolete -target-language "$lang" -I window window/app \
        -ts "$folder/vantify_$lang.ts"
done
