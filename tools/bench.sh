#!/usr/bin/env bash
# Builds the benchmarks with optimisation and runs them on the data folder the build generates.
# Extra arguments go to the runner, e.g. --benchmark_filter=Search
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DPT_BUILD_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target pt-bench
exec build-release/bench/pt-bench "$@"
