#!/usr/bin/env bash
# Renders every window and tab page of the program offscreen into a folder of PNG files.
#   tools/screenshots.sh [--dark] [OUTPUT_FOLDER [PAGE...]]   (default folder: build/screenshots)
# PAGE: a page of the data folder to grab in the HTML view, e.g. elements/26.htm
# --dark: in the Fusion style with a dark palette, as on a dark desktop (PT_SCREENSHOT_PALETTE=dark
# does the same).
set -euo pipefail
cd "$(dirname "$0")/.."
palette=()
if [ "${1:-}" = "--dark" ]; then
    palette=(--dark)
    shift
fi
out="${1:-build/screenshots}"
tools/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target pt-screenshots pt-data >/dev/null
# The program folder is the build folder, which holds the data folder generated from content/.
QT_QPA_PLATFORM=offscreen build/tools/pt-screenshots "${palette[@]}" "$out" "$PWD/build/" "${@:2}"
