#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kk_install_packages
kk_build
exec ./build/src/app/mavo-kk "$@"
