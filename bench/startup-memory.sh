#!/usr/bin/env bash
# Resident memory after the first paint and the time to it, of the program beside a trivial Qt
# Widgets window: each started RUNS times (default 9) in turn, in a fresh process, on the offscreen
# platform. Prints the medians and the ratios program / trivial. PT_STARTUP_SMAPS=FILE (with RUNS 1)
# keeps the last process's /proc/self/smaps in FILE.
#   bench/startup-memory.sh [BUILD_FOLDER] [RUNS]     BUILD_FOLDER defaults to build-release
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build-release}
runs=${2:-9}
if [ ! -x "$folder/bench/startup/pt-startup-memory" ]; then
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release -DPT_BUILD_TESTS=OFF >/dev/null
    cmake --build "$folder" -j"$(( $(nproc) < 6 ? $(nproc) : 6 ))" --target pt-startup-memory >/dev/null
fi
tool=$folder/bench/startup/pt-startup-memory
export QT_QPA_PLATFORM=offscreen
# A settings folder of its own, so that the user's stored window and language play no part.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch XDG_RUNTIME_DIR=$scratch
for ((i = 0; i < runs; i++)); do
    for mode in trivial program; do
        echo "$mode $(PT_LAUNCH_NS=$(date +%s%N) "$tool" "$mode")"
    done
done | python3 bench/startup/summarise.py
