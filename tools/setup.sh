#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Idempotent and quiet when nothing is missing; uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake pkg-config libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-l10n-tools libgl-dev
    python3
    fonts-dejavu-core fonts-liberation2
    clang libclang-rt-14-dev clang-format clang-tidy flake8
    desktop-file-utils appstream
    dpkg-dev fakeroot
    xvfb openbox x11-utils xdotool imagemagick
    dbus dbus-x11 at-spi2-core python3-pyatspi
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
