#!/usr/bin/python3
"""Checks the interface translations under translations/.

Every .ts file holds the same messages, each with a finished, non-empty translation. With
--lupdate and --sources, the .ts files are first brought up to date with the sources in a
temporary folder (as `update_translations` would), so a text marked for translation in the code
but missing from the files fails too.

Exit status 0 when everything is translated; the gaps are printed otherwise. Standard library only.
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from ptdata.paths import ROOT


def messages(path):
    """{(context, source): (translation, type)} of one .ts file."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            text = (translation.text or "") if translation is not None else ""
            kind = translation.get("type", "") if translation is not None else "missing"
            found[(name, message.findtext("source", ""))] = (text, kind)
    return found


def check(files):
    problems = []
    tables = {os.path.basename(f): messages(f) for f in files}
    everything = set().union(*(set(t) for t in tables.values())) if tables else set()
    for name, table in sorted(tables.items()):
        for key in sorted(everything - set(table)):
            problems.append(f"{name}: no entry for {key[0]} '{key[1]}'")
        for (context, source), (text, kind) in sorted(table.items()):
            if kind in ("obsolete", "vanished"):
                problems.append(f"{name}: {context} '{source}' is no longer used")
            elif kind or not text.strip():
                problems.append(f"{name}: {context} '{source}' is not translated")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", help="the lupdate program, to refresh the files first")
    parser.add_argument("--sources", help="a file listing the source files, one a line")
    args = parser.parse_args()
    files = sorted(glob.glob(os.path.join(ROOT, "translations", "*.ts")))
    if not files:
        print("no translation files under translations/")
        return 1
    with tempfile.TemporaryDirectory() as scratch:
        if args.lupdate:
            copies = []
            for f in files:
                copies.append(os.path.join(scratch, os.path.basename(f)))
                shutil.copy(f, copies[-1])
            with open(args.sources, encoding="utf-8") as listing:
                sources = [line.strip() for line in listing if line.strip()]
            subprocess.run([args.lupdate, "-silent", "-no-obsolete", "-locations", "none", *sources,
                            "-ts", *copies], check=True)
            files = copies
        problems = check(files)
    for problem in problems:
        print(problem)
    if not problems:
        print(f"{len(files)} translation files complete")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
