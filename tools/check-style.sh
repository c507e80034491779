#!/usr/bin/env bash
# Fails when a C++ source differs from what clang-format makes of it, when the clang-tidy profile
# of .clang-tidy finds anything, or when flake8 (settings in .flake8) finds anything in a Python
# file. Needs the compile database of a configured build folder.
#   tools/check-style.sh [BUILD_FOLDER]      (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
tools/setup.sh

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
    echo "check-style: run 'cmake --build $folder --target format' and commit the result" >&2
    exit 1
fi

mapfile -t python_sources < <(git ls-files '*.py')
if ! flake8 "${python_sources[@]}"; then
    echo "check-style: flake8 found the above" >&2
    exit 1
fi

[ -f "$folder/compile_commands.json" ] || cmake -S . -B "$folder" >/dev/null
# The generated sources of the build folder are left out; the headers of the tree are checked
# through the files that include them (the header filter names the tree's folders by their whole
# path, so that the build folder's generated headers stay out).
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy -p "$folder" -j "$(nproc)" -quiet -header-filter "^$PWD/(app|core|ui|tools|bench|tests)/" \
    "$PWD/(app|core|ui|tools|bench|tests)/" >"$log" 2>&1 || true
if grep -q 'warning:\|error:' "$log"; then
    grep -A3 'warning:\|error:' "$log" >&2
    echo "check-style: clang-tidy found the above" >&2
    exit 1
fi
echo "check-style: clang-format, clang-tidy and flake8 found nothing"
