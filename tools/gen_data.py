#!/usr/bin/python3
"""Generates the whole data folder of the program from content/.

    /usr/bin/python3 tools/gen_data.py --out DIR

Runs, into a fresh folder that then takes the place of DIR:
  1. tools/gen_elements.py   element and isotope pages, the table overview,
                             the element data files system/*.data and the
                             facts boxes for --info, system/elementinfo.json;
                             the nuclides for the chart and --isotope, system/nuclides.csv;
  2. tools/gen_pages.py      glossary, biography, allotrope, help, index and start
                             pages and the title files language/*text.txt;
  3. tools/gen_language.py   the element names and captions language/*_<code>.txt;
  4. tools/gen_index.py      the word index index/idx001.idx over the pages.
Nothing of an earlier DIR survives, so no stale page is left behind. The build
runs this into its own folder (the program finds data/ beside itself); nothing
generated is kept in the source tree. Standard library only; the output depends
on content/ and tools/ alone, byte for byte.
"""

import argparse
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

STEPS = [
    ["gen_elements.py", "--out", "{out}"],
    ["gen_pages.py", "--out", "{out}"],
    ["gen_language.py", "--root", ROOT, "--out", os.path.join("{out}", "language")],
    ["gen_index.py", "--data", "{out}"],
]


def remove(path):
    if os.path.islink(path) or os.path.isfile(path):
        os.unlink(path)
    elif os.path.isdir(path):
        shutil.rmtree(path)


def generate(out):
    out = os.path.abspath(out)
    fresh = out + ".new"
    remove(fresh)
    os.makedirs(fresh)
    for step in STEPS:
        command = [sys.executable, os.path.join(HERE, step[0])] + [a.replace("{out}", fresh) for a in step[1:]]
        result = subprocess.run(command, stdout=subprocess.DEVNULL)
        if result.returncode != 0:
            remove(fresh)
            raise RuntimeError(f"{step[0]} failed (exit status {result.returncode})")
    remove(out)
    os.rename(fresh, out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="data folder to write (replaced as a whole)")
    args = parser.parse_args(argv)
    try:
        generate(args.out)
    except (RuntimeError, OSError) as error:
        print(f"gen_data: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
