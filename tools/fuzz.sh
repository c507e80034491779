#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on its committed seed
# corpus (tests/fuzz/corpus/<target>/), with the dictionary tests/fuzz/<target>.dict where there is
# one, as many at once as there are processors. Fails on any finding; the finding's input is left
# in build-fuzz/findings/ to be fixed and added to the corpus.
#   tools/fuzz.sh [SECONDS_PER_TARGET]      (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
tools/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPT_FUZZ=ON \
    -DPT_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzzers
mkdir -p build-fuzz/findings

# Runs one target on a copy of its corpus (the fuzzer writes new inputs into the folder it is given);
# prints one line, and the end of the log on a finding.
run_target() {
    local target=$1 name work log runs
    name=$(basename "$target")
    work=$(mktemp -d)
    if [ -d "tests/fuzz/corpus/$name" ]; then
        cp -r "tests/fuzz/corpus/$name/." "$work/"
    fi
    local dict=()
    if [ -f "tests/fuzz/$name.dict" ]; then
        dict=(-dict="tests/fuzz/$name.dict")
    fi
    log="build-fuzz/findings/$name.log"
    if ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="build-fuzz/findings/$name-" "${dict[@]}" "$work" >"$log" 2>&1; then
        runs=$(grep -oE 'Done [0-9]+ runs' "$log" | tail -1 || true)
        echo "$name: ${runs:-done}, no finding"
        rm -rf "$work"
        return 0
    fi
    echo "$name: FINDING (see $log)"
    tail -30 "$log"
    rm -rf "$work"
    return 1
}

# One target a processor at a time: the time each gets is the same, the wall time shorter.
jobs=$(nproc)
status=0
running=0
for target in build-fuzz/tests/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    if [ "$running" -ge "$jobs" ]; then
        wait -n || status=1
        running=$((running - 1))
    fi
    run_target "$target" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || status=1
    running=$((running - 1))
done
exit $status
