#!/usr/bin/python3
"""The fixed facts of the elements that the program and the pages share.

One place for each fact, all under content/:
  elements.csv      symbol, English name and category of each element (columns
                    read by name: Z, symbol, name, category, category_name);
  categories.csv    the eleven tile categories: name (as the graph's group list
                    gives it), tile colour, chemical class, family heading,
                    glossary entry and members;
  graph_groups.csv  the graph's group list: group number, the category it charts
                    (its name is the category's name) or, for a group that charts
                    no single category, its own name and, optionally, the period
                    (1 to 7) or block (s, p, d, f) it charts.

load() reads them and checks that they agree with each other: every element in
exactly one category, the category columns of elements.csv equal to
categories.csv, symbols of at most three ASCII letters. Standard library only.
"""

import csv
import os
import re

from ptdata.paths import CONTENT, ROOT  # noqa: F401 (ROOT for the tools that import it from here)
ELEMENT_COUNT = 118
CATEGORY_COUNT = 11


class FactsError(Exception):
    pass


class Category:
    def __init__(self, row, where):
        try:
            self.number = int(row["category"])
        except ValueError:
            raise FactsError(f"{where}: category '{row['category']}' is not a number") from None
        self.name = row["name"]
        self.colour = row["colour"]
        self.chemical_class = row["chemical_class"]
        self.family = row["family"]
        self.glossary = row["glossary"]
        self.members = parse_members(row["members"], where)
        if not re.fullmatch(r"#[0-9A-F]{6}", self.colour):
            raise FactsError(f"{where}: colour '{self.colour}' is not #RRGGBB")
        if not self.name or not self.chemical_class or not self.family:
            raise FactsError(f"{where}: category {self.number} needs a name, a chemical class and a family")
        if not re.fullmatch(r"[a-z][a-z0-9_]*", self.glossary):
            raise FactsError(f"{where}: glossary key '{self.glossary}' is not a small title")

    @property
    def rgb(self):
        return int(self.colour[1:], 16)


class GraphGroup:
    def __init__(self, number, name, category, period=None, block=None):
        self.number = number
        self.name = name
        # None for all three: every element up to the graph's last one
        self.category = category
        self.period = period
        self.block = block


class Facts:
    def __init__(self, elements, categories, graph_groups):
        self.elements = elements            # Z -> row of elements.csv (every column, as text)
        self.categories = categories        # number -> Category
        self.graph_groups = graph_groups    # list of GraphGroup, by number
        self.category_of = {z: c.number for c in categories.values() for z in c.members}

    def symbol(self, z):
        return self.elements[z]["symbol"]

    def name(self, z):
        return self.elements[z]["name"]

    def category(self, z):
        return self.categories[self.category_of[z]]

    def graph_group_of_category(self, number):
        for group in self.graph_groups:
            if group.category == number:
                return group
        return None


def parse_members(text, where):
    members = []
    for item in text.split():
        m = re.fullmatch(r"(\d+)(?:-(\d+))?", item)
        if not m:
            raise FactsError(f"{where}: member '{item}' is neither a number nor a range")
        first, last = int(m.group(1)), int(m.group(2) or m.group(1))
        if not 1 <= first <= last <= ELEMENT_COUNT:
            raise FactsError(f"{where}: members '{item}' outside 1 to {ELEMENT_COUNT}")
        members.extend(range(first, last + 1))
    return members


def read_csv(path):
    if not os.path.exists(path):
        raise FactsError(f"{path} is missing")
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def need_columns(rows, columns, path):
    if not rows:
        raise FactsError(f"{path}: empty")
    missing = [c for c in columns if c not in rows[0]]
    if missing:
        raise FactsError(f"{path}: no column {', '.join(missing)}")


def load_categories(content=CONTENT):
    path = os.path.join(content, "categories.csv")
    rows = read_csv(path)
    need_columns(rows, ("category", "name", "colour", "chemical_class", "family", "glossary", "members"), path)
    categories = {}
    for number, row in enumerate(rows, 2):
        category = Category(row, f"{path}:{number}")
        if category.number in categories:
            raise FactsError(f"{path}:{number}: category {category.number} given twice")
        categories[category.number] = category
    if sorted(categories) != list(range(1, CATEGORY_COUNT + 1)):
        raise FactsError(f"{path}: needs the categories 1 to {CATEGORY_COUNT}")
    owner = {}
    for category in categories.values():
        for z in category.members:
            if z in owner:
                raise FactsError(f"{path}: element {z} in categories {owner[z]} and {category.number}")
            owner[z] = category.number
    missing = sorted(set(range(1, ELEMENT_COUNT + 1)) - set(owner))
    if missing:
        raise FactsError(f"{path}: elements {missing} belong to no category")
    return categories


def load_graph_groups(categories, content=CONTENT):
    path = os.path.join(content, "graph_groups.csv")
    rows = read_csv(path)
    need_columns(rows, ("group", "category", "name"), path)
    groups = []
    for number, row in enumerate(rows, 2):
        where = f"{path}:{number}"
        if row["group"] != str(len(groups)):
            raise FactsError(f"{where}: group {row['group']}, expected {len(groups)}")
        if row["category"]:
            category = int(row["category"])
            if category not in categories:
                raise FactsError(f"{where}: no category {category}")
            if row["name"]:
                raise FactsError(f"{where}: a group of one category takes the category's name")
            if row.get("period") or row.get("block"):
                raise FactsError(f"{where}: a group of one category charts no period or block")
            groups.append(GraphGroup(len(groups), categories[category].name, category))
        else:
            if not row["name"]:
                raise FactsError(f"{where}: a group of no single category needs a name")
            period = row.get("period") or None
            block = row.get("block") or None
            if period is not None:
                if period not in ("1", "2", "3", "4", "5", "6", "7"):
                    raise FactsError(f"{where}: period '{period}' is not 1 to 7")
                period = int(period)
            if block is not None and block not in ("s", "p", "d", "f"):
                raise FactsError(f"{where}: block '{block}' is not s, p, d or f")
            if period is not None and block is not None:
                raise FactsError(f"{where}: a group charts a period or a block, not both")
            groups.append(GraphGroup(len(groups), row["name"], None, period, block))
    return groups


def load_elements(categories, content=CONTENT):
    path = os.path.join(content, "elements.csv")
    rows = read_csv(path)
    need_columns(rows, ("Z", "symbol", "name", "category", "category_name"), path)
    elements = {}
    owner = {z: c.number for c in categories.values() for z in c.members}
    for row in rows:
        z = int(row["Z"])
        if z in elements:
            raise FactsError(f"{path}: element {z} given twice")
        elements[z] = row
        if not re.fullmatch(r"[A-Z][a-z]{0,2}", row["symbol"]):
            raise FactsError(f"{path}: element {z}: symbol '{row['symbol']}' is not one to three letters")
        if not row["name"]:
            raise FactsError(f"{path}: element {z} has no name")
        if row.get("standard_state", "solid") not in STANDARD_STATES:
            raise FactsError(f"{path}: element {z}: standard state '{row['standard_state']}' is not "
                             f"{', '.join(STANDARD_STATES)}")
        if z in owner:
            if row["category"] != str(owner[z]):
                raise FactsError(f"{path}: element {z} in category {row['category']}, "
                                 f"categories.csv says {owner[z]}")
            if row["category_name"] != categories[owner[z]].name:
                raise FactsError(f"{path}: element {z}: category name '{row['category_name']}', "
                                 f"categories.csv says '{categories[owner[z]].name}'")
    if sorted(elements) != list(range(1, ELEMENT_COUNT + 1)):
        raise FactsError(f"{path} must hold the elements 1 to {ELEMENT_COUNT}")
    return elements


# The states of the standard_state column: the state at 298.15 K and standard pressure, or
# synthetic for the elements the table counts as made rather than found (no state shown).
STANDARD_STATES = ("gas", "liquid", "solid", "synthetic")
STANDARD_TEMPERATURE_K = 298.15


def is_synthetic(z):
    """Technetium, promethium and every element after uranium: made before they were found in
    nature, if they ever were."""
    return z in (43, 61) or z > 92


def standard_state(z, row):
    """The standard_state of element z, by its melting and boiling points in row (a row of
    elements.csv; a published estimate where nothing was measured): a gas boils below 298.15 K, a
    liquid melts below it or does not freeze at standard pressure, any other element is solid."""
    if is_synthetic(z):
        return "synthetic"

    def point(key):
        text = row.get(key + "_K") or row.get(key + "_estimate_K") or ""
        return float(text) if text else None
    melting, boiling = point("melting_point"), point("boiling_point")
    if boiling is not None and boiling < STANDARD_TEMPERATURE_K:
        return "gas"
    if (melting is not None and melting < STANDARD_TEMPERATURE_K) or \
            row.get("freezes_at_standard_pressure") == "no":
        return "liquid"
    if melting is None:
        raise FactsError(f"element {z}: no melting point to judge its state at standard conditions by")
    return "solid"


# The kinds of crystal lattice, in the order of the program's Lattice enumeration: the key names
# the lattice's picture (glossary/lattices/<key>.png) and its place on the glossary page; "" is
# the unknown lattice. The words of elements.csv's crystal_structure column that name each kind
# (the longer first: diamond cubic is not face-centred cubic).
LATTICES = ("", "bcc", "fcc", "hexagonal", "rhombohedral", "orthorhombic", "tetragonal", "monoclinic",
            "diamond", "simplecubic", "cubic")
LATTICE_WORDS = (("diamond cubic", "diamond"), ("body-centred cubic", "bcc"), ("face-centred cubic", "fcc"),
                 ("simple cubic", "simplecubic"), ("hexagonal", "hexagonal"), ("rhombohedral", "rhombohedral"),
                 ("orthorhombic", "orthorhombic"), ("tetragonal", "tetragonal"), ("monoclinic", "monoclinic"),
                 ("complex cubic", "cubic"))


# The names of LATTICES[1:] on the pages.
LATTICE_NAMES = {"bcc": "Body-centred cubic", "fcc": "Face-centred cubic", "hexagonal": "Hexagonal",
                 "rhombohedral": "Rhombohedral", "orthorhombic": "Orthorhombic", "tetragonal": "Tetragonal",
                 "monoclinic": "Monoclinic", "diamond": "Diamond cubic", "simplecubic": "Simple cubic",
                 "cubic": "Other cubic"}


def lattice_picture(key):
    """The lattice picture's path within the data folder's glossary/ ("lattices/bcc.png")."""
    return f"lattices/{key}.png"


def lattice_of(structure):
    """The LATTICES key of a crystal_structure text; "" where it names none. Mercury's text says
    it is liquid first and names the lattice it freezes to after "; "."""
    text = structure.strip().lower()
    if "; " in text:
        text = text.split("; ", 1)[1]
    if text == "cubic":
        return "cubic"
    for words, key in LATTICE_WORDS:
        if text.startswith(words):
            return key
    return ""


def people(row):
    """The discoverers of a row of elements.csv, in order."""
    return [p.strip() for p in row.get("discoverers", "").split(";") if p.strip()]


def load_discovery_events(rows, content=CONTENT):
    """{Z: [events]} of discovery_events.csv, each step ordered by year: the steps of a discovery
    that took more than one, each with its year, what happened and the people of that step.
    rows are the rows of elements.csv by Z. The first step's year must be the year elements.csv
    gives (the year an element was first recognised) and every person named must be among the
    element's discoverers."""
    path = os.path.join(content, "discovery_events.csv")
    events = {}
    for number, row in enumerate(read_csv(path), 2):
        z = int(row["Z"])
        if z not in rows:
            raise FactsError(f"{path}:{number}: no element {z}")
        named = [p.strip() for p in row["people"].split(";") if p.strip()]
        strangers = [p for p in named if p not in people(rows[z])]
        if strangers:
            raise FactsError(f"{path}:{number}: {', '.join(strangers)} not among "
                             f"the discoverers of element {z} in elements.csv")
        events.setdefault(z, []).append({"year": row["year"], "event": row["event"], "people": named})
    for z, steps in events.items():
        steps.sort(key=lambda e: int(e["year"]))
        if steps[0]["year"] != rows[z]["discovery_year"]:
            raise FactsError(f"{path}: the first step of element {z} is in "
                             f"{steps[0]['year']}, elements.csv gives {rows[z]['discovery_year']}")
    return events


NAME_GENDERS = ("m", "f", "n")


def load_name_genders(facts, content=CONTENT):
    """{language code: [gender of each element's name, index = Z, 0 unused]} of
    element_name_genders.csv: the grammatical gender (m, f, n) of the names of element_names.tsv
    in the languages whose texts agree with the name ("Síra — objevena", "Plata — descubierta")."""
    path = os.path.join(content, "element_name_genders.csv")
    rows = read_csv(path)
    need_columns(rows, ("Z", "symbol"), path)
    languages = [c for c in rows[0] if c not in ("Z", "symbol")]
    genders = {code: [""] * (ELEMENT_COUNT + 1) for code in languages}
    for number, row in enumerate(rows, 2):
        where = f"{path}:{number}"
        if not row["Z"].isdigit() or int(row["Z"]) not in facts.elements:
            raise FactsError(f"{where}: Z '{row['Z']}' is not 1 to {ELEMENT_COUNT}")
        z = int(row["Z"])
        if row["symbol"] != facts.symbol(z):
            raise FactsError(f"{where}: element {z} is {facts.symbol(z)}, not {row['symbol']}")
        for code in languages:
            if row[code] not in NAME_GENDERS:
                raise FactsError(f"{where}: gender '{row[code]}' ({code}) is not m, f or n")
            genders[code][z] = row[code]
    for code, column in genders.items():
        missing = [z for z in range(1, ELEMENT_COUNT + 1) if not column[z]]
        if missing:
            raise FactsError(f"{path}: no gender ({code}) for the elements {missing}")
    return genders


def load(content=CONTENT):
    categories = load_categories(content)
    groups = load_graph_groups(categories, content)
    elements = load_elements(categories, content)
    return Facts(elements, categories, groups)
