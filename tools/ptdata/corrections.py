"""The texts written in place of what the data packages give, or beside it: content/corrections.csv,
read by facts/build_facts.py as it builds elements.csv, and by gen_elements.py for the element
pages. Standard library only.

Columns: column, Z, package_text, text, reason.
  - With a Z: the text of that column for element Z (name, placeholder_symbol,
    melting_point_note, boiling_point_note, discovery_note; density_form, the form of the element
    whose density is taken, which the density condition names; chemical_class, what the element
    page calls the element where its category's chemical class alone would mislead).
  - With a package_text and no Z: the text a package's wording becomes wherever it appears in the
    column (discoverers: a person's name as commonly written; discovery_institutions: an
    institution a package names among the discoverers, in full).
"""

import csv
import os

from ptdata.paths import CONTENT

FIELDS = ["column", "Z", "package_text", "text", "reason"]
ELEMENT_COLUMNS = ("name", "placeholder_symbol", "melting_point_note", "boiling_point_note", "discovery_note",
                   "density_form", "chemical_class")
WORDING_COLUMNS = ("discoverers", "discovery_institutions")


class CorrectionError(Exception):
    pass


class Corrections:
    def __init__(self, rows):
        self._by_element = {column: {} for column in ELEMENT_COLUMNS}
        self._wordings = {column: {} for column in WORDING_COLUMNS}
        for where, row in rows:
            self._add(where, row)

    def _add(self, where, row):
        column = row["column"]
        if not row["text"] or not row["reason"]:
            raise CorrectionError(f"{where}: a correction needs a text and a reason")
        if column in ELEMENT_COLUMNS:
            if not row["Z"].isdigit() or not 1 <= int(row["Z"]) <= 118 or row["package_text"]:
                raise CorrectionError(f"{where}: a correction of {column} names an element (Z 1 to 118) only")
            table, key = self._by_element[column], int(row["Z"])
        elif column in WORDING_COLUMNS:
            if row["Z"] or not row["package_text"]:
                raise CorrectionError(f"{where}: a correction of {column} names the package's text, not an element")
            table, key = self._wordings[column], row["package_text"]
        else:
            raise CorrectionError(f"{where}: no correction of the column '{column}'")
        if key in table:
            raise CorrectionError(f"{where}: {column} of {key} corrected twice")
        table[key] = row["text"]

    def by_element(self, column):
        """{Z: text} of a column corrected element by element."""
        return dict(self._by_element[column])

    def wordings(self, column):
        """{package's text: text} of a column corrected wherever a wording appears."""
        return dict(self._wordings[column])


def load(content=CONTENT):
    path = os.path.join(content, "corrections.csv")
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.DictReader(f)
        if reader.fieldnames != FIELDS:
            raise CorrectionError(f"{path}: the columns must be {', '.join(FIELDS)}")
        return Corrections([(f"{path}:{line}", row) for line, row in enumerate(reader, 2)])
