#!/usr/bin/python3
"""Tests the rules of the facts tables (tools/ptdata/elementfacts.py) and the C++ header made from them.

The tables under content/ load; each damaged copy of them is refused with a message naming the
fault; the header tools/ptdata/gen_facts_header.py writes holds exactly the tables' symbols, categories,
colours and graph groups.

Usage: check_facts.py        (exit status 1 on a failure). Standard library only.
"""

import copy
import csv
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from ptdata import elementfacts
from ptdata.facts import overrides
from ptdata.paths import ROOT, TOOLS

# The facts header generator, run as the build runs it.
HEADER_TOOL = [sys.executable, "-m", "ptdata.gen_facts_header"]
TOOL_ENVIRONMENT = dict(os.environ, PYTHONPATH=TOOLS)


class FactsTables(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.content = self.tmp.name
        for name in ("elements.csv", "categories.csv", "graph_groups.csv", "languages.csv"):
            shutil.copy(os.path.join(ROOT, "content", name), self.content)

    def tearDown(self):
        self.tmp.cleanup()

    def edit(self, name, old, new):
        path = os.path.join(self.content, name)
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        self.assertIn(old, text)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text.replace(old, new, 1))

    def test_shipped_tables_load(self):
        facts = elementfacts.load(os.path.join(ROOT, "content"))
        self.assertEqual(sorted(facts.elements), list(range(1, 119)))
        self.assertEqual([facts.symbol(z) for z in range(112, 119)], ["Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"])
        self.assertEqual(facts.graph_groups[5].name, "Metalloids")
        self.assertEqual(facts.graph_groups[8].name, "Metals")
        self.assertEqual(facts.graph_groups[5].category, 5)
        self.assertIn(5, facts.categories[5].members)    # boron
        self.assertIn(13, facts.categories[8].members)   # aluminium

    def test_standard_states_follow_the_points(self):
        # The column elements.csv carries is the one the melting and boiling points give.
        facts = elementfacts.load(os.path.join(ROOT, "content"))
        for z, row in facts.elements.items():
            with self.subTest(z=z):
                self.assertEqual(row["standard_state"], elementfacts.standard_state(z, row))
        self.assertEqual([z for z, row in facts.elements.items() if row["standard_state"] == "liquid"], [35, 80])

    def test_damaged_tables_are_refused(self):
        cases = [
            ("element in two categories", "categories.csv", "4 12 20 38 56 88", "4 5 12 20 38 56 88",
             "element 5 in categories"),
            ("element in no category", "categories.csv", ",9 17 35 53 85", ",17 35 53 85", "belong to no category"),
            ("category of elements.csv disagrees", "elements.csv", "5,B,Boron,,5,", "5,B,Boron,,8,",
             "element 5 in category 8"),
            ("category name of elements.csv disagrees", "elements.csv", "5,B,Boron,,5,Metalloids,",
             "5,B,Boron,,5,Metals,", "category name 'Metals'"),
            ("colour not #RRGGBB", "categories.csv", "#9C97FF", "#9C97F", "is not #RRGGBB"),
            ("symbol of four letters", "elements.csv", "118,Og,", "118,Uuuo,", "not one to three letters"),
            ("graph group out of order", "graph_groups.csv", "5,5,", "6,5,", "group 6, expected 5"),
            ("graph group of no category", "graph_groups.csv", "5,5,", "5,12,", "no category 12"),
            ("graph group with its own name", "graph_groups.csv", "8,8,", "8,8,Metalloids",
             "takes the category's name"),
        ]
        for label, name, old, new, message in cases:
            with self.subTest(label):
                self.setUp()
                self.edit(name, old, new)
                with self.assertRaisesRegex(elementfacts.FactsError, re.escape(message)):
                    elementfacts.load(self.content)

    def test_header_holds_the_tables(self):
        facts = elementfacts.load(os.path.join(ROOT, "content"))
        out = os.path.join(self.content, "elementfacts.h")
        subprocess.run(HEADER_TOOL + ["--out", out], check=True, env=TOOL_ENVIRONMENT)
        with open(out, encoding="utf-8") as f:
            text = f.read()

        def array(name):
            body = re.search(name + r" = \{\n(.*?)\n\};", text, re.DOTALL).group(1)
            return [item.strip() for item in body.split(",") if item.strip()]

        self.assertEqual(array("Symbols"), ['""'] + [f'"{facts.symbol(z)}"' for z in range(1, 119)])
        self.assertEqual(array("Categories"), ["0"] + [str(facts.category_of[z]) for z in range(1, 119)])
        self.assertEqual(array("CategoryColours"),
                         [f"0x{facts.categories[c].colour[1:]}" for c in range(1, 12)])
        self.assertEqual(array("GraphGroupNames"), [f'"{g.name}"' for g in facts.graph_groups])
        rows = [facts.elements[z] for z in range(1, 119)]
        self.assertEqual([float(v) for v in array("AtomicWeight")], [0.0] + [float(r["atomic_mass"]) for r in rows])
        self.assertEqual(array("AtomicWeightIsMassNumber")[43], "true")
        self.assertEqual(array("AtomicWeightIsMassNumber")[26], "false")
        self.assertEqual(array("Period"), ["0"] + [r["period"] for r in rows])
        self.assertEqual(array("Block"), ["0"] + [f"'{r['block']}'" for r in rows])
        self.assertEqual([float(v) for v in array("ElectronAffinity")],
                         [0.0] + [float(r["electron_affinity_kJ_mol"])
                                  if r["electron_affinity_kJ_mol"] not in ("", "<0") else 0.0 for r in rows])
        self.assertEqual(array("ElectronAffinityIsNegative"),
                         ["false"] + ["true" if r["electron_affinity_kJ_mol"] == "<0" else "false" for r in rows])
        # The groups after the categories chart the periods 1 to 7 and the blocks s, p, d, f.
        self.assertEqual(array("GraphGroupPeriods"), ["0"] * 11 + [str(p) for p in range(1, 8)] + ["0"] * 4)
        self.assertEqual(array("GraphGroupBlocks"), ["0"] * 18 + ["'s'", "'p'", "'d'", "'f'"])

    def test_header_refuses_a_group_of_another_category(self):
        # The graph selects the elements of group n by category n.
        self.edit("graph_groups.csv", "5,5,", "5,8,")
        out = os.path.join(self.content, "elementfacts.h")
        result = subprocess.run(HEADER_TOOL + ["--out", out, "--content", self.content],
                                capture_output=True, text=True, env=TOOL_ENVIRONMENT)
        self.assertEqual(result.returncode, 1)
        self.assertIn("graph group 5 charts category 8", result.stderr)
        self.assertFalse(os.path.exists(out))


class ReviewedValues(unittest.TestCase):
    """elements.csv and isotopes.csv hold every row of the override files, and nothing reviewed
    that those files no longer give: applying the rows again changes no cell."""

    def read(self, name):
        with open(os.path.join(ROOT, "content", name), encoding="utf-8", newline="") as f:
            return list(csv.DictReader(f))

    def assertSameRows(self, shipped, applied, key):
        self.assertEqual([key(r) for r in shipped], [key(r) for r in applied], "rows added or lost")
        for before, after in zip(shipped, applied):
            changed = {c: (before[c], after[c]) for c in before if before[c] != after.get(c, "")}
            self.assertEqual(changed, {}, f"{key(before)} differs from the override files: "
                             "run PYTHONPATH=tools python3 -m ptdata.facts.apply_overrides")

    def test_elements_hold_the_overrides(self):
        shipped = self.read("elements.csv")
        applied = copy.deepcopy(shipped)
        symbols = {int(r["Z"]): r["symbol"] for r in shipped}
        overrides.apply_to_elements(applied, overrides.load_element_overrides(
            os.path.join(ROOT, "content"), symbols, set(shipped[0])))
        self.assertSameRows(shipped, applied, lambda r: r["symbol"])

    def test_isotopes_hold_the_overrides(self):
        shipped = self.read("isotopes.csv")
        applied = overrides.apply_to_isotopes(copy.deepcopy(shipped),
                                              overrides.load_isotope_overrides(os.path.join(ROOT, "content")))
        self.assertSameRows(shipped, applied, lambda r: f"{r['symbol']}-{r['mass_number']}")


if __name__ == "__main__":
    unittest.main()
