#!/usr/bin/env bash
# Takes the README's pictures of the current program into docs/pictures/, as a real X server shows
# the windows (tools/screenshots.sh --x11: Xvfb with a window manager), so that they show what a
# user sees, repaints and all:
#   tools/readme-pictures.sh
# A fresh settings folder keeps the user's own language, window size and zoom out of the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
XDG_CONFIG_HOME="$scratch/config" tools/screenshots.sh --x11 "$scratch/pictures" 'elements\26.htm' >/dev/null
# The same windows on a dark desktop palette.
XDG_CONFIG_HOME="$scratch/config-dark" tools/screenshots.sh --x11 --dark "$scratch/dark" >/dev/null
mkdir -p docs/pictures
cp "$scratch/pictures/page-elements-26.png" docs/pictures/element-page.png
echo docs/pictures/element-page.png
for name in main-table main-table-melting-point main-table-temperature main-table-electronegativity \
    main-table-timeline-1800 main-table-crystal-structure main-table-values main-graph main-graph-ionisation \
    main-graph-electronegativity-period-3 main-graph-plot main-graph-plot-radius-electronegativity \
    main-atomic-orbitals main-atomic-orbitals-written-out main-search \
    main-search-similar main-page-find main-atomic-radius main-atomic-structure main-isotopes main-molar-mass \
    main-calculate-balance main-calculate-concentration main-calculate-gas-law \
    about version-check; do
    cp "$scratch/pictures/$name.png" "docs/pictures/$name.png"
    echo "docs/pictures/$name.png"
done
cp "$scratch/dark/main-table-temperature.png" docs/pictures/main-table-temperature-dark.png
echo docs/pictures/main-table-temperature-dark.png
for name in main-graph-plot main-atomic-orbitals main-isotopes; do
    cp "$scratch/dark/$name.png" "docs/pictures/$name-dark.png"
    echo "docs/pictures/$name-dark.png"
done
