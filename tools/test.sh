#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   tools/test.sh              the normal build in build/
#   tools/test.sh --sanitize   AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/
# The normal build also runs the widget tests a second time on a real X server (label xcb) and the
# program itself there, driven by real input with the screen read back (label x11), each on an
# Xvfb of its own (tools/with-x11.sh); their pictures stay in build/x11-pictures/. The sanitizer
# build runs the offscreen tests only.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

folder=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
selection=()
if [ "${1:-}" = "--sanitize" ]; then
    folder=build-sanitize
    options=(-DCMAKE_BUILD_TYPE=Debug -DPT_SANITIZE=ON -DPT_BUILD_BENCH=OFF)
    selection=(--label-exclude 'xcb|x11')
fi
if [ -n "${CI:-}" ]; then
    options+=(-DPT_WERROR=ON)
fi

export QT_QPA_PLATFORM=offscreen
cmake -S . -B "$folder" "${options[@]}" >/dev/null
cmake --build "$folder" -j"$(nproc)"
ctest --test-dir "$folder" --output-on-failure -j"$(nproc)" "${selection[@]}"
