#!/usr/bin/python3
"""Checks the help pages of a data folder and the page directives that quote the facts tables.

- The legend page of every language has one scale row per display mode (every mode but the
  Default, 3), and its numbers are those of the English page: a translation may write a decimal
  comma, never other values.
- Each scale row runs evenly from 0 to its last value over the stops 0, 32, 64, 96, 128, 192 and
  255 of the 256-step scale, each stop rounded as shown.
- The directives {{highest}}, {{lowest}}, {{known}}, {{belowzero}} and {{discovery}} of
  tools/ptdata/gen_pages.py read values such as "<0" and "ancient" the way the pages need them.
- A translated help page quotes the captions of the graph and table panes as the interface shows
  them in its language ({{caption Context|Source}}, {{graphgroup N}}): no English caption that has
  a translation is quoted, bold or a link's text there.

Usage: check_help.py --data DIR        (exit status 1 on a failure). Standard library only.
"""

import argparse
import html
import html.parser
import os
import sys
import unittest

from ptdata import gen_pages, languages
from ptdata.pagetext import SourceError

DATA = None
SCALE_STOPS = [0, 32, 64, 96, 128, 192, 255]
SCALE_MODES = [0, 1, 2, 4, 5, 6, 7, 8, 9]


class ScaleRows(html.parser.HTMLParser):
    """The cells of each table row whose first cell links to a display mode dm:N, by N."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows = {}
        self.cells = None
        self.cell = None
        self.mode = None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.cells, self.mode = [], None
        elif tag == "td" and self.cells is not None:
            self.cell = ""
        elif tag == "a" and self.cells == [] and self.cell is not None:
            href = dict(attrs).get("href") or ""
            if href.startswith("dm:"):
                self.mode = int(href[3:])

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data

    def handle_endtag(self, tag):
        if tag == "td" and self.cell is not None:
            self.cells.append(self.cell.strip())
            self.cell = None
        elif tag == "tr" and self.cells is not None:
            if self.mode is not None:
                self.rows[self.mode] = self.cells[1:]
            self.cells = None


def scale_rows(code):
    path = os.path.join(DATA, "help", code, "legend.htm")
    with open(path, "rb") as f:
        text = f.read().decode(languages.code_page(code))
    parser = ScaleRows()
    parser.feed(text)
    return {mode: [cell.replace(",", ".") for cell in cells] for mode, cells in parser.rows.items()}


class LegendScales(unittest.TestCase):
    def test_every_language_shows_the_english_scale(self):
        english = scale_rows("uk")
        self.assertEqual(sorted(english), SCALE_MODES)
        for code in gen_pages.LANGUAGES:
            with self.subTest(language=code):
                self.assertEqual(scale_rows(code), english)

    def test_each_row_runs_evenly_over_the_scale(self):
        for mode, cells in scale_rows("uk").items():
            with self.subTest(mode=mode):
                self.assertEqual(len(cells), len(SCALE_STOPS))
                top = float(cells[-1])
                # The last value itself is rounded: half a step of it either way.
                for stop, cell in zip(SCALE_STOPS, cells):
                    decimals = len(cell.partition(".")[2])
                    slack = 0.5 * 10 ** -decimals + 0.5 * stop / 255
                    self.assertLessEqual(abs(float(cell) - stop * top / 255), slack, cell)


def help_text(code, page):
    path = os.path.join(DATA, "help", code, f"{page}.htm")
    with open(path, "rb") as f:
        return html.unescape(f.read().decode(languages.code_page(code)))


class QuotedCaptions(unittest.TestCase):
    # The panes whose captions the help pages name.
    CONTEXTS = ("GraphPane", "TablePane")

    def test_translated_pages_quote_no_english_caption(self):
        interface = gen_pages.load_interface_texts(gen_pages.TRANSLATIONS)
        for code in gen_pages.LANGUAGES[1:]:
            english = {source for (context, source), text in interface[code].items()
                       if context in self.CONTEXTS and text != source}
            self.assertIn("Melting Point", english)
            for page in gen_pages.HELP_PAGES:
                text = help_text(code, page)
                found = [quoted for source in sorted(english)
                         for quoted in (f'"{source}"', f"<b>{source}</b>", f">{source}</a>") if quoted in text]
                with self.subTest(language=code, page=page):
                    self.assertEqual(found, [])

    def test_the_english_page_keeps_the_source_text(self):
        self.assertIn("<b>X-Axis label</b>", help_text("uk", "graph"))


def site_with(rows):
    """A page generator's Site over the given elements only: {z: {column: text}}."""
    site = gen_pages.Site.__new__(gen_pages.Site)
    site.elements = {z: {"symbol": f"E{z}", "name": f"Element {z}", **row} for z, row in rows.items()}
    return site


class Directives(unittest.TestCase):
    AFFINITY = "electron_affinity_kJ_mol"

    def test_facts_of_a_column(self):
        site = site_with({1: {self.AFFINITY: "72.8"}, 2: {self.AFFINITY: "<0"}, 3: {self.AFFINITY: ""},
                          4: {self.AFFINITY: "348.6"}, 5: {self.AFFINITY: "0.5"}})
        cases = [
            # A value only known to be below 0 counts as known, but is neither the lowest nor the highest.
            ("highest", "[E4](e:4) (348.6)"),
            ("lowest", "[E5](e:5) (0.5)"),
            ("known", "4"),
            ("belowzero", "[E2](e:2)"),
        ]
        for kind, expected in cases:
            with self.subTest(kind=kind):
                self.assertEqual(site.column_fact(kind, self.AFFINITY), expected)

    def test_ties_name_the_lighter_element(self):
        site = site_with({117: {"atomic_mass": "294"}, 118: {"atomic_mass": "294"}, 1: {"atomic_mass": "1.008"}})
        self.assertEqual(site.column_fact("highest", "atomic_mass"), "[E117](e:117) (294)")

    def test_refusals(self):
        site = site_with({1: {self.AFFINITY: "72.8", "density": "0.09"}})
        for kind, column in [("highest", "density"), ("belowzero", self.AFFINITY)]:
            with self.subTest(kind=kind, column=column), self.assertRaises(SourceError):
                site.column_fact(kind, column)

    def test_captions(self):
        site = site_with({})
        site.interface = {"uk": {}, "de": {("GraphPane", "Density"): "Dichte"}}
        self.assertEqual(site.interface_text("uk", "GraphPane", "Density"), "Density")
        self.assertEqual(site.interface_text("de", "GraphPane", "Density"), "Dichte")
        for code, context, source in [("uk", "GraphPane", "Densty"), ("de", "TablePane", "Density")]:
            with self.subTest(code=code, context=context), self.assertRaises(SourceError):
                site.interface_text(code, context, source)

    def test_discovery_years(self):
        site = site_with({1: {"discovery_year": "1766"}, 6: {"discovery_year": "ancient"},
                          26: {"discovery_year": "ancient"}, 117: {"discovery_year": "2010"}})
        self.assertEqual([site.discovery_fact(k) for k in ("ancient", "first", "latest")], ["2", "1766", "2010"])


def main():
    global DATA
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", required=True, help="the generated data folder")
    args, rest = parser.parse_known_args()
    DATA = args.data
    unittest.main(argv=[sys.argv[0]] + rest)


if __name__ == "__main__":
    main()
