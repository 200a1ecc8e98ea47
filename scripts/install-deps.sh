#!/bin/sh
# Installs the Debian 12 packages that building, running and testing Vantify need, if any is
# missing. Runs apt-get as root, through sudo for a normal user.
set -e

packages="build-essential cmake pkg-config qtbase5-dev qttools5-dev qttools5-dev-tools
libopencv-dev libexiv2-dev zlib1g-dev libpng-dev libjpeg62-turbo-dev fonts-dejavu-core fonts-wqy-microhei xvfb xdotool x11-utils
desktop-file-utils appstream groff-base qttranslations5-l10n qt5-image-formats-plugins kimageformat-plugins"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="sudo"
fi
echo "Installing:$missing"
$as_root apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y --no-install-recommends $missing
