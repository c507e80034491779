#!/usr/bin/python3
"""Generates the element data files and pages from the facts tables.

    PYTHONPATH=tools python3 -m ptdata.gen_elements --out DIR

Reads content/elements.csv (with categories.csv and graph_groups.csv, through
elementfacts.py), content/isotopes.csv and, where present,
content/descriptions/<Z>.txt, content/biographies.tsv and content/allotropes.txt.
Writes, below DIR:
    system/elementdata.data, system/ionenergies.data
    system/elementinfo.json (the facts boxes as text and as JSON, for --info)
    system/nuclides.csv (every nuclide of isotopes.csv, for the chart of the nuclides and --isotope)
    elements/<Z>.htm, isotope/<Z>.htm
    idx_tableview.htm
Standard library only; the output depends on the inputs alone, byte for byte.
"""

import argparse
import csv
import json
import os
import re
import sys

from ptdata import corrections, elementfacts, factsbox, htmlpage
from ptdata.paths import CONTENT

# Symbols, names, categories, their colours and names, and the graph's group list.
FACTS = elementfacts.load(CONTENT)
# What an element page calls an element where its category's chemical class alone would mislead.
CHEMICAL_CLASS_OVERRIDES = corrections.load(CONTENT).by_element("chemical_class")

SOURCES = {
    "pymatgen": ("PM", "pymatgen, periodic_table.json (Materials Project; radii after Slater 1964 "
                       "and Clementi 1967, ionisation energies after the NIST Atomic Spectra Database)"),
    "libelemental": ("LE", "libelemental 2.0.2 element table (gElemental)"),
    "periodictable": ("PT", "periodictable 1.6.0 (covalent radii: Cordero et al. 2008; densities: "
                            "CRC Handbook; isotope masses and abundances: IUPAC)"),
    "kalzium": ("KZ", "Blue Obelisk Data Repository as shipped with Kalzium (elements.xml, isotopes.xml)"),
    "bodr": ("BO", "Blue Obelisk Data Repository, release 10 (isotopes.xml, crystalstructures.xml)"),
    "ase": ("ASE", "Atomic Simulation Environment 3.22.1, ase.data (IUPAC 2016 standard atomic "
                   "weights, reference crystal structures)"),
    "hand": ("H", "decided by hand where the sources disagree; the reason is given below"),
}
SOURCE_ORDER = ["pymatgen", "libelemental", "periodictable", "kalzium", "bodr", "ase", "hand"]
# The page that names every source in full; the tags of the element pages link to it.
SOURCES_PAGE = "sources.htm"
# What the precedence of sources is for each kind of value, as the sources page states it.
PRECEDENCE = [
    ("Atomic weights", "the current standard atomic weights of IUPAC (CIAAW 2021, with the 2023 "
                       "revisions of gadolinium, lutetium and zirconium), as reviewed values; for an "
                       "element without a stable isotope, the mass number of its longest-lived isotope"),
    ("Ionisation energies and electron affinities", "NIST-grade measurements, as reviewed values where "
                                                    "the tables give older ones; then the tables"),
    ("Melting and boiling points, densities", "CRC Handbook values, as reviewed values where the tables "
                                              "disagree or are out of date; then the tables"),
    ("Every other value", "a reviewed value first; then a value on which two of the tables agree"),
]

ORDINALS = ["1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"]
YEAR_S = 365.2422 * 86400.0

E = htmlpage.escape
# Keeps a cell on one line (QTextBrowser reads the style, not the nowrap attribute); a table
# too wide for the view then scrolls instead of breaking numbers and words apart.
NOWRAP = ' style="white-space:nowrap"'


# ---------------------------------------------------------------------------
# reading the tables
# ---------------------------------------------------------------------------
def read_csv(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def read_optional_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\r\n") for line in f]


def read_biographies(path):
    """discoverer name -> small title, from content/biographies.tsv."""
    links = {}
    for line in read_optional_lines(path):
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) < 3 or parts[0] == "small_title":
            continue
        small = parts[0].strip()
        for name in parts[2].split(";"):
            name = name.strip()
            if name and name not in links:
                links[name] = small
    return links


def read_allotropes(path):
    out = set()
    for line in read_optional_lines(path):
        line = line.strip()
        if line.isdigit():
            out.add(int(line))
    return out


def read_description(z):
    path = os.path.join(CONTENT, "descriptions", f"{z}.txt")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        text = f.read().replace("\r\n", "\n")
    paras = [" ".join(p.split()) for p in text.split("\n\n")]
    return [p for p in paras if p]


# ---------------------------------------------------------------------------
# number formatting
# ---------------------------------------------------------------------------
def num(text):
    return float(text) if text not in ("", None) else None


def plain(v, digits=4):
    """v with `digits` significant digits, no exponent, no trailing zeros."""
    if v == 0:
        return "0"
    import math
    exp = math.floor(math.log10(abs(v)))
    decimals = digits - 1 - exp
    if decimals <= 0:
        return str(int(round(v, decimals)))
    t = f"{round(v, decimals):.{decimals}f}"
    return t.rstrip("0").rstrip(".") if "." in t else t


def sci_html(v, digits=4):
    """A number for a page: plain in 1e-3..1e6, else mantissa x 10^exp with <sup>."""
    if v == 0:
        return "0"
    if 1e-3 <= abs(v) < 1e6:
        return plain(v, digits)
    import math
    exp = math.floor(math.log10(abs(v)))
    mant = v / 10 ** exp
    if round(mant, digits - 1) >= 10:
        mant /= 10
        exp += 1
    return f"{plain(mant, digits)} &times; 10<sup>{exp}</sup>"


def celsius(kelvin_text):
    v = float(kelvin_text) - 273.15
    return f"{v:.2f}".rstrip("0").rstrip(".")


def half_life_short(seconds):
    """A half-life for a table cell: the number and an abbreviated unit, joined."""
    units = [(YEAR_S, "y"), (86400.0, "d"), (3600.0, "h"), (60.0, "min"), (1.0, "s"),
             (1e-3, "ms"), (1e-6, "&micro;s"), (1e-9, "ns")]
    for size, unit in units:
        if seconds >= size:
            return f"{sci_html(seconds / size, 3)}&nbsp;{unit}"
    return f"{sci_html(seconds, 3)}&nbsp;s"


# ---------------------------------------------------------------------------
# data files
# ---------------------------------------------------------------------------
def density_g_cm3(row):
    if not row["density"]:
        return "0"
    if row["density_unit"] == "g/L":
        return plain(float(row["density"]) / 1000.0, 4)
    return row["density"]


def elementdata_line(row):
    def kelvin(t):
        return t + "K" if t else "unknown"

    def pm(t):
        return t if t else "0"

    def kj(t):
        return t + " kJ/mol" if t else "n/a"

    def transition(key):
        # the state view reads only this file: an estimate keeps it from calling 1-96 gases
        if row[key + "_K"] or int(row["Z"]) > 96:
            return kelvin(row[key + "_K"])
        return kelvin(row.get(key + "_estimate_K", ""))

    fields = [row["Z"], row["shells"], row["neutrons"] or "0",
              transition("melting_point"), transition("boiling_point"),
              pm(row["atomic_radius_pm"]), pm(row["bohr_radius_pm"]),
              pm(row["covalent_radius_pm"]), pm(row["vdw_radius_pm"]),
              density_g_cm3(row), kj(row["enthalpy_fusion_kJ_mol"]),
              kj(row["enthalpy_vaporisation_kJ_mol"])]
    return ":" + "".join(f + ":" for f in fields)


def ionenergies_line(row):
    energies = row["ionisation_kJ_mol"].split()
    fields = [row["Z"]] + [energies[i] if i < len(energies) else "" for i in range(10)]
    return ":" + "".join(f + ":" for f in fields)


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------
# element pages
# ---------------------------------------------------------------------------
def source_link(key, up="../"):
    """The tag of a source, linked to its row on the sources page."""
    tag = SOURCES[key][0]
    return f'<a href="{up}{SOURCES_PAGE}#{tag}">{E(tag)}</a>'


# Sources of the override files that are no published work: the data tables themselves, which the
# sources page names above, and reviews against them.
NOT_WORKS = ("reviewed against", "the layout of this table", "pymatgen", "libelemental", "Kalzium",
             "Blue Obelisk", "ASE ")


def reviewed_works(content=CONTENT):
    """The works the reviewed values of the override files cite, each once, in alphabetical order."""
    works = set()
    for name in ("overrides.csv", "isotope_overrides.csv"):
        for row in read_csv(os.path.join(content, name)):
            for work in row["source"].split("; "):
                work = work.strip()
                if work and not work.startswith(NOT_WORKS):
                    works.add(work)
    return sorted(works, key=str.casefold)


def sources_page(content=CONTENT):
    """The page that names in full each source the element pages cite by its tag."""
    b = ["<p>The element pages name the source of each value by a tag in brackets, such as "
         "[PM, LE]: several tags mean that those sources agree. This page names each source in "
         "full. The values come from the data tables below; where they disagree or are out of date, "
         "a value was reviewed by hand against a published work, and the element's page gives the "
         "value's reason and source under &ldquo;Values decided by hand&rdquo;.</p>",
         "<h2>The data tables</h2>",
         '<table class="props" cellspacing="0" cellpadding="3">']
    for n, key in enumerate(SOURCE_ORDER):
        tag, name = SOURCES[key]
        if key == "hand":
            name = ("reviewed by hand against a published work (listed below) where the tables disagree or are "
                    "out of date")
        shade = ' bgcolor="#f4f6fa"' if n % 2 else ""
        b.append(f'<tr{shade}><td valign="top"{NOWRAP}><a name="{E(tag)}"></a><b>{E(tag)}</b></td>'
                 f'<td valign="top">{E(name)}</td></tr>')
    b.append("</table>")
    b.append("<h2>Which source comes first</h2>")
    b.append("<ul>" + "".join(f"<li><b>{E(what)}:</b> {E(rule)}.</li>" for what, rule in PRECEDENCE) + "</ul>")
    b.append("<h2>Works cited by the reviewed values</h2>")
    b.append("<ul>" + "".join(f"<li>{E(work)}</li>" for work in reviewed_works(content)) + "</ul>")
    b.append('<p class="small"><a href="idx_byan.htm">The elements by atomic number</a></p>')
    return htmlpage.page("Sources of the facts", "\n".join(b))


class Refs:
    """Collects the sources a page cites, in a fixed order, with footnotes for hand values."""

    def __init__(self, hand_reasons):
        self.used = set()
        self.hand_reasons = hand_reasons
        self.hand_used = []

    def cite(self, src, column=None):
        keys = []
        src = src.replace(" (predicted)", "").replace(" (uncertain)", "")
        if src.startswith("hand (") and src.endswith(")"):
            src = "hand+" + src[len("hand ("):-1]
        for part in src.split("+"):
            part = part.strip()
            if part.startswith("kalzium"):
                part = "kalzium"
            if part.startswith("hand"):
                part = "hand"
            if part in SOURCES:
                keys.append(part)
        if column and column in self.hand_reasons and "hand" not in keys:
            keys.append("hand")
        for k in keys:
            self.used.add(k)
        if "hand" in keys and column and column in self.hand_reasons:
            if column not in [c for c, _ in self.hand_used]:
                self.hand_used.append((column, self.hand_reasons[column]))
        if not keys:
            return ""
        return ", ".join(source_link(k) for k in keys)

    def footer(self):
        parts = ["<h2>Sources</h2>", '<table class="props" cellspacing="0" cellpadding="2">']
        for k in SOURCE_ORDER:
            if k in self.used:
                parts.append(f'<tr><td valign="top"><b>{source_link(k)}</b></td><td>{E(SOURCES[k][1])}</td></tr>')
        parts.append("</table>")
        if self.hand_used:
            parts.append("<p>Values decided by hand:</p><ul>")
            for col, reason in self.hand_used:
                parts.append(f"<li>{E(COLUMN_TITLES.get(col, col))}: {E(reason.replace('degC', '°C'))}.</li>")
            parts.append("</ul>")
        return "\n".join(parts)


COLUMN_TITLES = {
    "melting_point_K": "Melting point", "boiling_point_K": "Boiling point", "density": "Density",
    "enthalpy_fusion_kJ_mol": "Enthalpy of fusion",
    "enthalpy_vaporisation_kJ_mol": "Enthalpy of vaporisation",
    "discovery_year": "Discovery year", "discoverers": "Discoverers",
    "discovery_place": "Place of discovery", "discovery_institutions": "Laboratories of the discovery",
    "configuration": "Electron configuration", "neutron_isotope": "Neutron count",
    "oxidation_states_common": "Oxidation states", "oxidation_states_other": "Other oxidation states",
    "electron_affinity_kJ_mol": "Electron affinity", "crystal_structure": "Crystal structure",
}


def glossary(name, text):
    return f'<a href="../glossary/{name}.htm">{E(text)}</a>'


def config_html(conf):
    out = []
    for part in conf.split():
        if part.startswith("["):
            out.append(E(part))
        else:
            n_l = part[:2]
            out.append(f"{E(n_l)}<sup>{E(part[2:])}</sup>")
    return " ".join(out)


def join_names(items):
    if len(items) <= 1:
        return "".join(items)
    return ", ".join(items[:-1]) + " and " + items[-1]


def isotope_name(row_name, a):
    return f"{row_name.lower()}-{a}"


def discovery_steps_text(name, steps, place, link):
    """One sentence for a discovery of several steps: what was done in which year by whom."""
    parts = []
    for n, step in enumerate(steps):
        where = f" ({E(place)})" if n == 0 and place else ""
        part = f"{E(step['event'])} in {E(step['year'])}{where}"
        if step["people"]:
            part += " by " + join_names([link(p) for p in step["people"]])
        parts.append(part)
    return f"{E(name)} was " + ", and ".join(parts) + "."


def hand_reasons_of(row):
    """{column: reason} of the values of a row reviewed by hand."""
    reasons = {}
    for item in row["hand_reasons"].split(" | "):
        if ": " in item:
            col, reason = item.split(": ", 1)
            reasons[col] = reason
    return reasons


def chemical_class(z):
    """What the element is called ("a transition metal"), as (article, class)."""
    kind = CHEMICAL_CLASS_OVERRIDES.get(z, FACTS.category(z).chemical_class)
    return ("an" if kind[0] in "aeiou" else "a"), kind


def introduction(row, z):
    cat = FACTS.category_of[z]
    where = f"period {row['period']}"
    if row["group"]:
        where += f", group {row['group']}"
    else:
        where += ", in the separated " + ("lanthanide" if cat == 9 else "actinide") + " row"
    where += f", {row['block']}-block"
    art, kind = chemical_class(z)
    intro = (f"{E(row['name'])} is the chemical element with atomic number {z} and symbol {E(row['symbol'])}. "
             f"It is {art} {E(kind)} ({E(where)}).")
    if row["placeholder_symbol"]:
        intro += (f" Until its name was approved it was known by the systematic placeholder "
                  f"symbol {E(row['placeholder_symbol'])}.")
    return f"<p>{intro}</p>"


def command_links(row, z, isotopes, allotropes):
    """The link lines under the introduction: the program's views of the element, its isotope and
    allotrope pages, and the graphs of its colour group."""
    lname = row["name"].lower()
    links = [f'<a href="electron:{z}">Show the electron shells</a>',
             f'<a href="flash:{z}">Flash its tile in the table</a>']
    if any(row[c] for c in ("atomic_radius_pm", "bohr_radius_pm", "covalent_radius_pm", "vdw_radius_pm")):
        links.insert(1, f'<a href="atomicradius:{z}">Compare its atomic radius</a>')
    if row["ionisation_kJ_mol"]:
        links.append(f'<a href="ion:{z}">Chart its ionisation energies</a>')
    if isotopes:
        links.append(f'<a href="../isotope/{z}.htm">Isotopes of {E(lname)}</a>')
    if z in allotropes:
        links.append(f'<a href="../allotrope/{z}.htm">Allotropes of {E(lname)}</a>')
    lines = ['<p class="nav">' + " &nbsp;|&nbsp; ".join(links) + "</p>"]
    group = FACTS.graph_group_of_category(FACTS.category_of[z])
    if group:
        g = [f'<a href="graph:00,{group.number:02d}">melting points</a>',
             f'<a href="graph:01,{group.number:02d}">boiling points</a>',
             f'<a href="graph:02,{group.number:02d}">atomic radii</a>']
        lines.append(f'<p class="nav">Graphs of its colour group ({E(group.name)}): ' + ", ".join(g) +
                     '; <a href="graph:03,00">densities of all elements</a>.</p>')
    return lines


def description_section(z):
    paras = read_description(z)
    if not paras:
        return []
    return ["<h2>Description</h2>"] + [f"<p>{E(p)}</p>" for p in paras]


class PropertyRows:
    """The rows of an element page's table of properties, shaded in turn, each citing its source."""

    def __init__(self, refs):
        self.refs = refs
        self.rows = []

    def add(self, label, value, cond="", src="", column=None):
        ref = self.refs.cite(src, column) if value else ""
        shade = ' bgcolor="#f4f6fa"' if len(self.rows) % 2 else ""
        # two columns: the label never wraps, the remarks wrap under the value
        notes = " ".join(t for t in (cond, f"[{ref}]" if ref else "") if t)
        notes = f'<br><span class="small">{notes}</span>' if notes else ""
        self.rows.append(f"<tr{shade}><td valign=\"top\"{NOWRAP}>{label}</td>"
                         f"<td valign=\"top\">{value or 'unknown'}{notes}</td></tr>")


def mass_and_group_rows(prop, row, z):
    prop.add("Atomic number", str(z), "number of protons in the nucleus")
    mass = row["atomic_mass"]
    if mass:
        if "." in mass:
            prop.add("Atomic mass", f"{E(mass)}&nbsp;u", "standard atomic weight (IUPAC values of 2016)",
                     row["atomic_mass_src"])
        else:
            prop.add("Atomic mass", f"[{E(mass)}]&nbsp;u", "mass number of the longest-lived isotope; "
                     "the element has no stable isotope", row["atomic_mass_src"])
    else:
        prop.add("Atomic mass", "")
    art, kind = chemical_class(z)
    prop.add("Colour group", E(FACTS.category(z).name),
             f"colour group of its tile in the table; chemically {art} {E(kind)}", "")


def thermal_rows(prop, row):
    for col, gl, label in (("melting_point_K", "melting_point", "Melting point"),
                           ("boiling_point_K", "boiling_point", "Boiling point")):
        v = row[col]
        note = row[col.replace("_K", "_note")]
        cond = "at standard pressure (101.325 kPa)"
        if note:
            cond = E(note)
        value = f"{E(v)}&nbsp;K ({celsius(v)}&nbsp;&deg;C)" if v else ""
        src = row[col.replace("_K", "_src")]
        est = row.get(col.replace("_K", "_estimate_K"), "")
        if not v and est:
            value = f"about {E(est)}&nbsp;K ({celsius(est)}&nbsp;&deg;C)"
            cond, v = "estimated: no measured value exists", est
            src = row[col.replace("_K", "_estimate_src")]
        prop.add(glossary(gl, label), value, cond if v else "", src, col)
    if row["density"]:
        unit = "g/L" if row["density_unit"] == "g/L" else "g/cm<sup>3</sup>"
        prop.add(glossary("density", "Density"), f"{E(row['density'])} {unit}",
                 E(row["density_condition"]), row["density_src"], "density")
    else:
        prop.add(glossary("density", "Density"), "")


def radius_and_energy_rows(prop, row):
    for col, gl, label, cond in (
            ("atomic_radius_pm", "atomic_radius", "Atomic radius", "empirical (Slater)"),
            ("bohr_radius_pm", "bohr_radius", "Atomic radius (Bohr)", "calculated (Clementi)"),
            ("covalent_radius_pm", "covalent_radius", "Covalent radius", "single bond (Cordero)"),
            ("vdw_radius_pm", "van_der_waals_radius", "Van der Waals radius", "")):
        v = row[col]
        prop.add(glossary(gl, label), f"{E(v)} pm" if v else "", cond if v else "", row[col.replace("_pm", "_src")])
    for col, gl, label in (("enthalpy_fusion_kJ_mol", "enthalpy_of_fusion", "Enthalpy of fusion"),
                           ("enthalpy_vaporisation_kJ_mol", "enthalpy_of_vaporisation",
                            "Enthalpy of vaporisation")):
        v = row[col]
        prop.add(glossary(gl, label), f"{E(v)} kJ/mol" if v else "", "", row[col.replace("_kJ_mol", "_src")], col)
    energies = row["ionisation_kJ_mol"].split()
    prop.add(glossary("ionisation_energy", "First ionisation energy"),
             f"{E(energies[0])} kJ/mol" if energies else "",
             "energy to remove one electron from the neutral atom" if energies else
             "no measured values", row["ionisation_src"])


def electron_rows(prop, row, z):
    conf = row["configuration"]
    predicted = z >= 104
    prop.add(glossary("electron_configuration", "Electron configuration"), config_html(conf) if conf else "",
             "predicted, not measured" if predicted and conf else "ground state",
             row["configuration_src"], "configuration")
    prop.add(glossary("electron_shell", "Electrons per shell"), E(row["shells"].replace(",", ", ")),
             "K, L, M, ... shell, innermost first", row["configuration_src"], "configuration")
    if row["neutrons"]:
        a = row["neutron_isotope"]
        rule = row["neutron_isotope_rule"]
        if rule.startswith("most abundant"):
            why = f"in {E(isotope_name(row['name'], a))}, the most abundant natural isotope"
            src = "periodictable"
        else:
            why = f"in {E(isotope_name(row['name'], a))}, the longest-lived known isotope"
            src = "hand" if rule.startswith("hand") else "kalzium"
        prop.add(glossary("neutron", "Neutrons"), row["neutrons"], why, src, "neutron_isotope")
    else:
        prop.add(glossary("neutron", "Neutrons"), "")


def properties_section(row, z, refs):
    prop = PropertyRows(refs)
    mass_and_group_rows(prop, row, z)
    thermal_rows(prop, row)
    radius_and_energy_rows(prop, row)
    electron_rows(prop, row, z)
    return (["<h2>Properties</h2>",
             '<table class="props" width="100%" cellspacing="0" cellpadding="3" border="0">',
             '<tr><th>Property</th><th>Value, conditions and source</th></tr>']
            + prop.rows + ["</table>"])


def conditions_in_words(row, z):
    lname = row["name"].lower()
    words = []
    if row["melting_point_K"] and row["boiling_point_K"] and row["melting_point_K"] != row["boiling_point_K"] \
            and z not in (2, 33):
        mp, bp = float(row["melting_point_K"]), float(row["boiling_point_K"])
        state = "a gas" if bp < 293.15 else ("a liquid" if mp < 293.15 else "a solid")
        words.append(f"At standard pressure {E(lname)} melts at {E(row['melting_point_K'])} K and boils "
                     f"at {E(row['boiling_point_K'])} K, so at room temperature (20 &deg;C) it is {state}.")
    elif z == 6:
        words.append("At standard pressure carbon (graphite) does not melt: it passes straight from solid "
                     "to gas (sublimes) at about 3915 K.")
    elif z == 33:
        words.append("At standard pressure grey arsenic sublimes at 887 K; it melts only under pressure, "
                     "at 1090 K.")
    elif z == 2:
        words.append("Helium is the only element that does not solidify at standard pressure, however "
                     "far it is cooled; it boils at 4.22 K.")
    if row["density_unit"] == "g/L":
        words.append(f"The density given is that of the gas at 0 &deg;C and standard pressure, in grams "
                     f"per litre (see {glossary('stp', 'standard temperature and pressure')}).")
    return ["<p>" + " ".join(words) + "</p>"] if words else []


def ionisation_section(row, refs):
    energies = row["ionisation_kJ_mol"].split()
    if not energies:
        return []
    b = ["<h2>Ionisation energies</h2>",
         f"<p>The successive {glossary('ionisation_energy', 'ionisation energies')} of "
         f"{E(row['name'].lower())}, in kJ/mol: the energy needed to remove the first, second, third ... "
         f"electron from the atom ({refs.cite(row['ionisation_src'])}).</p>",
         '<table class="props" cellspacing="0" cellpadding="3">']
    for start in range(0, len(energies), 5):
        chunk = energies[start:start + 5]
        b.append("<tr>" + "".join(f'<th align="right">{ORDINALS[start + i]}</th>'
                                  for i in range(len(chunk))) + "</tr>")
        b.append("<tr>" + "".join(f'<td align="right"{NOWRAP}>{E(e)}</td>' for e in chunk) + "</tr>")
    b.append("</table>")
    return b


def discovery_text(row, steps, person_link):
    """How the element was discovered, in one paragraph's text (without its source)."""
    name, year = row["name"], row["discovery_year"]
    linked = [person_link(p) for p in elementfacts.people(row)]
    insts = [p.strip() for p in row["discovery_institutions"].split(";") if p.strip()]
    if row.get("discovery_note"):
        text = E(row["discovery_note"])
        for p in elementfacts.people(row):
            if person_link(p) != E(p):
                text = text.replace(E(p), person_link(p), 1)
        return text
    if year == "ancient":
        return f"{E(name)} has been known since antiquity; who first obtained it is not recorded."
    if year and steps:
        return discovery_steps_text(name, steps, row["discovery_place"], person_link)
    if not year:
        return "The discovery of this element is not recorded in the sources."
    text = f"{E(name)} was discovered in {E(year)}"
    if row["discovery_place"]:
        text += f" ({E(row['discovery_place'])})"
    if linked:
        text += " by " + join_names(linked)
    text += "."
    if insts:
        text += (" Laboratory: " if len(insts) == 1 else " Laboratories: ") + \
            join_names([E(i) for i in insts]) + "."
    return text


def discovery_section(row, refs, hand_reasons, bio_links, steps):
    def person_link(p):
        return f'<a href="../biography/{E(bio_links[p])}.htm">{E(p)}</a>' if p in bio_links else E(p)

    b = ["<h2>Discovery</h2>"]
    year = row["discovery_year"]
    dsrc = refs.cite(row["discovery_src"], "discovery_year") if (year or elementfacts.people(row)) else ""
    for col in ("discoverers", "discovery_place", "discovery_institutions"):
        if col in hand_reasons:
            refs.cite("hand", col)
    text = discovery_text(row, steps, person_link)
    b.append(f"<p>{text} <span class=\"small\">[{dsrc}]</span></p>" if dsrc else f"<p>{text}</p>")
    if row["name_origin"]:
        origin = E(row["name_origin"].rstrip("."))
        unsure = "uncertain" in row["name_origin_src"]
        b.append(f"<p><b>Origin of the name:</b> {origin}{' (the origin is uncertain)' if unsure else ''}. "
                 f"<span class=\"small\">[{refs.cite(row['name_origin_src'])}]</span></p>")
    return b


def isotopes_in_brief(row, z, isotopes):
    if not isotopes:
        return []
    name, lname = row["name"], row["name"].lower()
    natural = [r for r in isotopes if r["abundance_percent"]]
    lo, hi = isotopes[0]["mass_number"], isotopes[-1]["mass_number"]
    if len(isotopes) == 1:
        t = f"One {glossary('isotope', 'isotope')} of {E(lname)} is known"
    else:
        t = f"{len(isotopes)} {glossary('isotope', 'isotopes')} of {E(lname)} are listed"
    t += f", with mass numbers from {lo} to {hi}" if lo != hi else f", with mass number {lo}"
    if natural:
        nat = ", ".join(f"{E(isotope_name(name, r['mass_number']))} ({E(r['abundance_percent'])} %)"
                        for r in natural)
        t += f". Found in nature: {nat}."
    else:
        t += (". It does not occur in nature in measurable amounts." if len(isotopes) == 1 else
              ". None of them occurs in nature in measurable amounts.")
    return ["<h2>Isotopes</h2>",
            f'<p>{t} <a href="../isotope/{z}.htm">All isotopes with half-lives and decay modes</a>.</p>']


def element_page(row, isotopes, bio_links, allotropes, steps=()):
    z = int(row["Z"])
    hand_reasons = hand_reasons_of(row)
    refs = Refs(hand_reasons)
    b = [factsbox.facts_box(row, refs, bio_links), introduction(row, z)]
    b += command_links(row, z, isotopes, allotropes)
    b += description_section(z)
    b += properties_section(row, z, refs)
    b += conditions_in_words(row, z)
    b += ionisation_section(row, refs)
    b += discovery_section(row, refs, hand_reasons, bio_links, steps)
    b += isotopes_in_brief(row, z, isotopes)
    b.append(refs.footer())
    b.append('<p class="small">Values marked unknown have no measured value in the sources; '
             'values marked estimated are published estimates, where no measurement exists.</p>')
    return htmlpage.page(f"{row['name']} ({row['symbol']})", "\n".join(b), FACTS.category(z).colour)


# ---------------------------------------------------------------------------
# isotope pages
# ---------------------------------------------------------------------------
MODE_SYMBOLS = [
    ("electron capture with three-proton emission", "EC 3p"),
    ("electron capture with two-proton emission", "EC 2p"),
    ("electron capture with proton emission", "EC p"),
    ("electron capture with alpha emission", "EC &alpha;"),
    ("electron capture", "EC"),
    ("beta- with alpha and neutron emission", "&beta;&minus;&alpha;n"),
    ("beta- with three-alpha emission", "&beta;&minus;3&alpha;"),
    ("beta- with three-neutron emission", "&beta;&minus;3n"),
    ("beta- with two-neutron emission", "&beta;&minus;2n"),
    ("beta- with neutron emission", "&beta;&minus;n"),
    ("beta- with alpha emission", "&beta;&minus;&alpha;"),
    ("beta+ with two-proton emission", "&beta;+2p"),
    ("beta+ with two-alpha emission", "&beta;+2&alpha;"),
    ("beta+ with proton emission", "&beta;+p"),
    ("beta+ with alpha emission", "&beta;+&alpha;"),
    ("beta-delayed fission", "&beta;&minus;SF"),
    ("double beta-", "2&beta;&minus;"),
    ("double electron capture", "2EC"),
    ("alpha and beta-", "&alpha;&beta;&minus;"),
    ("two-proton emission", "2p"),
    ("two-neutron emission", "2n"),
    ("proton emission", "p"),
    ("neutron emission", "n"),
    ("spontaneous fission", "SF"),
    ("alpha", "&alpha;"),
    ("beta-", "&beta;&minus;"),
    ("beta+", "&beta;+"),
]


# The decay modes' codes in the nuclide file (system/nuclides.csv) and in --isotope --json, as the
# nuclear data tables write them: B- beta-minus, B+ beta-plus, EC electron capture, A alpha, p and n
# the particles, SF fission; a combined code is a decay followed by the emission of what it names.
MODE_CODES = [
    ("electron capture with three-proton emission", "EC3p"),
    ("electron capture with two-proton emission", "EC2p"),
    ("electron capture with proton emission", "ECp"),
    ("electron capture with alpha emission", "ECA"),
    ("electron capture", "EC"),
    ("beta- with alpha and neutron emission", "B-An"),
    ("beta- with three-alpha emission", "B-3A"),
    ("beta- with three-neutron emission", "B-3n"),
    ("beta- with two-neutron emission", "B-2n"),
    ("beta- with neutron emission", "B-n"),
    ("beta- with alpha emission", "B-A"),
    ("beta+ with two-proton emission", "B+2p"),
    ("beta+ with two-alpha emission", "B+2A"),
    ("beta+ with proton emission", "B+p"),
    ("beta+ with alpha emission", "B+A"),
    ("beta-delayed fission", "B-SF"),
    ("double beta-", "2B-"),
    ("double electron capture", "2EC"),
    ("alpha and beta-", "AB-"),
    ("two-proton emission", "2p"),
    ("two-neutron emission", "2n"),
    ("proton emission", "p"),
    ("neutron emission", "n"),
    ("spontaneous fission", "SF"),
    ("alpha", "A"),
    ("beta-", "B-"),
    ("beta+", "B+"),
]


def mode_code(text):
    """'beta- with neutron emission 16%' -> 'B-n'."""
    for words, code in MODE_CODES:
        if text == words or text.startswith(words + " "):
            return code
    raise ValueError(f"isotopes.csv: unknown decay mode {text!r}")


def mode_share(text):
    """The share of all decays that a decay mode gives, in per cent; 0 where it gives none."""
    match = re.search(r"([0-9.]+(?:e[+-]?[0-9]+)?)%", text)
    return float(match.group(1)) if match else 0.0


def isotope_anchor(sym, a):
    """The anchor of a nuclide's row on its isotope page: 'C-14'."""
    return f"{sym}-{a}"


def nuclides_csv(isotopes):
    """ASCII CSV, one nuclide a line in order of protons and mass number, as the isotope pages give
    them: half_life_s is seconds, 'stable' or empty (unknown); decay_modes the codes of MODE_CODES
    separated by blanks, the largest share first."""
    lines = ["Z,A,N,isotopic_mass_u,abundance_percent,half_life_s,decay_modes"]
    for r in sorted(isotopes, key=lambda r: (int(r["Z"]), int(r["mass_number"]))):
        if r["half_life_s"]:
            half_life = r["half_life_s"]
        elif r["abundance_percent"]:
            half_life = "stable"
        else:
            half_life = ""
        listed = r["decay_modes"].split("; ") if r["decay_modes"] else []
        modes = " ".join(mode_code(m) for m in sorted(listed, key=lambda m: -mode_share(m)))
        lines.append(",".join([r["Z"], r["mass_number"], r["neutrons"], r["isotopic_mass_u"],
                               r["abundance_percent"], half_life, modes]))
    return ("\n".join(lines) + "\n").encode("ascii")


def short_mode(text):
    """'beta- 100%' -> the decay symbol and its share, as HTML."""
    for words, symbol in MODE_SYMBOLS:
        if text == words or text.startswith(words + " "):
            rest = text[len(words):].strip()
            return symbol + (f" {E(rest)}" if rest else "")
    return E(text)


def isotope_introduction(row, isotopes):
    z, name, sym = int(row["Z"]), row["name"], row["symbol"]
    lname = name.lower()
    natural = [r for r in isotopes if r["abundance_percent"]]
    stable = [r for r in natural if not r["half_life_s"]]
    what = (f"the only known {glossary('isotope', 'isotope')}" if len(isotopes) == 1 else
            f"the {len(isotopes)} known {glossary('isotope', 'isotopes')}")
    intro = (f"This page lists {what} of "
             f"<a href=\"../elements/{z}.htm\">{E(lname)}</a> (element {z}, symbol {E(sym)}). "
             f"Every isotope of {E(lname)} has {z} protons; isotopes differ in their number of "
             f"{glossary('neutron', 'neutrons')}.")
    if natural:
        intro += f" {len(natural)} of them {'occurs' if len(natural) == 1 else 'occur'} in nature."
        if stable:
            intro += (f" {len(stable)} {'is' if len(stable) == 1 else 'are'} stable "
                      f"(no decay observed).")
    else:
        intro += f" {E(name)} has no stable isotope and none that occurs in nature in measurable amounts."
    return [f"<p>{intro}</p>",
            f"<p>Each isotope is named by its symbol and mass number (protons plus neutrons). The "
            f"{glossary('half_life', 'half-life')} is the time in which half of the nuclei of a "
            f"sample decay, given in years (y), days (d), hours (h), minutes (min), seconds (s), "
            f"milliseconds (ms), microseconds (&micro;s) or nanoseconds (ns); 'stable' means that "
            f"no decay has been observed. Decay modes are given "
            f"with their share of all decays where it is known; the mass is the isotopic mass in "
            f"unified atomic mass units (u) and the abundance the share of atoms in natural "
            f"{E(lname)}.</p>"]


def isotope_row(sym, r, shade, used):
    """One isotope's row of the table; adds the sources it takes from to used ("repaired" for a
    half-life repaired from BODR)."""
    if r["half_life_s"]:
        hl = half_life_short(float(r["half_life_s"]))
        if r["half_life_src"].startswith("kalzium"):
            used.add("kalzium")
        if "repaired" in r["half_life_src"]:
            used.update(("repaired", "bodr"))
    elif r["abundance_percent"]:
        hl = "stable"
    else:
        hl = "unknown"
    modes = "<br>".join(short_mode(m) for m in r["decay_modes"].split("; ")) if r["decay_modes"] else (
        "none" if hl == "stable" else "unknown")
    if r["decay_src"] == "kalzium":
        used.add("kalzium")
    ab = f"{E(r['abundance_percent'])}&nbsp;%" if r["abundance_percent"] else "&mdash;"
    mass = r["isotopic_mass_u"]
    if "." in mass and len(mass.split(".")[1]) > 6:
        mass = f"{float(mass):.6f}"
    # no cell wraps inside a number or a word: a table wider than the view scrolls
    anchor = isotope_anchor(sym, r["mass_number"])
    return (f"<tr{shade} valign=\"top\"><td{NOWRAP}><a name=\"{E(anchor)}\"></a>"
            f"<b>{E(sym)}-{E(r['mass_number'])}</b><br>"
            f"<span class=\"small\">{E(r['neutrons'])}&nbsp;"
            f"{'neutron' if r['neutrons'] == '1' else 'neutrons'}</span></td>"
            f"<td align=\"right\"{NOWRAP}>{E(mass) or 'unknown'}</td>"
            f"<td align=\"right\"{NOWRAP}>{ab}</td>"
            f"<td{NOWRAP}>{hl}<br><span class=\"small\">{modes}</span></td></tr>")


def isotope_remarks(sym, isotopes):
    notes = [r for r in isotopes if r["note"]]
    if not notes:
        return []
    b = ["<p>Remarks:</p><ul>"]
    for r in notes:
        text = r["note"]
        if text.startswith("hand: "):
            if r["isotopic_mass_u"]:
                text = "corrected by hand: " + text[6:]
            else:
                text = "not listed in the sources, added by hand: " + text[6:]
        b.append(f"<li>{E(sym)}-{E(r['mass_number'])}: {E(text)}.</li>")
    b.append("</ul>")
    return b


def isotope_sources(isotopes, used):
    b = []
    if any(r["decay_modes"] for r in isotopes):
        b.append('<p class="small">Decay modes: &alpha; alpha decay, &beta;&minus; beta-minus decay '
                 '(an electron is emitted), &beta;+ beta-plus decay (a positron is emitted), EC electron '
                 'capture, 2&beta;&minus; double beta decay, 2EC double electron capture, p proton '
                 'emission, n neutron emission, SF spontaneous fission; combined symbols such as '
                 '&beta;&minus;n are decays followed by the emission of the particles named.</p>')
    b.append("<h2>Sources</h2>")
    b.append("<p>Isotopic masses and natural abundances: " + E(SOURCES["periodictable"][1]) + ".")
    if "kalzium" in used:
        b.append(" Half-lives and decay modes: " + E(SOURCES["kalzium"][1]) + ".")
    if any(r["note"].startswith("hand: ") for r in isotopes):
        b.append(" Rows named in the remarks were corrected or added by hand.")
    if "repaired" in used:
        b.append(" Some half-lives are stored there in years but marked as seconds; they were "
                 "corrected with " + E(SOURCES["bodr"][1]) + ".")
    b.append("</p>")
    return b


def isotope_page(row, isotopes):
    z, name, sym = int(row["Z"]), row["name"], row["symbol"]
    b = isotope_introduction(row, isotopes)
    b.append('<table class="iso" width="100%" cellspacing="0" cellpadding="2">')
    b.append("".join(["<tr>"] + [f"<th{NOWRAP}>{h}</th>" for h in (
        "Isotope", "Mass (u)", "Abundance", "Half-life,<br>decay")] + ["</tr>"]))
    used = {"periodictable"}
    for i, r in enumerate(isotopes):
        b.append(isotope_row(sym, r, ' bgcolor="#f4f6fa"' if i % 2 else "", used))
    b.append("</table>")
    b += isotope_remarks(sym, isotopes)
    b += isotope_sources(isotopes, used)
    b.append(f'<p class="nav"><a href="../elements/{z}.htm">Back to {E(name.lower())}</a></p>')
    return htmlpage.page(f"Isotopes of {name}", "\n".join(b), FACTS.category(z).colour)


# ---------------------------------------------------------------------------
# table overview page (opened in the user's own browser)
# ---------------------------------------------------------------------------
TABLE_CSS = """
:root { color-scheme: light; }
* { box-sizing: border-box; }
body { margin: 0; font-family: system-ui, -apple-system, 'Segoe UI', 'DejaVu Sans', sans-serif;
       font-size: 14px; color: #1d2430; background: #f3f5f9; }
header { padding: 20px 28px 12px; background: #203a60; color: #fff; }
header h1 { margin: 0 0 4px; font-size: 22px; font-weight: 600; }
header p { margin: 0; color: #d7e0ee; max-width: 70em; }
main { padding: 16px 28px 28px; }
.legend { display: flex; flex-wrap: wrap; gap: 6px 14px; margin: 0 0 14px; padding: 0; list-style: none; }
.legend li { display: flex; align-items: center; gap: 6px; font-size: 13px; }
.legend span { display: inline-block; width: 14px; height: 14px; border: 1px solid #0003; border-radius: 3px; }
.wrap { overflow-x: auto; background: #fff; border-radius: 8px; box-shadow: 0 1px 3px #0002; }
table { border-collapse: collapse; width: 100%; font-variant-numeric: tabular-nums; }
thead th { position: sticky; top: 0; background: #e4e9f2; color: #203a60; font-weight: 600;
           text-align: left; vertical-align: bottom; padding: 8px 8px; border-bottom: 2px solid #b9c4d6;
           white-space: nowrap; }
thead th small { display: block; font-weight: 400; color: #526179; }
tbody td { padding: 5px 8px; border-bottom: 1px solid #e6e9ef; white-space: nowrap; }
tbody tr:nth-child(even) td { background: #fafbfd; }
tbody tr:hover td { background: #eef3ff; }
td.n { text-align: right; }
td.sym { font-weight: 700; }
td.sym span { display: inline-block; min-width: 2.6em; padding: 1px 4px; border-radius: 4px;
              text-align: center; border: 1px solid #0002; }
td.u { color: #98a1b0; text-align: right; }
td.wide { white-space: normal; min-width: 16em; }
footer { padding: 0 28px 24px; color: #526179; font-size: 12px; }
footer li { margin: 2px 0; }
@media print {
  @page { size: A4 landscape; margin: 10mm; }
  body { background: #fff; font-size: 6.5pt; }
  header { background: #fff; color: #000; padding: 0 0 6px; }
  header h1 { font-size: 14pt; }
  header p { color: #333; }
  .legend { margin: 0 0 6px; }
  .legend li { font-size: 6.5pt; }
  .legend span { width: 8px; height: 8px; }
  main { padding: 0; }
  .wrap { overflow: visible; box-shadow: none; border-radius: 0; }
  thead { display: table-header-group; }
  table { table-layout: auto; }
  thead th { position: static; background: #eee; border-bottom: 1px solid #000; padding: 2px 3px;
             white-space: normal; }
  tbody td { padding: 1px 3px; border-bottom: 1px solid #ccc; white-space: normal; }
  td.wide { min-width: 0; width: 22mm; }
  td.sym span { min-width: 0; padding: 0 2px; }
  a { color: inherit; text-decoration: none; }
  tbody tr { break-inside: avoid; }
  tbody tr:nth-child(even) td { background: #fff; }
  td.sym span { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  .legend span { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  footer { padding: 6px 0 0; }
}
"""


TABLEVIEW_HEADS = [("Z", ""), ("Symbol", ""), ("Name", ""), ("Colour group", ""), ("Atomic mass", "u"),
                   ("Configuration", ""), ("Shells", ""), ("Neutrons", ""), ("Melting point", "K"),
                   ("Boiling point", "K"), ("Density", ""), ("Atomic radius", "pm"),
                   ("Bohr radius", "pm"), ("Covalent radius", "pm"), ("Van der Waals radius", "pm"),
                   ("Enthalpy of fusion", "kJ/mol"), ("Enthalpy of vaporisation", "kJ/mol"),
                   ("1st ionisation energy", "kJ/mol"), ("Electronegativity", "Pauling"),
                   ("Discovered", ""), ("Discoverers", "")]


def tableview_cell(v, unit="", cls="n"):
    if not v:
        return '<td class="u">&ndash;</td>'
    return f'<td class="{cls}">{v}{unit}</td>'


def tableview_row(r):
    cell = tableview_cell
    category = FACTS.category(int(r["Z"]))
    dens = ""
    if r["density"]:
        dens = E(r["density"]) + (" g/L" if r["density_unit"] == "g/L" else "")
    ie = r["ionisation_kJ_mol"].split()
    disc = r["discovery_year"]
    who = "; ".join(p.strip() for p in r["discoverers"].split(";") if p.strip())
    if not who:
        who = "; ".join(p.strip() for p in r["discovery_institutions"].split(";") if p.strip())
    return "<tr>" + "".join([
        cell(r["Z"]),
        f'<td class="sym"><span style="background:{category.colour}">{E(r["symbol"])}</span></td>',
        f'<td><a href="elements/{r["Z"]}.htm">{E(r["name"])}</a></td>',
        f"<td>{E(category.name)}</td>",
        cell(E(r["atomic_mass"]) if "." in r["atomic_mass"] else
             (f"[{E(r['atomic_mass'])}]" if r["atomic_mass"] else "")),
        cell(config_html(r["configuration"]), cls=""),
        cell(E(r["shells"].replace(",", ", ")), cls=""),
        cell(E(r["neutrons"])),
        cell(E(r["melting_point_K"])), cell(E(r["boiling_point_K"])),
        cell(dens),
        cell(E(r["atomic_radius_pm"])), cell(E(r["bohr_radius_pm"])),
        cell(E(r["covalent_radius_pm"])), cell(E(r["vdw_radius_pm"])),
        cell(E(r["enthalpy_fusion_kJ_mol"])), cell(E(r["enthalpy_vaporisation_kJ_mol"])),
        cell(E(ie[0]) if ie else ""),
        cell(E(r.get("electronegativity_pauling", ""))),
        cell(E(disc) if disc else "", cls=""),
        cell(E(who), cls="wide"),
    ]) + "</tr>"


def tableview_page(elements):
    out = []
    w = out.append
    w("<!DOCTYPE html>")
    w('<html lang="en">')
    w("<head>")
    w('<meta charset="windows-1252">')
    w('<meta name="viewport" content="width=device-width, initial-scale=1">')
    w("<title>The elements and their properties</title>")
    w(f"<style>{TABLE_CSS}</style>")
    w("</head>")
    w("<body>")
    w("<header><h1>The elements and their properties</h1>")
    w("<p>All 118 elements with the physical properties this program uses. Temperatures in kelvin "
      "at standard pressure, radii in picometres, densities in g/cm&sup3; (gases in g/L at 0 &deg;C), "
      "energies in kJ/mol. A dash marks a value that has not been measured.</p></header>")
    w("<main>")
    w('<ul class="legend">')
    for c in range(1, 12):
        w(f'<li><span style="background:{FACTS.categories[c].colour}"></span>{E(FACTS.categories[c].name)}</li>')
    w("</ul>")
    w('<div class="wrap"><table>')
    w("<thead><tr>" + "".join(f"<th>{E(h)}" + (f"<small>{E(u)}</small>" if u else "") + "</th>"
                              for h, u in TABLEVIEW_HEADS) + "</tr></thead>")
    w("<tbody>")
    out.extend(tableview_row(r) for r in elements)
    w("</tbody></table></div>")
    w("</main>")
    w("<footer><p>Sources:</p><ul>")
    for k in SOURCE_ORDER[:-1]:
        w(f"<li>{E(SOURCES[k][1])}</li>")
    w("<li>Where the sources disagree the value was decided by hand; each element page gives the "
      "reason.</li></ul></footer>")
    w("</body>")
    w("</html>")
    return ("\r\n".join(out) + "\r\n").encode("cp1252", errors="xmlcharrefreplace")


def elementinfo_json(elements):
    """UTF-8 JSON: an array with one object per element in order of atomic number, one a line:
    {"facts": [[label, value], ...] (the facts box as plain text), "info": {...} (the same facts as
    numbers and texts)}."""
    items = [json.dumps({"facts": factsbox.facts_lines(r), "info": factsbox.info_object(r)},
                        ensure_ascii=False, separators=(",", ":"), allow_nan=False) for r in elements]
    return ("[\n" + ",\n".join(items) + "\n]\n").encode("utf-8")


# ---------------------------------------------------------------------------
def generate(out_dir):
    elements = read_csv(os.path.join(CONTENT, "elements.csv"))
    isotopes = read_csv(os.path.join(CONTENT, "isotopes.csv"))
    bio_links = read_biographies(os.path.join(CONTENT, "biographies.tsv"))
    allotropes = read_allotropes(os.path.join(CONTENT, "allotropes.txt"))
    events = elementfacts.load_discovery_events({int(r["Z"]): r for r in elements}, CONTENT)
    by_z = {}
    for r in isotopes:
        by_z.setdefault(int(r["Z"]), []).append(r)
    for lst in by_z.values():
        lst.sort(key=lambda r: int(r["mass_number"]))

    data_lines = [elementdata_line(r) for r in elements]
    ion_lines = [ionenergies_line(r) for r in elements]
    write_bytes(os.path.join(out_dir, "system", "elementdata.data"),
                ("\r\n".join(data_lines) + "\r\n").encode("cp1252"))
    write_bytes(os.path.join(out_dir, "system", "ionenergies.data"),
                ("\r\n".join(ion_lines) + "\r\n").encode("cp1252"))
    write_bytes(os.path.join(out_dir, "system", "elementinfo.json"), elementinfo_json(elements))
    write_bytes(os.path.join(out_dir, "system", "nuclides.csv"), nuclides_csv(isotopes))
    for r in elements:
        z = int(r["Z"])
        write_bytes(os.path.join(out_dir, "elements", f"{z}.htm"),
                    element_page(r, by_z.get(z, []), bio_links, allotropes, events.get(z, ())))
        if by_z.get(z):
            write_bytes(os.path.join(out_dir, "isotope", f"{z}.htm"), isotope_page(r, by_z[z]))
    write_bytes(os.path.join(out_dir, "idx_tableview.htm"), tableview_page(elements))
    write_bytes(os.path.join(out_dir, SOURCES_PAGE), sources_page())


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="data folder to write into")
    args = ap.parse_args(argv)
    generate(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
