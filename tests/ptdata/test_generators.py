"""The rules of the generators: the standard state of an element, the corrections of the
packages' texts, the C++ texts of the facts header and of the translatable names, and the
files they write."""

import os
import tempfile
import unittest

from ptdata import corrections, elementfacts, gen_facts_header, gen_translatable_names, languages
from ptdata.outputfile import write_if_changed


def row(melting="", boiling="", melting_estimate="", boiling_estimate="", freezes=""):
    return {"melting_point_K": melting, "boiling_point_K": boiling, "melting_point_estimate_K": melting_estimate,
            "boiling_point_estimate_K": boiling_estimate, "freezes_at_standard_pressure": freezes}


class StandardState(unittest.TestCase):
    def test_states(self):
        cases = [
            ("boils below 298.15 K", 8, row("54.36", "90.2"), "gas"),
            ("boils at 298.15 K", 30, row("200", "298.15"), "liquid"),
            ("melts below it", 80, row("234.32", "629.88"), "liquid"),
            ("melts at it", 30, row("298.15", "1180"), "solid"),
            ("melts just above it (caesium)", 55, row("301.7", "944"), "solid"),
            ("never freezes, boils above it", 30, row("0.95", "400", freezes="no"), "liquid"),
            ("never freezes, boils below it (helium)", 2, row("0.95", "4.22", freezes="no"), "gas"),
            ("only estimates", 85, row(melting_estimate="575", boiling_estimate="610"), "solid"),
            ("measured before estimate", 87, row("281", "950", melting_estimate="300"), "liquid"),
            ("technetium", 43, row("2430", "4538"), "synthetic"),
            ("promethium", 61, row("1315", "3273"), "synthetic"),
            ("uranium", 92, row("1405.3", "4404"), "solid"),
            ("neptunium", 93, row("917", "4273"), "synthetic"),
            ("oganesson, nothing known", 118, row(), "synthetic"),
        ]
        for label, z, values, state in cases:
            with self.subTest(label):
                self.assertEqual(elementfacts.standard_state(z, values), state)

    def test_no_melting_point_is_no_guess(self):
        with self.assertRaisesRegex(elementfacts.FactsError, "no melting point"):
            elementfacts.standard_state(30, row(boiling="1180"))


class Corrections(unittest.TestCase):
    def load(self, *lines):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "corrections.csv"), "w", encoding="utf-8") as f:
                f.write("\n".join(["column,Z,package_text,text,reason", *lines]) + "\n")
            return corrections.load(folder)

    def test_lookups(self):
        table = self.load("name,13,,Aluminium,IUPAC spelling", "discoverers,,Ida Tacke,Ida Noddack,her married name")
        self.assertEqual(table.by_element("name"), {13: "Aluminium"})
        self.assertEqual(table.wordings("discoverers"), {"Ida Tacke": "Ida Noddack"})
        self.assertEqual(table.by_element("discovery_note"), {})

    def test_faults_are_refused(self):
        cases = [
            ("unknown column", "symbol,13,,Al,why", "no correction of the column 'symbol'"),
            ("element column with a wording", "name,13,Aluminum,Aluminium,why", "names an element"),
            ("element out of range", "name,119,,Ununennium,why", "names an element"),
            ("wording column with an element", "discoverers,5,Ida Tacke,Ida Noddack,why", "not an element"),
            ("no reason", "name,13,,Aluminium,", "needs a text and a reason"),
            ("twice", "name,13,,Aluminium,why\nname,13,,Aluminum,why", "corrected twice"),
        ]
        for label, lines, message in cases:
            with self.subTest(label):
                with self.assertRaisesRegex(corrections.CorrectionError, message):
                    self.load(*lines.split("\n"))

    def test_shipped_corrections_load(self):
        table = corrections.load()
        self.assertEqual(table.by_element("name")[55], "Caesium")
        self.assertIn("Univ. of California", table.wordings("discovery_institutions"))


class HeaderTexts(unittest.TestCase):
    def test_plain_strings_only(self):
        self.assertEqual(gen_facts_header.quoted("Fe"), '"Fe"')
        for text in ('say "no"', "back\\slash", "Françe"):
            with self.subTest(text=text):
                with self.assertRaises(elementfacts.FactsError):
                    gen_facts_header.quoted(text)
        self.assertEqual(gen_facts_header.utf8_quoted("Marie Skłodowska"), '"Marie Skłodowska"')
        with self.assertRaises(elementfacts.FactsError):
            gen_facts_header.utf8_quoted("tab\there")

    def test_wrapped_lines_keep_their_width(self):
        text = gen_facts_header.wrapped([str(n) for n in range(200)], width=40)
        self.assertTrue(all(len(line) <= 40 for line in text.splitlines()))
        self.assertEqual(text.replace("\n", " ").split(), [f"{n}," for n in range(200)])

    def test_languages_in_menu_order(self):
        text = gen_facts_header.language_text(elementfacts.CONTENT)
        table = languages.load()
        menu = text[text.index("LanguageMenu"):]
        places = [menu.index(f'{{"{lang.menu_item}", {lang.number}}}') for lang in languages.in_menu_order(table)]
        self.assertEqual(places, sorted(places))
        self.assertIn(f"LanguageCount = {len(table)};", text)

    def test_translatable_names_keep_their_contexts(self):
        facts = elementfacts.load()
        text = gen_translatable_names.source_text(facts)
        self.assertIn('QT_TRANSLATE_NOOP("GraphPane", "All (up to 103)"),', text)
        self.assertIn('QT_TRANSLATE_NOOP("TileGrid", "transactinide"),', text)
        self.assertEqual(text.count('"GraphPane"'), len(facts.graph_groups))
        self.assertEqual(text.count('"TileGrid"'), len(facts.categories))
        with self.assertRaises(elementfacts.FactsError):
            gen_translatable_names.marked("GraphPane", 'the "best"')


class OutputFile(unittest.TestCase):
    def test_unchanged_text_is_not_written_again(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "made", "file.h")
            write_if_changed(path, "one\n")
            os.utime(path, (1, 1))
            write_if_changed(path, "one\n")
            self.assertEqual(os.stat(path).st_mtime, 1)
            write_if_changed(path, "two\n")
            self.assertNotEqual(os.stat(path).st_mtime, 1)
            with open(path, encoding="utf-8") as f:
                self.assertEqual(f.read(), "two\n")


if __name__ == "__main__":
    unittest.main()
