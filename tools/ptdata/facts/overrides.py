"""Reviewed values of the facts tables: content/overrides.csv and content/isotope_overrides.csv.

Each row sets one value and names its source and the reason it replaces what the data packages
give. build_facts.py applies them while it builds the tables from the packages; apply_overrides.py
applies them to the tables already under content/ (no package needed). Standard library only.

overrides.csv:          Z, symbol, property, value, source, reason
                        (property: a column of elements.csv; an empty value empties the cell)
isotope_overrides.csv:  Z, symbol, mass_number, property, value, source, reason
                        (property: half_life_s, decay_modes, added for an isotope that no
                        package lists, or note for a remark alone; an empty half_life_s means
                        no measured half-life)
"""

import csv
import os

from ptdata.paths import CONTENT, ROOT  # noqa: F401

ELEMENT_FIELDS = ["Z", "symbol", "property", "value", "source", "reason"]
ISOTOPE_FIELDS = ["Z", "symbol", "mass_number", "property", "value", "source", "reason"]
ISOTOPE_PROPERTIES = ("half_life_s", "decay_modes", "added", "note")

# The column of elements.csv that names the source of a value column.
_SOURCE_COLUMNS = {
    "neutron_isotope": "neutron_isotope_rule",
    "electronegativity_pauling": "electronegativity_src",
    "density": "density_src",
    "discovery_year": "discovery_src", "discoverers": "discovery_src",
    "discovery_place": "discovery_src", "discovery_institutions": "discovery_src",
    "oxidation_states_common": "oxidation_states_src",
    "oxidation_states_other": "oxidation_states_src",
    "crystal_structure": "crystal_structure_src",
    "atomic_mass": "atomic_mass_src",
    "block": "block_src",
    "configuration": "configuration_src",
}


class OverrideError(Exception):
    pass


def source_column(prop):
    if prop in _SOURCE_COLUMNS:
        return _SOURCE_COLUMNS[prop]
    for suffix in ("_K", "_pm", "_kJ_mol"):
        if prop.endswith(suffix):
            return prop[: -len(suffix)] + "_src"
    return None


def _read(path, fields):
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.DictReader(f)
        if reader.fieldnames != fields:
            raise OverrideError(f"{path}: the columns must be {', '.join(fields)}")
        rows = list(reader)
    for number, row in enumerate(rows, 2):
        for field in ("source", "reason"):
            if not row[field].strip():
                raise OverrideError(f"{path}:{number}: no {field}")
        if not row["Z"].isdigit() or not 1 <= int(row["Z"]) <= 118:
            raise OverrideError(f"{path}:{number}: Z '{row['Z']}' is not 1 to 118")
        row["_where"] = f"{path}:{number}"
    return rows


def load_element_overrides(content=CONTENT, symbols=None, columns=None):
    """{(Z, property): row} of overrides.csv; symbols ({Z: symbol}) and columns check the rows."""
    path = os.path.join(content, "overrides.csv")
    out = {}
    for row in _read(path, ELEMENT_FIELDS):
        z = int(row["Z"])
        if symbols and symbols.get(z) != row["symbol"]:
            raise OverrideError(f"{row['_where']}: element {z} is {symbols.get(z)}, not {row['symbol']}")
        if columns is not None and row["property"] not in columns:
            raise OverrideError(f"{row['_where']}: no column '{row['property']}' in elements.csv")
        key = (z, row["property"])
        if key in out:
            raise OverrideError(f"{row['_where']}: {row['symbol']} {row['property']} given twice")
        out[key] = row
    return out


def load_isotope_overrides(content=CONTENT):
    """{(Z, A): [rows]} of isotope_overrides.csv."""
    path = os.path.join(content, "isotope_overrides.csv")
    out = {}
    for row in _read(path, ISOTOPE_FIELDS):
        if row["property"] not in ISOTOPE_PROPERTIES:
            raise OverrideError(f"{row['_where']}: property '{row['property']}' is not one of "
                                f"{', '.join(ISOTOPE_PROPERTIES)}")
        if row["property"] == "half_life_s" and row["value"]:
            float(row["value"])
        out.setdefault((int(row["Z"]), int(row["mass_number"])), []).append(row)
    return out


def cited_reason(row):
    """The reason of an override as the pages give it: the reason, then its source."""
    return f"{row['reason']} ({row['source']})"


def _apply_element(row, overrides):
    z = int(row["Z"])
    mine = [(prop, o) for (oz, prop), o in overrides.items() if oz == z]
    if not mine:
        return
    decisions, reasons = [], []
    for prop, o in mine:
        row[prop] = o["value"]
        src = source_column(prop)
        if src:
            if prop == "neutron_isotope":
                row[src] = "hand: longest-lived known isotope"
            elif src == "discovery_src":
                if not row[src].startswith("hand"):
                    row[src] = "hand (" + (row[src] or "none") + ")"
            elif o["value"]:
                row[src] = "hand"
            elif src not in ("oxidation_states_src",):
                row[src] = ""
        decisions.append(prop)
        reasons.append(f"{prop}: {cited_reason(o)}")
        if prop == "neutron_isotope" and o["value"]:
            row["neutrons"] = str(int(o["value"]) - z)
            if row.get("atomic_mass_src") in ("neutron_isotope", "hand (neutron_isotope)") or \
                    "." not in row.get("atomic_mass", "."):
                row["atomic_mass"] = o["value"]
                row["atomic_mass_src"] = "neutron_isotope"
        if prop == "density" and not o["value"]:
            row["density_unit"] = row["density_condition"] = ""
    row["hand_decisions"] = ";".join(decisions)
    row["hand_reasons"] = " | ".join(reasons)


def apply_to_elements(rows, overrides):
    """Writes every override into the rows of elements.csv (a list of dicts), with its source
    column marked 'hand' and the row's hand_decisions and hand_reasons rebuilt."""
    for row in rows:
        row["hand_decisions"] = ""
        row["hand_reasons"] = ""
        _apply_element(row, overrides)


def apply_to_isotopes(rows, overrides):
    """Writes the isotope overrides into the rows of isotopes.csv; adds the isotopes marked
    'added' that are missing. Returns the new list of rows, ordered by Z and mass number."""
    by_key = {(int(r["Z"]), int(r["mass_number"])): r for r in rows}
    for (z, a), items in overrides.items():
        row = by_key.get((z, a))
        if row is None:
            if not any(o["property"] == "added" for o in items):
                raise OverrideError(f"{items[0]['_where']}: no isotope {z}-{a} (mark it 'added')")
            row = {"Z": str(z), "symbol": items[0]["symbol"], "mass_number": str(a),
                   "neutrons": str(a - z), "isotopic_mass_u": "", "abundance_percent": "",
                   "half_life_s": "", "half_life_src": "", "decay_modes": "", "decay_src": "",
                   "note": ""}
            by_key[(z, a)] = row
        notes = []
        for o in items:
            if o["property"] == "half_life_s":
                row["half_life_s"] = f"{float(o['value']):.6g}" if o["value"] else ""
                row["half_life_src"] = "hand" if o["value"] else ""
            elif o["property"] == "decay_modes":
                row["decay_modes"] = o["value"]
                row["decay_src"] = "hand" if o["value"] else ""
            notes.append(cited_reason(o))
        row["note"] = "hand: " + "; ".join(dict.fromkeys(notes))
    return [by_key[k] for k in sorted(by_key)]
