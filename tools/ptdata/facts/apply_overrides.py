#!/usr/bin/python3
"""Applies the reviewed values of content/overrides.csv and content/isotope_overrides.csv to
content/elements.csv and content/isotopes.csv, without the data packages build_facts.py reads.

    PYTHONPATH=tools python3 -m ptdata.facts.apply_overrides

Run it after editing an override file; build_facts.py applies the same rows when it rebuilds the
tables from the packages. Standard library only.
"""

import csv
import io
import os
import sys

from ptdata import elementfacts
from ptdata.facts import overrides


def read(path):
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.DictReader(f)
        return reader.fieldnames, list(reader)


def write(path, columns, rows):
    buf = io.StringIO()
    w = csv.DictWriter(buf, fieldnames=columns, lineterminator="\n", extrasaction="ignore")
    w.writeheader()
    for r in rows:
        w.writerow({c: r.get(c, "") for c in columns})
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(buf.getvalue())


def main(content=overrides.CONTENT):
    elements_path = os.path.join(content, "elements.csv")
    isotopes_path = os.path.join(content, "isotopes.csv")
    columns, elements = read(elements_path)
    symbols = {int(r["Z"]): r["symbol"] for r in elements}
    element_overrides = overrides.load_element_overrides(content, symbols, set(columns))
    overrides.apply_to_elements(elements, element_overrides)
    # The state at standard conditions follows the melting and boiling points as they now stand.
    for row in elements:
        row["standard_state"] = elementfacts.standard_state(int(row["Z"]), row)
    write(elements_path, columns, elements)
    iso_columns, isotopes = read(isotopes_path)
    isotopes = overrides.apply_to_isotopes(isotopes, overrides.load_isotope_overrides(content))
    write(isotopes_path, iso_columns, isotopes)
    print(f"applied {len(element_overrides)} element overrides to {elements_path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
