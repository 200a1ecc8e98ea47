#!/bin/sh
# Brings the translation sources resources/translations/vantify_*.ts up to date with the texts
# in app/: new texts are added unfinished, texts no longer in the code are dropped. Translate
# every unfinished entry before committing; the build compiles the catalogues with lrelease.
# Needs lupdate (Debian package qttools5-dev-tools).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt5/bin/lupdate}
languages="de es fr hu it ja ko nb_NO nl pt_BR ru zh"

cd "$root"
for lang in $languages; do
    "$lupdate" -locations none -no-obsolete -target-language "$lang" -I . app \
        -ts "resources/translations/vantify_$lang.ts"
done
