#!/usr/bin/python3
"""Checks that what the hand-written page texts say about the facts agrees with the facts tables.

The page texts under content/ quote extremes ("the densest element", "the highest melting point
of all metals") and oxidation states ("its common oxidation states are two-plus and three-plus").
The facts box and the rankings are made from content/elements.csv; when a value there changes,
the prose must still be true. This check holds:

- EXTREMES: each claim of a page text, found by its words, against the ranking of the column it
  names, over the elements it names (all, the solids, the metals, a family);
- the oxidation states every element description names: a state the text calls common, usual or
  most stable is a common state of the box, a state it names at all is in the box, and a range
  "from three-plus to seven-plus" is in the box from end to end.

Usage: check_claims.py [--content DIR]   (exit status 1 on a failure). Standard library only.
"""

import argparse
import os
import re
import sys
import unittest

from ptdata import elementfacts
from ptdata.paths import ROOT

CONTENT = os.path.join(ROOT, "content")
ROOM_K = 298.15
NON_METAL_CATEGORIES = {3, 4, 5, 6}    # halogens, non-metals, metalloids, noble gases
PLATINUM_METALS = {44, 45, 46, 76, 77, 78}
LANTHANIDES = set(range(57, 72))


def number(text):
    """The first number of a cell ("2372.3 5250.5" -> 2372.3), None for an empty or "<0" cell."""
    first = text.split()[0] if text.strip() else ""
    try:
        return float(first)
    except ValueError:
        return None


def density_g_cm3(row):
    value = number(row["density"])
    if value is None:
        return None
    return value / 1000 if row["density_unit"] == "g/L" else value


def is_solid_at_room_temperature(row):
    melting = number(row["melting_point_K"])
    return melting is not None and melting > ROOM_K and row["freezes_at_standard_pressure"] != "no"


def is_gas_at_room_temperature(row):
    boiling = number(row["boiling_point_K"])
    return boiling is not None and boiling < ROOM_K


COLUMNS = {
    "density": density_g_cm3,
    "melting": lambda row: number(row["melting_point_K"]),
    "boiling": lambda row: number(row["boiling_point_K"]),
    "electronegativity": lambda row: number(row["electronegativity_pauling"]),
    "radius": lambda row: number(row["atomic_radius_pm"]),
    "ionisation": lambda row: number(row["ionisation_kJ_mol"]),
}

SELECTIONS = {
    "all": lambda z, row, facts: True,
    "solids": lambda z, row, facts: is_solid_at_room_temperature(row),
    "gases": lambda z, row, facts: is_gas_at_room_temperature(row),
    "metals": lambda z, row, facts: facts.category_of[z] not in NON_METAL_CATEGORIES,
    "platinum metals": lambda z, row, facts: z in PLATINUM_METALS,
    "lanthanides": lambda z, row, facts: z in LANTHANIDES,
}

# (page text, words of the claim, column, elements compared, "highest" or "lowest",
#  the symbols that must come first in that order; a set where the text names no order)
EXTREMES = [
    ("descriptions/76.txt", "densest naturally occurring element, only very slightly denser than iridium",
     "density", "all", "highest", ["Os", "Ir"]),
    ("descriptions/77.txt", "second densest element after osmium", "density", "all", "highest", ["Os", "Ir"]),
    ("glossary/matter.txt", "The densest elements, [osmium](e:76) and [iridium](e:77)",
     "density", "all", "highest", {"Os", "Ir"}),
    ("descriptions/75.txt", "it is one of the densest", "density", "all", "highest", {"Os", "Ir", "Pt", "Re"}),
    ("glossary/matter.txt", "The lightest elements are the gases [hydrogen](e:1) and [helium](e:2)",
     "density", "all", "lowest", {"H", "He"}),
    ("glossary/matter.txt", "among the solids [lithium](e:3) is so light", "density", "solids", "lowest", ["Li"]),
    ("descriptions/3.txt", "the least dense of all solid elements", "density", "solids", "lowest", ["Li"]),
    ("descriptions/86.txt", "one of the densest gases at room temperature", "density", "gases", "highest", ["Rn"]),
    ("descriptions/74.txt", "the highest melting point of all metals", "melting", "metals", "highest", ["W"]),
    ("descriptions/75.txt", "exceeded only by tungsten and carbon", "melting", "all", "highest", {"C", "W", "Re"}),
    ("descriptions/42.txt", "only a handful, among them tungsten and tantalum, melt at", "melting", "all",
     "highest", {"C", "W", "Re", "Os", "Ta", "Mo"}),
    ("descriptions/2.txt", "the lowest boiling point of any element", "boiling", "all", "lowest", ["He"]),
    ("descriptions/46.txt", "the lowest melting point and the lowest density of the platinum metals",
     "melting", "platinum metals", "lowest", ["Pd"]),
    ("descriptions/46.txt", "the lowest melting point and the lowest density of the platinum metals",
     "density", "platinum metals", "lowest", ["Pd"]),
    ("descriptions/71.txt", "densest of the lanthanides", "density", "lanthanides", "highest", ["Lu"]),
    ("descriptions/71.txt", "has the highest melting point among them", "melting", "lanthanides", "highest", ["Lu"]),
    ("descriptions/9.txt", "the most electronegative and the most reactive of all elements",
     "electronegativity", "all", "highest", ["F"]),
    ("glossary/electrons.txt", "for [fluorine](e:9), the most electronegative element",
     "electronegativity", "all", "highest", ["F"]),
    ("descriptions/8.txt", "the second most electronegative element after fluorine",
     "electronegativity", "all", "highest", ["F", "O"]),
    ("glossary/electrons.txt", "from about 0.7 for [caesium](e:55) and [francium](e:87)",
     "electronegativity", "all", "lowest", {"Cs", "Fr"}),
    ("glossary/electrons.txt", "The largest atoms are therefore the [alkali metals](g:alkali_metal) at the "
     "bottom left, such as [caesium](e:55)", "radius", "all", "highest", ["Cs"]),
    ("glossary/table.txt", "of their periods and their [ionisation energies](g:ionisation_energy) the lowest",
     "ionisation", "all", "lowest", {"Cs", "Fr"}),
]


def ranking(facts, column, selection, kind):
    """The symbols of the selected elements with a value in column, first the highest (or lowest)."""
    value = COLUMNS[column]
    chosen = SELECTIONS[selection]
    pairs = [(value(row), z) for z, row in facts.elements.items()
             if chosen(z, row, facts) and value(row) is not None]
    pairs.sort(key=lambda p: (-p[0] if kind == "highest" else p[0], p[1]))
    return [facts.symbol(z) for _, z in pairs]


# ---------------------------------------------------------------- oxidation states

NUMBER_WORDS = {"zero": 0, "one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7,
                "eight": 8}
STATE = r"(?:(?:zero|one|two|three|four|five|six|seven|eight)-plus|minus (?:one|two|three|four)|zero)"
COMMON_LEAD = re.compile(r"(?:common|usual|most stable|most common)(?: oxidation)? states? (?:is|are|being)"
                         r"|most stable being|most stable is|\bis usually|normally forms the")
RANGE = re.compile(rf"from ({STATE}) to ({STATE})")
# Sentences about elements not yet studied: what calculations predict is no fact of the box.
PREDICTED = re.compile(r"\b(?:would|might|may|expected|predict)", re.IGNORECASE)


def state_value(words):
    if words == "zero":
        return 0
    if words.startswith("minus "):
        return -NUMBER_WORDS[words.split()[1]]
    return NUMBER_WORDS[words.split("-")[0]]


def states_in(text):
    return [state_value(m.group(0)) for m in re.finditer(STATE, text)]


def prose_states(text):
    """(common, named, ranges) of the oxidation states an element description names: the states it
    calls common, usual or most stable; every state it names in a sentence on oxidation states;
    the (low, high) ends of each range it names."""
    common, named, ranges = set(), set(), []
    for sentence in re.split(r"(?<=[.!?])\s+", text):
        if "oxidation state" not in sentence and "-plus" not in sentence:
            continue
        if PREDICTED.search(sentence):
            continue
        named.update(states_in(sentence))
        for lead in COMMON_LEAD.finditer(sentence):
            clause = re.split(r"[;:]|,? (?:while|whereas|but|although|though|and the|and its|as in|found|in this)\b",
                              sentence[lead.end():])[0]
            common.update(states_in(clause))
        for m in RANGE.finditer(sentence):
            ranges.append((state_value(m.group(1)), state_value(m.group(2))))
    return common, named, ranges


def box_states(row):
    """The common and all oxidation states of the facts box (0, left out of the lists, counts as listed)."""
    common = {int(s) for s in row["oxidation_states_common"].split()}
    other = {int(s) for s in row["oxidation_states_other"].split()}
    return common | {0}, common | other | {0}


class Claims(unittest.TestCase):
    content = CONTENT

    def setUp(self):
        self.facts = elementfacts.load(self.content)

    def read(self, name):
        with open(os.path.join(self.content, name), encoding="utf-8") as f:
            return re.sub(r"\s+", " ", f.read())

    def test_extremes_agree_with_the_tables(self):
        for page, words, column, selection, kind, first in EXTREMES:
            with self.subTest(page=page, claim=words, column=column):
                self.assertTrue(words in self.read(page), f"'{words}' is no longer in {page}: update EXTREMES")
                top = ranking(self.facts, column, selection, kind)[:len(first)]
                if isinstance(first, set):
                    self.assertEqual(set(top), first)
                else:
                    self.assertEqual(top, first)

    def test_oxidation_states_of_the_text_are_in_the_box(self):
        checked = 0
        for z, row in sorted(self.facts.elements.items()):
            path = os.path.join("descriptions", f"{z}.txt")
            if not os.path.exists(os.path.join(self.content, path)):
                continue
            common, named, ranges = prose_states(self.read(path))
            box_common, box_all = box_states(row)
            checked += bool(named)
            with self.subTest(element=row["symbol"]):
                self.assertEqual(sorted(common - box_common), [], "common in the text, not common in the box")
                self.assertEqual(sorted(named - box_all), [], "named in the text, missing from the box")
                for low, high in ranges:
                    self.assertEqual(sorted(set(range(low, high + 1)) - box_all), [],
                                     f"the text's range {low}..{high} is not in the box")
        self.assertGreater(checked, 20, "the descriptions name no oxidation states: the reader is broken")

    def test_reader_of_oxidation_states(self):
        cases = [
            ("Its common oxidation states are two-plus and three-plus; copper(II) is blue.", {2, 3}, {2, 3}),
            ("Its common oxidation states are two-plus and, in its complexes, zero; four-plus is rare.",
             {0, 2}, {0, 2, 4}),
            ("Rhenium shows many oxidation states, the most stable being seven-plus, as in perrhenate.",
             {7}, {7}),
            ("Fluorine almost always has an oxidation state of minus one.", set(), {-1}),
            ("It can exist in oxidation states from three-plus to seven-plus.", set(), {3, 7}),
            ("In its compounds it is usually three-plus, although two-plus is known.", {3}, {2, 3}),
            ("It might favour the one-plus oxidation state.", set(), set()),
        ]
        for text, common, named in cases:
            with self.subTest(text):
                found_common, found_named, _ = prose_states(text)
                self.assertEqual(found_common, common)
                self.assertEqual(found_named, named)
        self.assertEqual(prose_states(cases[4][0])[2], [(3, 7)])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", default=CONTENT)
    args, rest = parser.parse_known_args()
    Claims.content = args.content
    unittest.main(argv=[sys.argv[0]] + rest)
