#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kk_install_packages
kk_build
# The program keeps its data in "nk/" beside itself. A build folder is thrown away now and
# then, so that folder points at "nk/" of the checkout, where the diary outlives rebuilds.
mkdir -p nk
if [ ! -e build/src/app/nk ] && [ ! -L build/src/app/nk ]; then
    ln -s "$PWD/nk" build/src/app/nk
fi
exec ./build/src/app/mavo-kk "$@"
