#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format git
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # The tests load a platform theme of their own to stand for a desktop
    # set to a dark scheme; a theme is built on Qt's platform headers.
    qt6-base-private-dev
    nlohmann-json3-dev libbenchmark-dev
    fonts-crosextra-carlito fonts-liberation2
    # The licence agreement's headings start with emoji (a light bulb, a
    # globe...); without a font that has them they show as empty boxes.
    fonts-noto-color-emoji
    xdg-utils
    desktop-file-utils binutils-mingw-w64-x86-64
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
