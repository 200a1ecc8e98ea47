#!/bin/sh
# Installs what is missing, builds Vantify in Release and starts it on the photo named as the
# first argument, or on the bundled sample photo when none is named.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
exec build/window/app/vantify "${1:-resources/sample.jpg}"
