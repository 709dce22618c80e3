#!/usr/bin/env bash
# Installs the Debian packages the program needs (when missing) and builds it.
# Sourced by run.sh and test.sh.
set -euo pipefail

KK_PACKAGES=(build-essential cmake ninja-build ccache qt6-base-dev qt6-charts-dev libqt6opengl6-dev
             qt6-multimedia-dev libssl-dev libcpp-httplib-dev libsqlite3-dev pkg-config libbenchmark-dev
             gstreamer1.0-plugins-base gstreamer1.0-plugins-good
             fonts-dejavu-core qt6-translations-l10n clang-format poppler-utils
             libpqxx-dev postgresql postgresql-common qt6-xdgdesktopportal-platformtheme
             desktop-file-utils appstream dpkg-dev file)

kk_install_packages() {
    local missing=()
    for p in "${KK_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            sudo=(sudo)
        else
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Install them as root:  apt-get install -y ${missing[*]}" >&2
            exit 1
        fi
    fi
    if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q; then
        echo "apt-get update failed: the package lists may be stale; trying the install anyway" >&2
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

kk_build() {
    local root build
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    build="$root/build"
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
    fi
    cmake --build "$build" -j "$(nproc)"
}
