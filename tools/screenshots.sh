#!/usr/bin/env bash
# Renders every window and tab page of the program into a folder of PNG files.
#   tools/screenshots.sh [--x11] [--dark] [OUTPUT_FOLDER [PAGE...]]   (default folder: build/screenshots)
# PAGE: a page of the data folder to grab in the HTML view, e.g. elements/26.htm
# --x11: the pictures are read back from a real X server (Xvfb with a window manager, started by
# tools/with-x11.sh) where the windows are shown, as a desktop shows them; without it the widgets
# are painted afresh offscreen.
# --dark: in the Fusion style with a dark palette, as on a dark desktop (PT_SCREENSHOT_PALETTE=dark
# does the same).
set -euo pipefail
cd "$(dirname "$0")/.."
options=()
x11=0
while [ $# -gt 0 ]; do
    case "$1" in
    --dark) options+=(--dark); shift ;;
    --x11) options+=(--x11); x11=1; shift ;;
    *) break ;;
    esac
done
out="${1:-build/screenshots}"
tools/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target pt-screenshots pt-data >/dev/null
# The program folder is the build folder, which holds the data folder generated from content/.
if [ "$x11" = 1 ]; then
    tools/with-x11.sh build/tools/pt-screenshots "${options[@]}" "$out" "$PWD/build/" "${@:2}"
else
    QT_QPA_PLATFORM=offscreen build/tools/pt-screenshots "${options[@]}" "$out" "$PWD/build/" "${@:2}"
fi
