#!/usr/bin/python3
"""Generates the whole data folder of the program from content/.

    PYTHONPATH=tools python3 -m ptdata.gen_data --out DIR [--lattices PICTURES]

Runs, into a fresh folder that then takes the place of DIR:
  1. tools/ptdata/gen_elements.py   element and isotope pages, the table overview,
                             the element data files system/*.data and the
                             facts boxes for --info, system/elementinfo.json;
                             the nuclides for the chart and --isotope, system/nuclides.csv;
  2. tools/ptdata/gen_pages.py      glossary, biography, allotrope, help, index and start
                             pages and the title files language/*text.txt;
  3. tools/ptdata/gen_language.py   the element names and captions language/*_<code>.txt;
  4. tools/ptdata/gen_index.py      the word index index/idx001.idx over the pages;
then copies the pictures of the crystal lattices that the build drew
(pt-draw-lattices) from PICTURES into glossary/lattices/.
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

from ptdata.paths import ROOT, TOOLS

STEPS = [
    ["ptdata.gen_elements", "--out", "{out}"],
    ["ptdata.gen_pages", "--out", "{out}"],
    ["ptdata.gen_language", "--root", ROOT, "--out", os.path.join("{out}", "language")],
    ["ptdata.gen_index", "--data", "{out}"],
]

# Each step runs as a module of this package, whatever PYTHONPATH the caller set.
TOOL_ENVIRONMENT = dict(os.environ, PYTHONPATH=TOOLS)


def remove(path):
    if os.path.islink(path) or os.path.isfile(path):
        os.unlink(path)
    elif os.path.isdir(path):
        shutil.rmtree(path)


def generate(out, lattices=None):
    out = os.path.abspath(out)
    fresh = out + ".new"
    remove(fresh)
    os.makedirs(fresh)
    for step in STEPS:
        command = [sys.executable, "-m", step[0]] + [a.replace("{out}", fresh) for a in step[1:]]
        result = subprocess.run(command, stdout=subprocess.DEVNULL, env=TOOL_ENVIRONMENT)
        if result.returncode != 0:
            remove(fresh)
            raise RuntimeError(f"{step[0]} failed (exit status {result.returncode})")
    if lattices:
        pictures = os.path.join(fresh, "glossary", "lattices")
        os.makedirs(pictures, exist_ok=True)
        for name in sorted(os.listdir(lattices)):
            if name.endswith(".png"):
                shutil.copyfile(os.path.join(lattices, name), os.path.join(pictures, name))
    remove(out)
    os.rename(fresh, out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="data folder to write (replaced as a whole)")
    parser.add_argument("--lattices", help="folder of the lattice pictures the build drew")
    args = parser.parse_args(argv)
    try:
        generate(args.out, args.lattices)
    except (RuntimeError, OSError) as error:
        print(f"gen_data: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
