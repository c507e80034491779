#!/bin/sh
# Generates the whole data folder from the sources in content/ (python3 -m ptdata.gen_data): element and
# isotope pages and the element data files, the reference, help, index and start pages with the
# title files, the language files and the word index. The build does the same into its own
# folder (target pt-data); this is for a folder of your choice.
# Usage: tools/generate-data.sh [DIR]      DIR defaults to build/data.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$(dirname "$here")/build/data}
python=/usr/bin/python3
[ -x "$python" ] || python=python3
PYTHONPATH=$here exec "$python" -m ptdata.gen_data --out "$out"
