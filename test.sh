#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kk_install_packages
scripts/format-check.sh
scripts/layers-check.sh
scripts/size-check.py
kk_build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure
../scripts/reliability.sh short
