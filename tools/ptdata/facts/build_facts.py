#!/usr/bin/python3
"""Builds the element facts tables under content/ from Debian data packages.

    PYTHONPATH=tools /usr/bin/python3 -m ptdata.facts.build_facts

Needs: python3-pymatgen (its periodic_table.json only), libelemental-dev and
g++ (a small dumper is compiled against it), python3-periodictable,
kalzium-data, bodr and python3-ase (atomic weights and crystal structures).
Writes content/elements.csv, content/isotopes.csv and content/SOURCES.md. The program and
its tests read only those files.

Rules: a value is taken where sources agree (within a tolerance); where they
do not, or where a current reference gives a better value, the value comes from
content/overrides.csv (one row per value, with its source and reason); where
only estimates exist, the cell stays empty (melting and boiling point estimates
that two sources share go to their own *_estimate_K columns).
"""

import csv
import html
import io
import math
import os
import re
import sys

from ptdata import elementfacts
from ptdata import corrections
from ptdata.facts import overrides, sources
from ptdata.paths import CONTENT


EV_TO_KJ_MOL = 96.48533

# The tile categories (1..11), their names and members: content/categories.csv.
CATEGORIES = elementfacts.load_categories(CONTENT)
CATEGORY_NAMES = {number: category.name for number, category in CATEGORIES.items()}


def _category_of(z):
    for number, category in CATEGORIES.items():
        if z in category.members:
            return number
    raise ValueError(z)


NOBLE_CORES = {"He": 2, "Ne": 10, "Ar": 18, "Kr": 36, "Xe": 54, "Rn": 86}

# Reviewed values replace what the packages give: content/overrides.csv and
# content/isotope_overrides.csv, one row per value with its source and reason (overrides.py).
# HAND: (Z, column) -> (value, reason with its source); the value "" empties a cell.
HAND = {key: (row["value"], overrides.cited_reason(row))
        for key, row in overrides.load_element_overrides(CONTENT).items()}

# The texts written in place of the packages' or beside them: content/corrections.csv
# (ptdata/corrections.py), by element or by the package's wording.
CORRECTIONS = corrections.load(CONTENT)
NAME_FIXES = CORRECTIONS.by_element("name")
PLACEHOLDER_SYMBOLS = CORRECTIONS.by_element("placeholder_symbol")
MELTING_NOTES = CORRECTIONS.by_element("melting_point_note")
BOILING_NOTES = CORRECTIONS.by_element("boiling_point_note")
DENSITY_FORMS = CORRECTIONS.by_element("density_form")
DISCOVERY_NOTES = CORRECTIONS.by_element("discovery_note")
DISCOVERER_FIXES = CORRECTIONS.wordings("discoverers")
INSTITUTION_FIXES = CORRECTIONS.wordings("discovery_institutions")


def _isotope_tables():
    """HAND_ISOTOPES {(Z, A): reason} and ISOTOPE_FIXES {(Z, A): (fields, reason)} from
    content/isotope_overrides.csv; fields hold half_life_s (None: no measured half-life) and
    decay_modes."""
    added, fixes = {}, {}
    for key, rows in overrides.load_isotope_overrides(CONTENT).items():
        fields = {}
        for row in rows:
            if row["property"] == "added":
                added[key] = overrides.cited_reason(row)
            elif row["property"] == "half_life_s":
                fields["half_life_s"] = float(row["value"]) if row["value"] else None
            elif row["property"] == "decay_modes":
                fields["decay_modes"] = row["value"]
        if fields:
            fixes[key] = (fields, "; ".join(dict.fromkeys(overrides.cited_reason(r) for r in rows)))
    return added, fixes


HAND_ISOTOPES, ISOTOPE_FIXES = _isotope_tables()


COLUMNS = [
    "Z", "symbol", "name", "placeholder_symbol", "category", "category_name", "period", "group",
    "block", "block_src", "atomic_mass", "atomic_mass_src", "atomic_mass_standard",
    "configuration", "configuration_src", "shells", "neutron_isotope", "neutron_isotope_rule",
    "neutrons",
    "melting_point_K", "melting_point_src", "melting_point_note", "freezes_at_standard_pressure",
    "boiling_point_K", "boiling_point_src", "boiling_point_note",
    "melting_point_estimate_K", "melting_point_estimate_src",
    "boiling_point_estimate_K", "boiling_point_estimate_src", "standard_state",
    "atomic_radius_pm", "atomic_radius_src", "bohr_radius_pm", "bohr_radius_src",
    "covalent_radius_pm", "covalent_radius_src", "vdw_radius_pm", "vdw_radius_src",
    "density", "density_unit", "density_condition", "density_src",
    "enthalpy_fusion_kJ_mol", "enthalpy_fusion_src",
    "enthalpy_vaporisation_kJ_mol", "enthalpy_vaporisation_src",
    "specific_heat_J_gK", "specific_heat_src", "thermal_conductivity_W_mK", "thermal_conductivity_src",
    "electrical_resistivity_nOhm_m", "electrical_resistivity_src", "appearance", "appearance_src",
    "ionisation_kJ_mol", "ionisation_src",
    "electronegativity_pauling", "electronegativity_src",
    "electron_affinity_kJ_mol", "electron_affinity_src",
    "oxidation_states_common", "oxidation_states_other", "oxidation_states_src",
    "crystal_structure", "crystal_structure_src",
    "discovery_year", "discovery_place", "discoverers", "discovery_institutions", "discovery_src",
    "discovery_note",
    "name_origin", "name_origin_src",
    "hand_decisions", "hand_reasons",
]

ISOTOPE_COLUMNS = ["Z", "symbol", "mass_number", "neutrons", "isotopic_mass_u", "abundance_percent",
                   "half_life_s", "half_life_src", "decay_modes", "decay_src", "note"]


def fmt_num(v, digits=6):
    """Shortest plain decimal text of v rounded to `digits` significant digits."""
    if v is None:
        return ""
    if v == 0:
        return "0"
    exp = math.floor(math.log10(abs(v)))
    decimals = digits - 1 - exp
    if decimals <= 0:
        return str(int(round(v, decimals)))
    text = f"{round(v, decimals):.{decimals}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def agree(a, b, rel=0.02, absolute=3.0):
    return abs(a - b) <= max(absolute, rel * max(abs(a), abs(b)))


def parse_configuration(text):
    """'[Ar] 3d6 4s2' -> list of (n, l, count) including the noble-gas core."""
    parts = text.split()
    orbitals = []
    for p in parts:
        m = re.fullmatch(r"\[(\w+)\]", p)
        if m:
            orbitals.extend(parse_configuration(CORE_CONFIGS[m.group(1)]))
            continue
        m = re.fullmatch(r"(\d)([spdfg])(\d+)", p)
        if not m:
            raise ValueError(f"bad orbital {p!r} in {text!r}")
        orbitals.append((int(m.group(1)), m.group(2), int(m.group(3))))
    return orbitals


CORE_CONFIGS = {
    "He": "1s2",
    "Ne": "[He] 2s2 2p6",
    "Ar": "[Ne] 3s2 3p6",
    "Kr": "[Ar] 3d10 4s2 4p6",
    "Xe": "[Kr] 4d10 5s2 5p6",
    "Rn": "[Xe] 4f14 5d10 6s2 6p6",
}


def shells_of(configuration):
    counts = {}
    for n, _l, c in parse_configuration(configuration):
        counts[n] = counts.get(n, 0) + c
    top = max(counts)
    return [counts.get(n, 0) for n in range(1, top + 1)]


def significant_digits(text):
    digits = re.sub(r"[^0-9]", "", text.split("e")[0].split("E")[0]).lstrip("0")
    return len(digits)


# The source columns of the columns heat_and_current() fills.
SOURCE_COLUMN_OF = {"specific_heat_J_gK": "specific_heat_src", "thermal_conductivity_W_mK": "thermal_conductivity_src",
                    "electrical_resistivity_nOhm_m": "electrical_resistivity_src", "appearance": "appearance_src"}


class Builder:
    def __init__(self):
        self.pm = sources.load_pymatgen()
        self.le = sources.load_elemental()
        self.pt = sources.load_periodictable()
        self.ka = sources.load_bo_elements(sources.KALZIUM_ELEMENTS)
        self.bo = sources.load_bo_elements(sources.BODR_ELEMENTS)
        self.ki = sources.load_bo_isotopes(sources.KALZIUM_ISOTOPES)
        self.bi = sources.load_bo_isotopes(sources.BODR_ISOTOPES)
        self.crystals = sources.load_bodr_crystals()
        self.ase = sources.load_ase()
        self.hand_used = []
        self.isotope_notes = []
        self.bad_half_lives = set()
        self.ionisation_checks = []

    # -- helpers -----------------------------------------------------------
    def le_float(self, z, key, allow=("neutral", "iso", "ca")):
        v = self.le[z].get(key)
        if not v or v[0] not in allow:
            return None
        return float(v[1][0])

    def le_text(self, z, key):
        v = self.le[z].get(key)
        return (v[0], html.unescape(v[1][0])) if v else (None, None)

    def hand(self, z, column, row, value, src):
        """Applies a hand decision to (value, src) if there is one."""
        if (z, column) in HAND:
            hv, reason = HAND[(z, column)]
            self.hand_used.append((z, column, hv, reason))
            row.setdefault("_hand", []).append(column)
            row.setdefault("_reasons", []).append(f"{column}: {reason}")
            return hv, ("hand" if hv != "" else "")
        return value, src

    # -- columns -----------------------------------------------------------
    def thermal(self, z, row, col, le_key, pm_key, ka_key):
        cands = []
        a = self.le_float(z, le_key)
        if a is not None:
            cands.append(("libelemental", a))
        b = self.pm[z].get(pm_key)
        if b is not None:
            cands.append(("pymatgen", b))
        c = self.ka[z].get(ka_key)
        if c:
            cands.append(("kalzium", float(c)))
        value, src = "", ""
        # the first source (in the order libelemental, pymatgen, Kalzium) that another one confirms
        for i, (s1, v1) in enumerate(cands):
            confirm = [s2 for j, (s2, v2) in enumerate(cands) if j != i and agree(v1, v2)]
            if confirm:
                value, src = fmt_num(v1), "+".join([s1] + confirm)
                break
        else:
            if len(cands) == 1 and cands[0][0] == "libelemental":
                value, src = fmt_num(cands[0][1]), "libelemental"
            elif len(cands) > 1 and (z, col) not in HAND:
                # sources disagree: needs a hand decision
                self.undecided.append((z, col, cands))
            # a value from Kalzium alone is not taken: its thermal data hold
            # estimates without marking them
        value, src = self.hand(z, col, row, value, src)
        row[col] = value
        row[col.replace("_K", "_src")] = src

    def build_element(self, z):
        row = {"Z": str(z)}
        self.identity(z, row)
        self.configuration(z, row)
        self.neutron_count(z, row)
        self.thermal_points(z, row)
        self.radii(z, row)
        self.density(z, row)
        self.enthalpies(z, row)
        self.heat_and_current(z, row)
        self.ionisation_energies(z, row)
        self.discovery(z, row)
        self.electronegativity(z, row)
        self.electron_affinity(z, row)
        self.oxidation_states(z, row)
        self.crystal_structure(z, row)
        self.name_origin(z, row)
        row["hand_decisions"] = ";".join(row.pop("_hand", []))
        row["hand_reasons"] = " | ".join(row.pop("_reasons", []))
        return row

    def identity(self, z, row):
        """Symbol, name, category, period, group and block."""
        pm, ka = self.pm[z], self.ka[z]
        sym = pm["symbol"]
        row["symbol"] = sym
        row["name"] = NAME_FIXES.get(z, pm["name"])
        row["placeholder_symbol"] = PLACEHOLDER_SYMBOLS.get(z, "")
        cat = _category_of(z)
        row["category"] = str(cat)
        row["category_name"] = CATEGORY_NAMES[cat]
        row["period"] = str(period_of(z))
        row["group"] = str(group_of(z)) if group_of(z) else ""
        row["block"] = ka.get("periodTableBlock", "")
        le_block = self.le[z].get("block")
        if le_block and "spdf"[int(le_block[1][0])] == row["block"]:
            row["block_src"] = "kalzium+libelemental"
        else:
            row["block_src"] = "kalzium" if row["block"] else ""

    def configuration(self, z, row):
        """The electron configuration, where two sources agree, and the shells."""
        pm, ka = self.pm[z], self.ka[z]
        # configuration: pymatgen and libelemental against Kalzium
        conf_pm = pm.get("configuration")
        conf_ka = ka.get("electronicConfiguration")
        st, conf_le = self.le_text(z, "configuration")
        if conf_le:
            conf_le = re.sub(r"<sup>(\d+)</sup>", r"\1", conf_le)
        conf_ka_n = re.sub(r"\s+", " ", conf_ka).strip() if conf_ka else None
        value, src = "", ""
        cands = [(s, c) for s, c in (("pymatgen", conf_pm), ("libelemental", conf_le), ("kalzium", conf_ka_n))
                 if c]
        for i, (s1, c1) in enumerate(cands):
            try:
                parse_configuration(c1)
            except (ValueError, KeyError):
                continue
            conf = [s2 for j, (s2, c2) in enumerate(cands) if j != i and _same_conf(c1, c2)]
            if conf:
                value, src = c1, "+".join([s1] + conf)
                break
        if not value and len(cands) == 1 and z >= 104 and cands[0][0] == "kalzium":
            # superheavy elements: only predictions exist; they are kept (marked as
            # predicted) because the shell occupancy is derived from them
            value, src = cands[0][1], "kalzium"
        elif not value and cands:
            self.undecided.append((z, "configuration", cands))
        if z >= 104 and value:
            src += " (predicted)"
        value, src = self.hand(z, "configuration", row, value, src)
        row["configuration"] = value
        row["configuration_src"] = src
        row["shells"] = ",".join(str(n) for n in shells_of(value)) if value else ""

    def neutron_count(self, z, row):
        """The isotope the neutron count belongs to, and the count."""
        # neutron count
        iso_a, rule = self.neutron_isotope(z)
        iso_a2, rule2 = self.hand(z, "neutron_isotope", row, iso_a, rule)
        if iso_a2 != iso_a:
            rule = "hand: longest-lived known isotope"
        row["neutron_isotope"] = str(iso_a2) if iso_a2 else ""
        row["neutron_isotope_rule"] = rule
        row["neutrons"] = str(int(iso_a2) - z) if iso_a2 else ""

    def thermal_points(self, z, row):
        """Melting and boiling points, their estimates and notes, the atomic weight and the state."""
        self.thermal(z, row, "melting_point_K", "melting_point_K", "melting_point", "meltingpoint")
        self.thermal(z, row, "boiling_point_K", "boiling_point_K", "boiling_point", "boilingpoint")
        self.thermal_estimate(z, row, "melting_point", "meltingpoint")
        self.thermal_estimate(z, row, "boiling_point", "boilingpoint")
        # standard atomic weight, after the neutron isotope (its mass number stands in
        # where there is no standard atomic weight)
        self.atomic_weight(z, row)
        row["melting_point_note"] = MELTING_NOTES.get(z, "")
        row["freezes_at_standard_pressure"], _ = self.hand(z, "freezes_at_standard_pressure", row, "", "")
        row["standard_state"] = elementfacts.standard_state(z, row)
        row["boiling_point_note"] = BOILING_NOTES.get(z, "")

    def radii(self, z, row):
        """The four radii in pm: pymatgen empirical, pymatgen calculated, periodictable covalent,
        pymatgen van der Waals."""
        pm, pt = self.pm[z], self.pt[z]

        def radius(col, v, src):
            row[col] = str(int(round(v))) if v is not None else ""
            row[col.replace("_pm", "_src")] = src if v is not None else ""
        radius("atomic_radius_pm", pm.get("atomic_radius"), "pymatgen")
        radius("bohr_radius_pm", pm.get("calculated_radius"), "pymatgen")
        radius("covalent_radius_pm", pt.get("covalent_radius"), "periodictable")
        radius("vdw_radius_pm", pm.get("vdw_radius"), "pymatgen")

    def enthalpies(self, z, row):
        """Enthalpies of fusion and vaporisation."""
        for col, key in (("enthalpy_fusion_kJ_mol", "fusion_heat"),
                         ("enthalpy_vaporisation_kJ_mol", "vaporization_heat")):
            v = self.le_float(z, key)
            value, src = (fmt_num(v), "libelemental") if v is not None else ("", "")
            value, src = self.hand(z, col, row, value, src)
            row[col] = value
            row[col.replace("_kJ_mol", "_src")] = src

    def ionisation_energies(self, z, row):
        """The first ten ionisation energies in kJ/mol."""
        pm = self.pm[z]
        # ionisation energies (kJ/mol), pymatgen eV lists up to Lr
        ies = pm.get("ionisation_eV") or []
        if z <= 103 and ies and all(v is not None for v in ies[:10]):
            kj = [fmt_num(v * EV_TO_KJ_MOL, 6) for v in ies[:10]]
            # rounded to 0.1 kJ/mol
            kj = [f"{v * EV_TO_KJ_MOL:.1f}" for v in ies[:10]]
            row["ionisation_kJ_mol"] = " ".join(kj)
            row["ionisation_src"] = "pymatgen"
            first_le = self.le_float(z, "first_energy", allow=("neutral",))
            if first_le is not None and not agree(first_le, ies[0] * EV_TO_KJ_MOL, 0.01, 1.0):
                # libelemental holds older first ionisation energies; pymatgen's
                # follow the NIST tables and are kept
                self.ionisation_checks.append((z, first_le, ies[0] * EV_TO_KJ_MOL))
        else:
            row["ionisation_kJ_mol"] = ""
            row["ionisation_src"] = ""

    def name_origin(self, z, row):
        """Where the name comes from."""
        st, ety = self.le_text(z, "etymology")
        row["name_origin"] = ety or ""
        row["name_origin_src"] = ("libelemental (uncertain)" if st == "est" else "libelemental") if ety else ""
        if ety and st == "est":
            row["name_origin"] = ety

    def heat_and_current(self, z, row):
        """Specific heat capacity (libelemental, J/(g K)), thermal conductivity (libelemental where
        pymatgen agrees within 5 %: the two round differently), electrical resistivity (pymatgen,
        measured values only, in nOhm m) and the appearance (libelemental's words)."""
        def put(col, value, src):
            value, src = self.hand(z, col, row, value, src)
            row[col] = value
            row[SOURCE_COLUMN_OF[col]] = src

        heat = self.le_float(z, "specific_heat", allow=("neutral",))
        put("specific_heat_J_gK", *((fmt_num(heat, 4), "libelemental") if heat else ("", "")))
        le_tc = self.le_float(z, "thermal_conductivity", allow=("neutral",))
        pm_tc = self.pm[z].get("thermal_conductivity")
        together = le_tc and pm_tc and abs(le_tc - pm_tc) <= 0.05 * max(le_tc, pm_tc)
        put("thermal_conductivity_W_mK", *((fmt_num(le_tc, 4), "libelemental+pymatgen") if together else ("", "")))
        ohm_m = self.pm[z].get("resistivity_ohm_m")
        put("electrical_resistivity_nOhm_m", *((fmt_num(ohm_m * 1e9, 4), "pymatgen") if ohm_m else ("", "")))
        qualifier, words = self.le_text(z, "appearance")
        put("appearance", *((words.strip(), "libelemental") if qualifier == "neutral" and words else ("", "")))

    def thermal_estimate(self, z, row, key, ka_key):
        """A published estimate where no measured value was taken: libelemental (estimates
        included), pymatgen's 'about' values and Kalzium, taken where two agree."""
        col = key + "_estimate_K"
        value, src = "", ""
        if not row[key + "_K"]:
            cands = []
            v = self.le[z].get(key + "_K")
            if v:
                cands.append(("libelemental", float(v[1][0])))
            v = self.pm[z].get(key, self.pm[z].get(key + "_estimate"))
            if v is not None:
                cands.append(("pymatgen", v))
            v = self.ka[z].get(ka_key)
            if v:
                cands.append(("kalzium", float(v)))
            for i, (s1, v1) in enumerate(cands):
                confirm = [s2 for j, (s2, v2) in enumerate(cands) if j != i and agree(v1, v2)]
                if confirm:
                    value, src = fmt_num(v1), "+".join([s1] + confirm)
                    break
        value, src = self.hand(z, col, row, value, src)
        row[col] = value
        row[key + "_estimate_src"] = src

    def atomic_weight(self, z, row):
        """IUPAC 2016 standard atomic weight (python3-ase), confirmed by the older tables of
        Kalzium, pymatgen and periodictable (same value within 0.05 %). Elements without a
        standard atomic weight get the mass number of the isotope of their neutron count."""
        ka_mass = self.ka[z].get("mass", "")
        if "." in ka_mass:
            new = self.ase[z]["atomic_weight"]
            confirm = [s for s, v in (("kalzium", float(ka_mass)), ("pymatgen", self.pm[z].get("mass")),
                                      ("periodictable", self.pt[z].get("mass")))
                       if v is not None and agree(new, v, 0.0005, 0)]
            if confirm:
                # content/overrides.csv brings every weight CIAAW changed after 2016 up to date
                row["atomic_mass_standard"] = "IUPAC 2021"
                row["atomic_mass"] = fmt_num(new, 8)
                row["atomic_mass_src"] = "+".join(["ase"] + confirm)
            else:
                row["atomic_mass"], row["atomic_mass_src"] = ka_mass, "kalzium"
                self.undecided.append((z, "atomic_mass", [("ase", new), ("kalzium", ka_mass)]))
        else:
            row["atomic_mass"] = row["neutron_isotope"]
            row["atomic_mass_src"] = "neutron_isotope" if row["atomic_mass"] else ""

    def electronegativity(self, z, row):
        cands = []
        for s, v in (("pymatgen", self.pm[z].get("electronegativity")),
                     ("kalzium", self.ka[z].get("electronegativityPauling")),
                     ("libelemental", self.le_float(z, "electronegativity", allow=("neutral",)))):
            if v not in (None, ""):
                cands.append((s, float(v)))
        value, src = "", ""
        for i, (s1, v1) in enumerate(cands):
            confirm = [s2 for j, (s2, v2) in enumerate(cands) if j != i and agree(v1, v2, 0, 0.015)]
            if confirm:
                value, src = f"{v1:.2f}", "+".join([s1] + confirm)
                break
        else:
            if len(cands) > 1 and (z, "electronegativity_pauling") not in HAND:
                self.undecided.append((z, "electronegativity_pauling", cands))
        value, src = self.hand(z, "electronegativity_pauling", row, value, src)
        row["electronegativity_pauling"] = value
        row["electronegativity_src"] = src

    def electron_affinity(self, z, row):
        cands = []
        v = self.pm[z].get("electron_affinity_eV")
        if v is not None:
            cands.append(("pymatgen", float(v) * EV_TO_KJ_MOL))
        v = self.ka[z].get("electronAffinity")
        if v:
            cands.append(("kalzium", float(v) * EV_TO_KJ_MOL))
        v = self.le_float(z, "electron_affinity", allow=("neutral",))
        if v is not None:
            cands.append(("libelemental", v))
        value, src = "", ""
        for i, (s1, v1) in enumerate(cands):
            confirm = [s2 for j, (s2, v2) in enumerate(cands) if j != i and agree(v1, v2, 0.03, 1.5)]
            if confirm:
                # a negative affinity: the negative ion is not stable
                value, src = (f"{v1:.1f}" if v1 > 0 else "<0"), "+".join([s1] + confirm)
                break
        else:
            pm_v = dict(cands).get("pymatgen")
            if pm_v is not None and pm_v <= 0 and dict(cands).get("kalzium") == 0.0:
                # no stable negative ion: pymatgen gives a negative affinity, Kalzium 0
                value, src = "<0", "pymatgen+kalzium"
            elif len(cands) > 1 and (z, "electron_affinity_kJ_mol") not in HAND:
                self.undecided.append((z, "electron_affinity_kJ_mol", cands))
        value, src = self.hand(z, "electron_affinity_kJ_mol", row, value, src)
        row["electron_affinity_kJ_mol"] = value
        row["electron_affinity_src"] = src

    def oxidation_states(self, z, row):
        """Common states from pymatgen, each confirmed by libelemental's or Kalzium's list;
        other states: pymatgen's further states that libelemental or Kalzium also list."""
        others = set()
        for key in ("oxidation_states",):
            v = self.le[z].get(key)
            if v and v[0] == "neutral":
                others |= {int(x) for x in v[1][0].split()}
        ka_ox = self.ka[z].get("oxidation")
        if ka_ox:
            others |= {int(x) for x in ka_ox.split(",") if x.strip()}
        confirm_src = "+".join(s for s, ok in (("libelemental", bool(self.le[z].get("oxidation_states"))),
                                               ("kalzium", bool(ka_ox))) if ok)
        common = [n for n in self.pm[z]["common_oxidation_states"] if n in others and n != 0]
        other = [n for n in self.pm[z]["oxidation_states"] if n in others and n not in common and n != 0]
        common_txt = " ".join(f"{n:+d}" for n in sorted(common, reverse=True))
        other_txt = " ".join(f"{n:+d}" for n in sorted(other, reverse=True))
        common_txt, csrc = self.hand(z, "oxidation_states_common", row, common_txt, "")
        other_txt, osrc = self.hand(z, "oxidation_states_other", row, other_txt, "")
        row["oxidation_states_common"] = common_txt
        row["oxidation_states_other"] = other_txt
        if "hand" in (csrc, osrc):
            row["oxidation_states_src"] = "hand"
        else:
            row["oxidation_states_src"] = ("pymatgen+" + confirm_src) if (common_txt or other_txt) else ""

    def crystal_structure(self, z, row):
        """Crystal lattice of the form stable at room temperature: libelemental's lattice
        type, BODR's space group and ASE's reference structure, taken where two agree."""
        if row["standard_state"] in ("gas", "liquid"):
            value, src = self.hand(z, "crystal_structure", row, "", "")
            row["crystal_structure"], row["crystal_structure_src"] = value, src
            return
        cands = []
        v = self.le[z].get("lattice_type")
        if v and v[0] == "neutral":
            cands.append(("libelemental", LE_LATTICES[int(v[1][0])]))
        if z in self.crystals and self.crystals[z][1]:
            cands.append(("bodr", self.crystals[z][1]))
        sym = self.ase[z]["symmetry"]
        if sym in ASE_LATTICES:
            cands.append(("ase", ASE_LATTICES[sym]))
        value, src = "", ""
        for i, (s1, v1) in enumerate(cands):
            confirm = [s2 for j, (s2, v2) in enumerate(cands) if j != i and v1 == v2]
            if confirm:
                value, src = v1, "+".join([s1] + confirm)
                break
        else:
            if len(cands) > 1 and (z, "crystal_structure") not in HAND:
                self.undecided.append((z, "crystal_structure", cands))
        if value == "face-centred cubic" and sym == "diamond":
            value = "diamond cubic (face-centred cubic lattice)"
        value, src = self.hand(z, "crystal_structure", row, value, src)
        row["crystal_structure"] = value
        row["crystal_structure_src"] = src

    def density(self, z, row):
        col = "density"
        gas = self.le_float(z, "density_gas", allow=("neutral",))
        solid = self.le_float(z, "density_solid")
        liquid = self.le_float(z, "density_liquid")
        p = self.pt[z].get("density")
        caveat = self.pt[z].get("density_caveat", "")
        m = self.pm[z].get("density_solid")
        value, src, unit, cond = "", "", "", ""
        if row["standard_state"] == "gas":
            if gas is not None:
                value, src, unit = fmt_num(gas), "libelemental", "g/L"
                cond = "gas at 0 \u00b0C and 101.325 kPa"
        else:
            le_v = solid if solid is not None else (liquid if row["standard_state"] == "liquid" else None)
            cands = [(s, v) for s, v in (("periodictable", p), ("libelemental", le_v),
                                         ("pymatgen", m)) if v is not None]
            for i, (s1, v1) in enumerate(cands):
                confirm = [s2 for j, (s2, v2) in enumerate(cands) if j != i and agree(v1, v2, 0.02, 0)]
                if confirm:
                    # among agreeing values keep the most precise one
                    group = [(s1, v1)] + [(s2, v2) for s2, v2 in cands if s2 in confirm]
                    if len(group) >= 3:
                        # three sources: the middle value (an outlier cannot pull it)
                        best = sorted(group, key=lambda sv: sv[1])[len(group) // 2]
                    else:
                        best = max(group, key=lambda sv: (significant_digits(fmt_num(sv[1])),
                                                          -group.index(sv)))
                    value = fmt_num(best[1])
                    src = "+".join([best[0]] + [s for s, _ in group if s != best[0]])
                    break
            else:
                if len(cands) == 1 and cands[0][0] == "libelemental":
                    value, src = fmt_num(cands[0][1]), "libelemental"
                elif cands and (z, col) not in HAND:
                    self.undecided.append((z, "density", cands))
            unit = "g/cm3"
            state = "liquid" if row["standard_state"] == "liquid" else "solid"
            mt = re.match(r"T=(-?[\d.]+)", caveat or "")
            if value and src.startswith("periodictable") and mt:
                cond = f"{state} at {mt.group(1)} \u00b0C"
            elif value:
                cond = f"{state} near room temperature (20-25 \u00b0C)"
            extra = DENSITY_FORMS.get(z)
            if extra and value:
                cond += ", " + extra
        value, src2 = self.hand(z, col, row, value, src)
        if src2 == "hand":
            src = "hand"
            unit = unit or "g/cm3"
            if not cond:
                cond = "solid near room temperature (20-25 \u00b0C)"
        row["density"] = value
        row["density_unit"] = unit if value else ""
        row["density_condition"] = cond if value else ""
        row["density_src"] = src if value else ""

    def discovery(self, z, row):
        qual, parts = self.le[z].get("discovery", (None, None))
        year = parts[0] if parts else ""
        place = html.unescape(parts[1]) if parts and len(parts) > 1 else ""
        st, who = self.le_text(z, "discovered_by")
        persons, institutions = [], []
        if who:
            for group in who.split(" / "):
                # "... et al. (Inst. for Heavy Ion Research)"
                m = re.match(r"(.*?),?\s*et al\.\s*\((.*)\)$", group)
                if m:
                    names = [n.strip() for n in m.group(1).split(",") if n.strip()]
                    insts = [m.group(2)]
                else:
                    names, insts = [], []
                    if group.strip() in INSTITUTION_FIXES:
                        insts = [group.strip()]
                    else:
                        names = [n.strip() for n in re.split(r",\s*(?![^()]*\))", group) if n.strip()]
                        if len(names) == 2 and names[1] in ("Berkeley",):
                            insts, names = [group.strip()], []
                for n in names:
                    if n in INSTITUTION_FIXES:
                        institutions.append(INSTITUTION_FIXES[n])
                    else:
                        persons.append(DISCOVERER_FIXES.get(n, n))
                for i in insts:
                    institutions.append(INSTITUTION_FIXES.get(i, i))
        ka_year = self.ka[z].get("discoveryDate", "")
        src = ""
        if year:
            src = "libelemental+kalzium" if ka_year == year else "libelemental"
        elif ka_year == "0":
            src = "kalzium"  # known since antiquity
            year = ""
            place = ""
        yr, ysrc = self.hand(z, "discovery_year", row, year, src)
        persons_txt = "; ".join(dict.fromkeys(persons))
        ptxt, psrc = self.hand(z, "discoverers", row, persons_txt, src)
        if ysrc == "hand" or psrc == "hand":
            src = "hand (" + (src or "none") + ")"
        inst_txt = "; ".join(dict.fromkeys(institutions))
        place, plsrc = self.hand(z, "discovery_place", row, place, src)
        inst_txt, isrc = self.hand(z, "discovery_institutions", row, inst_txt, src)
        if (plsrc == "hand" or isrc == "hand") and not src.startswith("hand"):
            src = "hand (" + (src or "none") + ")"
        row["discovery_year"] = yr if yr else ("ancient" if ka_year == "0" else "")
        row["discovery_place"] = place
        row["discoverers"] = ptxt
        row["discovery_institutions"] = inst_txt
        row["discovery_src"] = src
        row["discovery_note"] = DISCOVERY_NOTES.get(z, "")

    def half_life_seconds(self, z, a):
        """Half-life in seconds from Kalzium, with its year-as-second faults repaired from BODR."""
        rec = self.ki.get(z, {}).get(a, {})
        hl = rec.get("halfLife")
        if not hl or not hl[0]:
            return None, ""
        try:
            v = float(hl[0])
        except ValueError:
            self.bad_half_lives.add((z, a, hl[0]))
            return None, ""
        b = self.bi.get(z, {}).get(a, {}).get("halfLife")
        if b and b[1] == "units:y" and float(b[0]) == v:
            self.isotope_notes.append((z, a, v))  # may repeat; deduplicated when written
            return v * YEAR_S, "kalzium (unit repaired: value is in years, see bodr)"
        return v, "kalzium"

    def neutron_isotope(self, z):
        isos = self.pt[z]["isotopes"]
        natural = [(ab, a) for a, _m, ab in isos if ab]
        if natural:
            ab, a = max(natural)
            return a, "most abundant natural isotope (%s %%)" % fmt_num(ab)
        best = None
        for a in sorted(self.ki.get(z, {})):
            hl, _src = self.half_life_seconds(z, a)
            fix = ISOTOPE_FIXES.get((z, a), ({}, ""))[0]
            if "half_life_s" in fix:
                hl = fix["half_life_s"]
            if hl is not None and (best is None or hl > best[0]):
                best = (hl, a)
        if best:
            return best[1], "longest-lived known isotope (half-life %s)" % human_half_life(best[0])
        return None, ""

    def isotopes(self, z, sym):
        rows = []
        pt_isos = {a: (mass, ab) for a, mass, ab in self.pt[z]["isotopes"]}
        ka_isos = self.ki.get(z, {})
        extra = {a for (zz, a) in HAND_ISOTOPES if zz == z}
        for a in sorted(set(pt_isos) | set(ka_isos) | extra):
            mass, ab = pt_isos.get(a, (None, 0))
            rec = ka_isos.get(a, {})
            if mass is None and rec.get("exactMass"):
                mass = float(rec["exactMass"][0])
            ab_ka = rec.get("relativeAbundance")
            note = ""
            if (z, a) in HAND_ISOTOPES and a not in pt_isos and a not in ka_isos:
                note = "hand: " + HAND_ISOTOPES[(z, a)]
            if ab_ka and ab and not agree(float(ab_ka[0]), ab, 0.02, 0.01):
                note = f"Kalzium gives abundance {ab_ka[0]} %"
            hl, hsrc = self.half_life_seconds(z, a)
            modes = decay_modes(rec)
            decay_src = "kalzium" if modes else ""
            fix = ISOTOPE_FIXES.get((z, a))
            if fix:
                fields, reason = fix
                if "half_life_s" in fields:
                    hl = fields["half_life_s"]
                    hsrc = "hand" if hl is not None else ""
                if "decay_modes" in fields:
                    modes = [m for m in fields["decay_modes"].split("; ") if m]
                    decay_src = "hand"
                note = "hand: " + reason
            rows.append({
                "Z": str(z), "symbol": sym, "mass_number": str(a), "neutrons": str(a - z),
                "isotopic_mass_u": fmt_num(mass, 10) if mass else "",
                "abundance_percent": fmt_num(ab, 6) if ab else "",
                "half_life_s": f"{hl:.6g}" if hl is not None else "",
                "half_life_src": hsrc,
                "decay_modes": "; ".join(modes),
                "decay_src": decay_src if modes else "",
                "note": note,
            })
        return rows

    def run(self):
        self.undecided = []
        elements = [self.build_element(z) for z in range(1, 119)]
        isotopes = []
        for row in elements:
            isotopes.extend(self.isotopes(int(row["Z"]), row["symbol"]))
        return elements, isotopes


PERIOD_STARTS = [1, 3, 11, 19, 37, 55, 87, 119]


def period_of(z):
    for p in range(7):
        if PERIOD_STARTS[p] <= z < PERIOD_STARTS[p + 1]:
            return p + 1
    raise ValueError(z)


def group_of(z):
    """Group 1..18, or 0 for the lanthanides 58..71 and actinides 90..103."""
    p = period_of(z)
    start = PERIOD_STARTS[p - 1]
    if z == 1:
        return 1
    if z == 2:
        return 18
    k = z - start
    if p in (2, 3):
        return k + 1 if k < 2 else k + 11
    if p in (4, 5):
        return k + 1
    # periods 6 and 7 hold 14 f-block elements after group 3
    if k <= 2:
        return k + 1
    if k <= 16:
        return 0
    return k - 13


def _percentage(text):
    """A decay branch share such as '100.0', '3.14[1]' or '1.32x10-4' (uncertainty dropped)."""
    text = (text or "").replace("\u2212", "-")
    m = re.match(r"\s*([0-9]+(?:\.[0-9]+)?)\s*(?:\ufffd|\u00d7|x)10(-?\d+)", text)
    if m:
        return float(m.group(1)) * 10.0 ** int(m.group(2))
    m = re.match(r"\s*([0-9]+(?:\.[0-9]+)?(?:[eE][-+]?\d+)?)", text)
    return float(m.group(1)) if m else None


def decay_modes(rec):
    """Decay modes of one Kalzium isotope record as 'mode share%' texts.

    Kalzium's isotopes.xml labels alpha decay '2betaplus' for most heavy
    nuclides (Pu-244, Cf-252, Ds-270 ...); genuine double beta-plus decay
    is not listed in it. The label is therefore read as alpha; when an
    alpha entry exists too, the '2betaplus' share is taken as the alpha share
    only if the alpha share would make the branches add up to more than 100 %.
    """
    shares = {}
    order = []
    for key in rec:
        if key.endswith("Decay"):
            mode = key[:-5]
            like = rec.get(key + "Likeliness")
            shares[mode] = _percentage(like[0]) if like else None
            order.append(mode)
    if "2betaplus" in shares:
        dup = shares.pop("2betaplus")
        order.remove("2betaplus")
        if "alpha" not in shares:
            shares["alpha"] = dup
            order.append("alpha")
        elif dup is not None:
            total = sum(v for v in shares.values() if v is not None)
            if total > 100.5 and shares["alpha"] is not None and dup < shares["alpha"]:
                shares["alpha"] = dup
    out = []
    for mode in order:
        name = DECAY_NAMES.get(mode, mode)
        share = shares[mode]
        out.append(f"{name} {fmt_num(share, 4)}%" if share is not None else name)
    return out


def _same_conf(c1, c2):
    try:
        return sorted(parse_configuration(c1)) == sorted(parse_configuration(c2))
    except (ValueError, KeyError):
        return False


YEAR_S = 365.2422 * 86400.0

LE_LATTICES = ["triclinic", "monoclinic", "orthorhombic", "tetragonal", "rhombohedral",
               "hexagonal", "simple cubic", "body-centred cubic", "face-centred cubic"]
ASE_LATTICES = {"bcc": "body-centred cubic", "fcc": "face-centred cubic", "hcp": "hexagonal",
                "diamond": "face-centred cubic", "sc": "simple cubic", "bct": "tetragonal",
                "tetragonal": "tetragonal", "orthorhombic": "orthorhombic",
                "rhombohedral": "rhombohedral", "monoclinic": "monoclinic"}


DECAY_NAMES = {
    "alpha": "alpha", "betaminus": "beta-", "betaplus": "beta+", "ec": "electron capture",
    "2betaplus": "double beta+", "2betaminus": "double beta-",
    "betaminusneutron": "beta- with neutron emission", "ecproton": "electron capture with proton emission",
    "proton": "proton emission", "betaplusproton": "beta+ with proton emission",
    "neutron": "neutron emission", "betaminus2neutron": "beta- with two-neutron emission",
    "ecalpha": "electron capture with alpha emission", "betaplusalpha": "beta+ with alpha emission",
    "2neutron": "two-neutron emission", "2proton": "two-proton emission",
    "ec2proton": "electron capture with two-proton emission",
    "betaminusalpha": "beta- with alpha emission", "betaplus2proton": "beta+ with two-proton emission",
    "betaminus3neutron": "beta- with three-neutron emission", "alphabetaminus": "alpha and beta-",
    "betaminusfission": "beta-delayed fission", "betaminusalphaneutron": "beta- with alpha and neutron emission",
    "betaminus3alpha": "beta- with three-alpha emission", "betaplus2alpha": "beta+ with two-alpha emission",
    "ec3proton": "electron capture with three-proton emission", "sf": "spontaneous fission",
    "2ec": "double electron capture",
}


def human_half_life(seconds):
    units = [(YEAR_S, "years"), (86400.0, "days"), (3600.0, "hours"), (60.0, "minutes"), (1.0, "seconds"),
             (1e-3, "milliseconds"), (1e-6, "microseconds"), (1e-9, "nanoseconds")]
    for size, name in units:
        if seconds >= size:
            return f"{fmt_num(seconds / size, 3)} {name}"
    return f"{fmt_num(seconds, 3)} seconds"


def write_csv(path, columns, rows):
    buf = io.StringIO()
    w = csv.DictWriter(buf, fieldnames=columns, lineterminator="\n")
    w.writeheader()
    for r in rows:
        w.writerow({c: r.get(c, "") for c in columns})
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(buf.getvalue())


def main():
    b = Builder()
    elements, isotopes = b.run()
    if b.undecided:
        print("Values that need a hand decision:", file=sys.stderr)
        for z, col, cands in b.undecided:
            print(f"  {z} {col}: {cands}", file=sys.stderr)
    os.makedirs(CONTENT, exist_ok=True)
    write_csv(os.path.join(CONTENT, "elements.csv"), COLUMNS, elements)
    write_csv(os.path.join(CONTENT, "isotopes.csv"), ISOTOPE_COLUMNS, isotopes)
    from ptdata.facts import sources_md
    sources_md.write(os.path.join(CONTENT, "SOURCES.md"), elements, isotopes, b)
    print(f"wrote {len(elements)} elements, {len(isotopes)} isotopes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
