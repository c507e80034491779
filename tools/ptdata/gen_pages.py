#!/usr/bin/python3
"""Generates the reference pages of the data folder.

From the sources under content/ (see content/README.md) this writes:
  glossary/*.htm, biography/*.htm, allotrope/*.htm, help/<code>/*.htm,
  the six index pages idx_*.htm, the start page idx_main_mini.htm and the
  title files language/glossarytext.txt and language/biographytext.txt.

Usage: gen_pages.py --out DIR [--content DIR] [--elements CSV]
The output depends only on the sources: running it twice gives the same bytes.
Standard library only.
"""

import argparse
import csv
import os
import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

from ptdata import elementfacts, htmlpage, languages, pagetext
from ptdata.pagetext import SourceError
from ptdata.paths import ROOT

TRANSLATIONS = os.path.join(ROOT, "translations")

# The interface languages by number (content/languages.csv); the first is English, the source language.
LANGUAGES = languages.codes()
TRANSLATED_LANGUAGES = [lang.code for lang in languages.load() if lang.translation]
HELP_PAGES = ["graph", "search", "atomicradius", "electronshell", "temp", "legend",
              "molarmass", "balance", "concentration", "gaslaw", "isotopes"]

ACCENT_GLOSSARY = "#dfe7f5"
ACCENT_BIOGRAPHY = "#efe3cf"
ACCENT_INDEX = "#dfe7f5"
ACCENT_HELP = "#e2efdf"

# Columns that the ranking tables of the glossary may name.
# Columns of elements.csv whose extremes and counts the pages may quote.
FACT_COLUMNS = {"electronegativity_pauling", "electron_affinity_kJ_mol", "atomic_mass",
                "ionisation_kJ_mol", "melting_point_K", "boiling_point_K"}

RANKED_COLUMNS = {
    "melting_point_K": ("Melting point", "K"),
    "boiling_point_K": ("Boiling point", "K"),
    "density": ("Density", "g/cm³"),
    "atomic_radius_pm": ("Atomic radius", "pm"),
    "covalent_radius_pm": ("Covalent radius", "pm"),
    "vdw_radius_pm": ("Van der Waals radius", "pm"),
    "bohr_radius_pm": ("Bohr radius", "pm"),
    "ionisation_kJ_mol": ("First ionisation energy", "kJ/mol"),
    "enthalpy_fusion_kJ_mol": ("Enthalpy of fusion", "kJ/mol"),
    "enthalpy_vaporisation_kJ_mol": ("Enthalpy of vaporisation", "kJ/mol"),
}


# ---------------------------------------------------------------- sources

def load_elements(content, path=None):
    """The rows of the facts table by atomic number, with the category of each from the facts
    tables (elementfacts.py); path names another table of the elements than elements.csv."""
    try:
        facts = elementfacts.load(content)
    except elementfacts.FactsError as error:
        raise SourceError(str(error)) from None
    if path:
        if not os.path.exists(path):
            raise SourceError(f"{path} is missing: the facts table of the elements is needed")
        with open(path, encoding="utf-8", newline="") as f:
            rows = list(csv.DictReader(f))
    else:
        rows = [facts.elements[z] for z in sorted(facts.elements)]
    elements = {}
    for row in rows:
        z = int(row["Z"])
        row["z"] = z
        row["cat"] = facts.category_of[z]
        row["people"] = [p.strip() for p in row.get("discoverers", "").split(";") if p.strip()]
        row["labs"] = [p.strip() for p in row.get("discovery_institutions", "").split(";") if p.strip()]
        elements[z] = row
    if sorted(elements) != list(range(1, 119)):
        raise SourceError("elements.csv must hold the elements 1 to 118")
    return elements


def load_events(content, elements):
    try:
        return elementfacts.load_discovery_events(elements, content)
    except elementfacts.FactsError as error:
        raise SourceError(str(error)) from None


def load_glossary(content):
    folder = os.path.join(content, "glossary")
    entries = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".txt"):
            entries += pagetext.read_entries(os.path.join(folder, name), ("see",))
    return _unique(entries, "glossary")


def load_biographies(content):
    people = []
    with open(os.path.join(content, "biographies.tsv"), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 3:
                raise SourceError(f"biographies.tsv:{number}: needs three tab-separated fields")
            small, full, names = parts
            if not re.fullmatch(r"[a-z][a-z0-9_]*", small):
                raise SourceError(f"biographies.tsv:{number}: small title '{small}' is not lower-case ASCII")
            people.append({"key": small, "name": full,
                           "facts_names": [n.strip() for n in names.split(";") if n.strip()]})
    folder = os.path.join(content, "biography")
    texts = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".txt"):
            texts += pagetext.read_entries(os.path.join(folder, name),
                                           ("born", "died", "country", "sort"))
    texts = {e["key"]: e for e in _unique(texts, "biography")}
    listed = {p["key"] for p in people}
    for key in texts:
        if key not in listed:
            raise SourceError(f"biography text '{key}' has no line in biographies.tsv")
    for person in people:
        if person["key"] not in texts:
            raise SourceError(f"biographies.tsv names '{person['key']}' but it has no text")
        person.update(texts[person["key"]])
    return people


def load_allotropes(content):
    with open(os.path.join(content, "allotropes.txt"), encoding="utf-8") as f:
        listed = [int(line) for line in (text.strip() for text in f) if line and not line.startswith("#")]
    folder = os.path.join(content, "allotrope")
    entries = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".txt"):
            entries += pagetext.read_entries(os.path.join(folder, name))
    entries = {int(e["key"]): e for e in _unique(entries, "allotrope")}
    if sorted(entries) != sorted(listed):
        raise SourceError("allotropes.txt and the allotrope texts name different elements")
    return [entries[z] for z in sorted(entries)]


def load_help(content):
    pages = {}
    for code in LANGUAGES:
        folder = os.path.join(content, "help", code)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if name.endswith(".txt"):
                for entry in pagetext.read_entries(os.path.join(folder, name)):
                    if entry["key"] not in HELP_PAGES:
                        raise SourceError(f"{entry['where']}: unknown help page '{entry['key']}'")
                    pages[(code, entry["key"])] = entry
    for page in HELP_PAGES:
        if ("uk", page) not in pages:
            raise SourceError(f"the English help page '{page}' is missing")
    return pages


def load_interface_texts(folder):
    """The interface's own translations, {code: {(context, source): translation}}, from the Qt
    translation files periodic-table-mini_<code>.ts; English, the source language, has none."""
    texts = {"uk": {}}
    for code in TRANSLATED_LANGUAGES:
        path = os.path.join(folder, f"periodic-table-mini_{code}.ts")
        if not os.path.exists(path):
            raise SourceError(f"{path} is missing: the help pages quote the interface's translations")
        table = {}
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.text and translation.get("type") is None:
                    table[(name, message.findtext("source"))] = translation.text
        texts[code] = table
    return texts


def _unique(entries, kind):
    seen = set()
    for e in entries:
        if e["key"] in seen:
            raise SourceError(f"{e['where']}: {kind} entry '{e['key']}' given twice")
        seen.add(e["key"])
    return entries


# ---------------------------------------------------------------- helpers

def fold(text):
    """Sort key: accents removed, case folded."""
    decomposed = unicodedata.normalize("NFKD", text)
    return "".join(c for c in decomposed if not unicodedata.combining(c)).casefold()


def symbol_text(row):
    """The symbol, as the tile of the table shows it."""
    return row["symbol"]


def year_text(row):
    year = row["discovery_year"]
    return "known since ancient times" if year == "ancient" else year


def person_year_text(site, row, names):
    """The year of the step of the discovery that the person (one of names) took part in, with
    the step named when the discovery had several; else the element's year."""
    for event in site.events.get(row["z"], []):
        if any(n in event["people"] for n in names):
            return f"{event['year']} ({event['event']})"
    return year_text(row)


def year_key(row):
    year = row["discovery_year"]
    return (0, 0) if year == "ancient" else (1, int(year))


def write(out, relpath, data):
    path = os.path.join(out, *relpath.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


class Site:
    """Everything the pages need to know about each other."""

    def __init__(self, content, elements_csv=None, translations=TRANSLATIONS):
        self.interface = load_interface_texts(translations)
        self.elements = load_elements(content, elements_csv)
        self.facts = elementfacts.load(content)
        self.events = load_events(content, self.elements)
        self.glossary = load_glossary(content)
        self.people = load_biographies(content)
        self.allotropes = load_allotropes(content)
        self.help = load_help(content)
        self.start = pagetext.read_entries(os.path.join(content, "start.txt"))[0]
        self.known = {
            "g": {e["key"] for e in self.glossary},
            "b": {p["key"] for p in self.people},
            "a": {str(e["key"]) for e in self.allotropes},
            "h": set(HELP_PAGES),
        }
        self.glossary_titles = {e["key"]: e["title"] for e in self.glossary}
        # discoverer name as in the facts table -> biography
        self.person_of = {}
        for person in self.people:
            for name in person["facts_names"]:
                if name in self.person_of:
                    raise SourceError(f"'{name}' belongs to two biographies")
                self.person_of[name] = person
        facts_people = {n for row in self.elements.values() for n in row["people"]}
        for name in self.person_of:
            if name not in facts_people:
                raise SourceError(f"biographies.tsv names '{name}', who is not among the "
                                  "discoverers of elements.csv")

    def linker(self, base):
        return pagetext.Linker(base, self.known)

    def element_link(self, z, label=None):
        return f"[{label or self.elements[z]['name']}](e:{z})"

    def person_link(self, name):
        person = self.person_of.get(name)
        return f"[{name}](b:{person['key']})" if person else name

    # -- directives of the page texts
    def expand(self, lines, code="uk"):
        out = []
        for line in lines:
            block = re.fullmatch(r"\{\{ranking (\w+)\}\}", line.strip())
            if block:
                out += self.ranking(block.group(1))
                continue
            if line.strip() == "{{lattices}}":
                out += self.lattices()
                continue
            line = re.sub(r"\{\{members (\d+)\}\}",
                          lambda m: self.members(int(m.group(1))), line)
            line = re.sub(r"\{\{symbols (\d+)\}\}",
                          lambda m: self.members(int(m.group(1)), True), line)
            line = re.sub(r"\{\{colour (\d+)\}\}",
                          lambda m: "{" + self.category(int(m.group(1))).colour + "}", line)
            line = re.sub(r"\{\{graphgroup (\d+)\}\}",
                          lambda m: self.interface_text(code, "GraphPane", self.graph_group(int(m.group(1))).name),
                          line)
            line = re.sub(r"\{\{caption (\w+)\|([^{}]+)\}\}",
                          lambda m: self.interface_text(code, m.group(1), m.group(2)), line)
            line = re.sub(r"\{\{(highest|lowest|known|belowzero) (\w+)\}\}",
                          lambda m: self.column_fact(m.group(1), m.group(2)), line)
            line = re.sub(r"\{\{discovery (ancient|first|latest)\}\}",
                          lambda m: self.discovery_fact(m.group(1)), line)
            if "{{" in line:
                raise SourceError(f"unknown directive in: {line}")
            out.append(line)
        return out

    def interface_text(self, code, context, source):
        """A caption of the interface as it shows it in the language: the source text in English,
        else its translation. A caption the interface does not have is an error."""
        if code == "uk":
            if not any(key == (context, source) for table in self.interface.values() for key in table):
                raise SourceError(f"the interface has no caption '{source}' in {context}")
            return source
        if (context, source) not in self.interface[code]:
            raise SourceError(f"the interface has no caption '{source}' in {context} for '{code}'")
        return self.interface[code][(context, source)]

    def category(self, number):
        if number not in self.facts.categories:
            raise SourceError(f"no category {number}")
        return self.facts.categories[number]

    def graph_group(self, number):
        if not 0 <= number < len(self.facts.graph_groups):
            raise SourceError(f"the graph has no group {number}")
        return self.facts.graph_groups[number]

    def column_values(self, column):
        """(value, z, text as the table writes it) of every element with a number in column."""
        if column not in FACT_COLUMNS:
            raise SourceError(f"column '{column}' holds no facts the pages quote")
        values = []
        for z, row in sorted(self.elements.items()):
            text = row[column].split()[0] if row[column].strip() else ""
            if text and not text.startswith("<"):
                values.append((float(text), z, text))
        return values

    def column_fact(self, kind, column):
        """The element with the highest or lowest value of a column (its symbol and value), how
        many elements have a value, or the symbols of those whose value is only known to be below 0."""
        values = self.column_values(column)
        if kind == "known":
            return str(sum(1 for row in self.elements.values() if row[column].strip()))
        if kind == "belowzero":
            zs = [z for z, row in sorted(self.elements.items()) if row[column].strip().startswith("<0")]
            if not zs:
                raise SourceError(f"no value of '{column}' is below 0")
            return ", ".join(self.element_link(z, self.elements[z]["symbol"]) for z in zs)
        if not values:
            raise SourceError(f"column '{column}' holds no values")
        pick = max if kind == "highest" else min
        value, z, text = pick(values, key=lambda v: (v[0], -v[1]))
        return f"{self.element_link(z, self.elements[z]['symbol'])} ({text})"

    def discovery_fact(self, kind):
        """How many elements are known since antiquity, the earliest and the latest year of discovery."""
        years = [row["discovery_year"] for row in self.elements.values()]
        dated = [int(y) for y in years if y != "ancient"]
        if kind == "ancient":
            return str(years.count("ancient"))
        return str(min(dated) if kind == "first" else max(dated))

    def members(self, category, symbols=False):
        zs = [z for z, row in sorted(self.elements.items()) if row["cat"] == category]
        if not zs:
            raise SourceError(f"no elements in category {category}")
        return ", ".join(self.element_link(z, self.elements[z]["symbol"] if symbols else None)
                         for z in zs)

    def lattices(self):
        """A table of the kinds of crystal lattice: the picture of each, its name and the elements
        that have it."""
        members = {key: [] for key in elementfacts.LATTICES[1:]}
        for z, row in sorted(self.elements.items()):
            key = elementfacts.lattice_of(row.get("crystal_structure", ""))
            if key:
                members[key].append(z)
        lines = ["", "| Unit cell | Lattice | Elements |"]
        for key in elementfacts.LATTICES[1:]:
            zs = members[key]
            if not zs:
                continue
            links = ", ".join(self.element_link(z, self.elements[z]["symbol"]) for z in zs)
            lines.append(f"| {{picture:{elementfacts.lattice_picture(key)}}} | "
                         f"**{elementfacts.LATTICE_NAMES[key]}** ({len(zs)}) | {links} |")
        return lines + [""]

    def ranking(self, column):
        """A table of every element with a value in the column, highest first."""
        if column not in RANKED_COLUMNS:
            raise SourceError(f"column '{column}' cannot be ranked")
        label, unit = RANKED_COLUMNS[column]
        values = []
        for z, row in sorted(self.elements.items()):
            text = row[column].split()[0] if row[column].strip() else ""
            if not text:
                continue
            if column == "density" and row["density_unit"] != "g/cm3":
                continue
            values.append((float(text), z, text))
        values.sort(key=lambda v: (-v[0], v[1]))
        kelvin = unit == "K"
        head = f"| Rank | Element | Symbol | {label} ({unit}) |" + (" In °C |" if kelvin else "")
        lines = ["", f"## The elements ranked by {label[0].lower() + label[1:]}", "",
                 f"Every element for which the facts tables of this program give a value, "
                 f"from the highest to the lowest ({len(values)} elements"
                 + ("; gases, whose density is given per litre, are left out" if column == "density" else "")
                 + ").", "", head]
        rank = 0
        previous = None
        for n, (value, z, text) in enumerate(values, 1):
            if value != previous:
                rank, previous = n, value
            note = self.elements[z].get(column.replace("_K", "_note"), "") if kelvin else ""
            shown = f"{text} ({note})" if note else text
            row = f"| {rank} | {self.element_link(z)} | {self.elements[z]['symbol']} | {shown} |"
            if kelvin:
                row += f" {round(value - 273.15)} |"
            lines.append(row)
        return lines + [""]


# ---------------------------------------------------------------- pages

def nav_bar(up, rule=True):
    links = [("idx_main_mini.htm", "Start"), ("idx_byname.htm", "By name"),
             ("idx_byan.htm", "By atomic number"), ("idx_bydate.htm", "By discovery date"),
             ("idx_bydiscoverer.htm", "By discoverer"), ("idx_glossary.htm", "Glossary"),
             ("idx_biog.htm", "Biographies")]
    return (("<hr>\r\n" if rule else "") + '<p class="nav">' + " | ".join(
        f'<a href="{up}{href}">{htmlpage.escape(text)}</a>' for href, text in links) + "</p>")


def glossary_page(site, entry):
    linker = site.linker("glossary")
    body = [pagetext.render(site.expand(entry["text"]), linker)]
    see = [s.strip() for s in entry["fields"].get("see", "").split(",") if s.strip()]
    if see:
        links = []
        for key in see:
            if key not in site.glossary_titles:
                raise SourceError(f"{entry['where']}: 'see' names unknown term '{key}'")
            links.append(f'<a href="{key}.htm">{htmlpage.escape(site.glossary_titles[key])}</a>')
        body.append("<h3>See also</h3>\r\n<p>" + ", ".join(links) + "</p>")
    body.append(nav_bar("../"))
    return htmlpage.page(entry["title"], "\r\n".join(body), ACCENT_GLOSSARY)


def person_elements(site, person):
    names = set(person["facts_names"])
    return [row for z, row in sorted(site.elements.items()) if names & set(row["people"])]


def biography_page(site, person):
    linker = site.linker("biography")
    f = person["fields"]
    lines = [f"- **Born:** {f['born']}"] if f.get("born") else []
    if f.get("died"):
        lines.append(f"- **Died:** {f['died']}")
    lines += [f"- **Country:** {f['country']}", ""]
    lines += person["text"]
    rows = person_elements(site, person)
    lines += ["", "## Elements credited in our tables", "",
              "| Element | Symbol | Year | Credited together with |"]
    for row in rows:
        others = [site.person_link(n) for n in row["people"] if n not in person["facts_names"]]
        lines.append(f"| {site.element_link(row['z'])} | {symbol_text(row)} | "
                     f"{person_year_text(site, row, person['facts_names'])} | "
                     f"{', '.join(others) if others else '-'} |")
    body = pagetext.render(lines, linker) + "\r\n" + nav_bar("../")
    return htmlpage.page(person["title"], body, ACCENT_BIOGRAPHY)


def allotrope_page(site, entry):
    z = int(entry["key"])
    row = site.elements[z]
    linker = site.linker("allotrope")
    lines = [f"Allotropes of {site.element_link(z, row['name'].lower())} ({row['symbol']}, atomic number {z}). "
             f"An [allotrope](g:allotrope) is one of the forms in which an element can exist, "
             f"differing in how its atoms are bound together.", ""] + entry["text"]
    body = pagetext.render(site.expand(lines), linker) + "\r\n" + nav_bar("../")
    return htmlpage.page(entry["title"], body, site.facts.categories[row["cat"]].colour)


def help_page(site, code, entry):
    linker = site.linker(f"help/{code}")
    body = pagetext.render(site.expand(entry["text"], code), linker)
    encoding = languages.code_page(code)
    return htmlpage.page(entry["title"], body, ACCENT_HELP, encoding)


def start_page(site):
    linker = site.linker("")
    body = pagetext.render(site.expand(site.start["text"]), linker) + "\r\n" + nav_bar("")
    return htmlpage.page(site.start["title"], body, ACCENT_INDEX)


def letter_of(text):
    return fold(text)[:1].upper()


def index_by_name(site):
    rows = sorted(site.elements.values(), key=lambda r: fold(r["name"]))
    lines = ["All 118 elements in alphabetical order of their English names. "
             "Click a name to open the element's page.", ""]
    letter = None
    for row in rows:
        if letter_of(row["name"]) != letter:
            letter = letter_of(row["name"])
            lines += ["", f"## {letter}", "", "| Element | Symbol | Atomic number |"]
        lines.append(f"| {site.element_link(row['z'])} | {symbol_text(row)} | {row['z']} |")
    return _index_page(site, "Elements by name", lines)


def category_cell(site, cat):
    category = site.facts.categories[cat]
    return f"[{category.family}](g:{category.glossary})"


def index_by_number(site):
    lines = ["All 118 elements in order of their [atomic number](g:atomic_number), "
             "the number of protons in the nucleus.", "",
             "| Z | Symbol | Element | | Category | Period | Group |"]
    for z, row in sorted(site.elements.items()):
        lines.append(f"| {z} | {symbol_text(row)} | {site.element_link(z)} | "
                     f"{{{site.facts.categories[row['cat']].colour}}} | "
                     f"{category_cell(site, row['cat'])} | {row['period']} | {row['group'] or '-'} |")
    return _index_page(site, "Elements by atomic number", lines)


def credit_text(site, row):
    if row["people"]:
        return ", ".join(site.person_link(n) for n in row["people"])
    if row["labs"]:
        return ", ".join(row["labs"])
    return "not recorded"


def index_by_date(site):
    rows = sorted(site.elements.values(), key=lambda r: (year_key(r), r["z"]))
    lines = ["The elements in the order of their discovery, as the facts tables of this "
             "program record it. Where the discovery of an element took several steps, "
             "the year is that of the first recognition of the element credited in the tables.", ""]
    period = None
    for row in rows:
        if row["discovery_year"] == "ancient":
            heading = "Known since ancient times"
        else:
            year = int(row["discovery_year"])
            if year < 1700:
                heading = "Before 1700"
            elif year < 2000:
                heading = f"{year // 100 + 1}th century"
            else:
                heading = "21st century"
        if heading != period:
            period = heading
            lines += ["", f"## {heading}", "", "| Year | Element | Symbol | Discovered by |"]
        lines.append(f"| {year_text(row) if row['discovery_year'] != 'ancient' else '-'} | "
                     f"{site.element_link(row['z'])} | {symbol_text(row)} | {credit_text(site, row)} |")
    return _index_page(site, "Elements by discovery date", lines)


def sort_name(site, name):
    person = site.person_of.get(name)
    if person and person["fields"].get("sort"):
        return fold(person["fields"]["sort"])
    words = [w for w in name.split() if w not in ("Jr.", "Lord")]
    return fold(words[-1] + " " + name)


def index_by_discoverer(site):
    names = sorted({n for row in site.elements.values() for n in row["people"]},
                   key=lambda n: sort_name(site, n))
    lines = ["Everyone credited with the discovery of an element in the facts tables of "
             "this program, in alphabetical order of surname. A name links to the "
             "person's biography.", ""]
    letter = None
    for name in names:
        first = sort_name(site, name)[:1].upper()
        if first != letter:
            letter = first
            lines += ["", f"## {letter}", "", "| Discoverer | Elements |"]
        found = [row for z, row in sorted(site.elements.items()) if name in row["people"]]
        elements = ", ".join(f"{site.element_link(r['z'])} ({person_year_text(site, r, [name])})"
                             for r in found)
        lines.append(f"| {site.person_link(name)} | {elements} |")
    labs = sorted({lab for row in site.elements.values() for lab in row["labs"]}, key=fold)
    if labs:
        lines += ["", "## Laboratories", "",
                  "Several of the heaviest elements are credited in our tables to the teams "
                  "of research institutes rather than to named people.", "",
                  "| Institute | Elements |"]
        for lab in labs:
            found = [row for z, row in sorted(site.elements.items()) if lab in row["labs"]]
            elements = ", ".join(f"{site.element_link(r['z'])} ({year_text(r)})" for r in found)
            lines.append(f"| {lab} | {elements} |")
    return _index_page(site, "Elements by discoverer", lines)


def index_glossary(site):
    terms = sorted(site.glossary, key=lambda e: fold(e["title"]))
    lines = [f"The {len(terms)} terms of the glossary, explained in plain words.", ""]
    letter = None
    for entry in terms:
        if letter_of(entry["title"]) != letter:
            letter = letter_of(entry["title"])
            lines += ["", f"## {letter}", ""]
        lines.append(f"- [{entry['title']}](g:{entry['key']})")
    return _index_page(site, "Glossary", lines)


def index_biographies(site):
    people = sorted(site.people, key=lambda p: fold(p["fields"].get("sort") or p["name"]))
    lines = [f"Short lives of {len(people)} people credited in our tables with the discovery "
             "of elements.", "", "| Name | Life | Elements |"]
    for person in people:
        f = person["fields"]
        born = f.get("born", "").split(",")[0]
        died = f.get("died", "").split(",")[0]
        life = f"{born} - {died}" if born and died else (f"born {born}" if born else "-")
        elements = ", ".join(site.element_link(r["z"]) for r in person_elements(site, person))
        lines.append(f"| [{person['title']}](b:{person['key']}) | {life} | {elements} |")
    return _index_page(site, "Biographies", lines)


def _index_page(site, title, lines):
    body = nav_bar("", rule=False) + "\r\n" + pagetext.render(lines, site.linker(""))
    return htmlpage.page(title, body, ACCENT_INDEX)


def title_file(entries):
    text = "".join(f"{key}/{title}:" for key, title in entries)
    for key, title in entries:
        if ":" in title or "/" in key:
            raise SourceError(f"title entry '{key}' may not contain ':' and its key no '/'")
    return text.encode("cp1252")


# ---------------------------------------------------------------- main

def generate(content, out, elements_csv=None, translations=TRANSLATIONS):
    site = Site(content, elements_csv, translations)
    written = []

    def emit(relpath, data):
        write(out, relpath, data)
        written.append(relpath)

    for entry in site.glossary:
        emit(f"glossary/{entry['key']}.htm", glossary_page(site, entry))
    for person in site.people:
        emit(f"biography/{person['key']}.htm", biography_page(site, person))
    for entry in site.allotropes:
        emit(f"allotrope/{entry['key']}.htm", allotrope_page(site, entry))
    for (code, key), entry in sorted(site.help.items()):
        emit(f"help/{code}/{key}.htm", help_page(site, code, entry))
    emit("idx_main_mini.htm", start_page(site))
    emit("idx_byname.htm", index_by_name(site))
    emit("idx_byan.htm", index_by_number(site))
    emit("idx_bydate.htm", index_by_date(site))
    emit("idx_bydiscoverer.htm", index_by_discoverer(site))
    emit("idx_glossary.htm", index_glossary(site))
    emit("idx_biog.htm", index_biographies(site))
    emit("language/glossarytext.txt",
         title_file(sorted((e["key"], e["title"]) for e in site.glossary)))
    emit("language/biographytext.txt",
         title_file(sorted((p["key"], p["title"]) for p in site.people)))
    remove_stale(out, written)
    return written


def remove_stale(out, written):
    """Deletes pages left in the folders this generator owns by earlier runs."""
    keep = set(written)
    owned = ["glossary", "biography", "allotrope"] + [f"help/{code}" for code in LANGUAGES]
    for folder in owned:
        path = os.path.join(out, *folder.split("/"))
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if name.endswith(".htm") and f"{folder}/{name}" not in keep:
                os.remove(os.path.join(path, name))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="data folder to write into")
    parser.add_argument("--content", default=os.path.join(ROOT, "content"))
    parser.add_argument("--elements", help="facts table of the elements "
                        "(default: elements.csv in the content folder)")
    parser.add_argument("--translations", default=TRANSLATIONS,
                        help="folder of the interface's translation files (.ts)")
    args = parser.parse_args()
    try:
        written = generate(args.content, args.out, args.elements, args.translations)
    except (SourceError, OSError, KeyError, ValueError, ElementTree.ParseError) as error:
        print(f"gen_pages: {error}", file=sys.stderr)
        return 1
    print(f"gen_pages: wrote {len(written)} files to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
