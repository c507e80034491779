#!/usr/bin/python3
"""Checks a generated data folder against the facts tables it was made from.

* system/elementdata.data and system/ionenergies.data, read with the line
  grammar of the program (the lead character skipped, each ':' ends a field),
  hold for every element what content/elements.csv gives;
* the names files language/language_<code>.txt hold, read the way the program
  reads them, the 118 names of content/element_names.tsv, and the English file
  the names of elements.csv; each text_<code>.txt holds 29 lines;
* every page that shows symbols or categories agrees with the facts tables
  (tools/ptdata/elementfacts.py): the element pages (title, colour group, the graph
  group their graph links open and its name), the index pages by atomic
  number, name and date, the table overview, and the legend of every language
  (colour, members by symbol and the graph's name of each category); a group
  name quoted just before a graph: link names the group the link opens;
* an element 1-96 without a measured melting or boiling point carries the
  published estimate in the data file; every value of the newer facts columns
  names its sources and reads right; every element page opens with its facts
  box, which marks the estimates.

Usage: check_data.py --data DIR
Exit status 1 lists every difference. Standard library only.
"""

import argparse
import csv
import html.parser
import os
import re
import sys

from ptdata import elementfacts, gen_pages, languages
from ptdata.paths import ROOT

LANGUAGES = languages.codes()


def code_page(relpath):
    return languages.code_page_of_file(relpath)


def fields_of(line):
    """The fields of one data line: the lead character is skipped, each ':' ends a field and
    whatever follows the last ':' is dropped."""
    out, cur = [], ""
    for ch in line[1:]:
        if ch == ":":
            out.append(cur)
            cur = ""
        else:
            cur += ch
    return out


def data_lines(path):
    with open(path, "rb") as f:
        return [line for line in f.read().decode("cp1252").split("\r\n") if len(line) > 1]


def check_element_data(data, facts, problems):
    rows = facts.elements
    seen = set()
    for line in data_lines(os.path.join(data, "system", "elementdata.data")):
        fl = fields_of(line)
        if len(fl) != 12:
            problems.append(f"elementdata.data: {len(fl)} fields in {line!r}")
            continue
        z = int(fl[0])
        seen.add(z)
        r = rows[z]
        if len(fl[1]) > 17 or fl[1] != r["shells"]:
            problems.append(f"elementdata.data {z}: shells {fl[1]!r}, table {r['shells']!r}")
        if fl[2] != r["neutrons"]:
            problems.append(f"elementdata.data {z}: neutrons {fl[2]!r}, table {r['neutrons']!r}")
        for i, col in ((3, "melting_point_K"), (4, "boiling_point_K")):
            value = r[col]
            estimate = r[col.replace("_K", "_estimate_K")]
            if value and estimate:
                problems.append(f"elements.csv {z}: {col} has a measured value and an estimate")
            if not value and z <= 96:
                # The state view judges 1-96 from this file alone: an estimate stands in.
                value = estimate
                if not value:
                    problems.append(f"elements.csv {z}: no {col}, measured or estimated")
            want = value + "K" if value else "unknown"
            if fl[i] != want:
                problems.append(f"elementdata.data {z}: field {i + 1} {fl[i]!r}, table {want!r}")
        for i, col in ((5, "atomic_radius_pm"), (6, "bohr_radius_pm"), (7, "covalent_radius_pm"),
                       (8, "vdw_radius_pm")):
            if fl[i] != (r[col] or "0") or not fl[i].isdigit():
                problems.append(f"elementdata.data {z}: field {i + 1} {fl[i]!r}, table {r[col]!r}")
        dens = float(fl[9])
        if r["density"]:
            want = float(r["density"]) / (1000.0 if r["density_unit"] == "g/L" else 1.0)
            if abs(dens - want) > 1e-9 + 1e-3 * want:
                problems.append(f"elementdata.data {z}: density {fl[9]!r}, table {r['density']}")
        elif dens != 0:
            problems.append(f"elementdata.data {z}: density {fl[9]!r} without a table value")
        for i, col in ((10, "enthalpy_fusion_kJ_mol"), (11, "enthalpy_vaporisation_kJ_mol")):
            want = r[col] + " kJ/mol" if r[col] else "n/a"
            if fl[i] != want:
                problems.append(f"elementdata.data {z}: field {i + 1} {fl[i]!r}, table {want!r}")
    if seen != set(range(1, 119)):
        problems.append(f"elementdata.data: rows for {len(seen)} elements, not 118")

    seen = set()
    for line in data_lines(os.path.join(data, "system", "ionenergies.data")):
        fl = fields_of(line)
        z = int(fl[0])
        seen.add(z)
        want = rows[z]["ionisation_kJ_mol"].split()
        got = [v for v in fl[1:11] if v]
        if len(fl) != 11 or got != want:
            problems.append(f"ionenergies.data {z}: {line!r}, table {want}")
    if seen != set(range(1, 119)):
        problems.append(f"ionenergies.data: rows for {len(seen)} elements, not 118")


def check_language_files(data, facts, problems):
    with open(os.path.join(ROOT, "content", "element_names.tsv"), encoding="utf-8", newline="") as f:
        table = list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    for code in LANGUAGES:
        rel = f"language/language_{code}.txt"
        with open(os.path.join(data, rel), "rb") as f:
            raw = f.read()
        # The program reads every byte up to a ':' as one name.
        names = raw.decode(code_page(rel)).split(":")
        if names[-1] != "":
            problems.append(f"{rel}: the last name has no ':'")
        names = names[:-1]
        want = [row[code] for row in table]
        if names != want:
            problems.append(f"{rel}: names differ from element_names.tsv")
        if code == "uk" and names != [facts.name(z) for z in range(1, 119)]:
            problems.append(f"{rel}: names differ from elements.csv")
        text_rel = f"language/text_{code}.txt"
        with open(os.path.join(data, text_rel), "rb") as f:
            lines = f.read().split(b"\n")
        if len(lines) != 30 or lines[-1] != b"":
            problems.append(f"{text_rel}: {len(lines) - 1} lines, not 29")


class Rows(html.parser.HTMLParser):
    """The table rows of a page: each a list of cells, each a dict with the cell's text, its
    colour (bgcolor or a background style) and its links as (href, text)."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows, self.title, self.text = [], "", []
        self._row = self._cell = self._link = None
        self._in_title = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "title":
            self._in_title = True
        elif tag == "tr":
            self._row = []
        elif tag in ("td", "th") and self._row is not None:
            # "line" is the cell's first line: the value without the remarks beneath it.
            self._cell = {"text": "", "line": "", "broken": False, "colour": attrs.get("bgcolor"), "links": []}
            self._row.append(self._cell)
        elif tag == "span" and self._cell is not None:
            m = re.search(r"background:\s*(#[0-9A-Fa-f]{6})", attrs.get("style") or "")
            if m:
                self._cell["colour"] = m.group(1)
        elif tag == "br" and self._cell is not None:
            self._cell["broken"] = True
        elif tag == "a":
            self._link = [attrs.get("href") or "", ""]

    def handle_endtag(self, tag):
        if tag == "title":
            self._in_title = False
        elif tag == "tr" and self._row is not None:
            self.rows.append(self._row)
            self._row = self._cell = None
        elif tag in ("td", "th"):
            self._cell = None
        elif tag == "a" and self._link is not None:
            if self._cell is not None:
                self._cell["links"].append(tuple(self._link))
            self.text.append(("a", self._link[0], self._link[1]))
            self._link = None

    def handle_data(self, text):
        if self._in_title:
            self.title += text
        if self._cell is not None:
            self._cell["text"] += text
            if not self._cell["broken"]:
                self._cell["line"] += text
        if self._link is not None:
            self._link[1] += text
        self.text.append(("text", text))


def parse(data, rel):
    with open(os.path.join(data, rel), "rb") as f:
        page = Rows()
        page.feed(f.read().decode(code_page(rel)))
    return page


def element_of(cell):
    for href, _ in cell["links"]:
        m = re.search(r"elements/(\d+)\.htm$", href)
        if m:
            return int(m.group(1))
    return None


def check_index_pages(data, facts, problems):
    # (page, column of the symbol, column of the element link)
    for rel, sym_col, link_col in (("idx_byan.htm", 1, 2), ("idx_byname.htm", 1, 0),
                                   ("idx_bydate.htm", 2, 1), ("idx_tableview.htm", 1, 2)):
        seen = set()
        for row in parse(data, rel).rows:
            if len(row) <= max(sym_col, link_col) or element_of(row[link_col]) is None:
                continue
            z = element_of(row[link_col])
            seen.add(z)
            if row[sym_col]["text"].strip() != facts.symbol(z):
                problems.append(f"{rel}: element {z} shown as {row[sym_col]['text'].strip()!r}, "
                                f"the table's symbol is {facts.symbol(z)!r}")
            if rel == "idx_byan.htm":
                category = facts.category(z)
                if (row[3]["colour"] or "").upper() != category.colour or row[4]["text"] != category.family:
                    problems.append(f"{rel}: element {z} in {row[4]['text']!r} {row[3]['colour']}, "
                                    f"category {category.number} is {category.family!r} {category.colour}")
            if rel == "idx_tableview.htm":
                category = facts.category(z)
                if (row[1]["colour"] or "").upper() != category.colour or row[3]["text"] != category.name:
                    problems.append(f"{rel}: element {z} in {row[3]['text']!r} {row[1]['colour']}, "
                                    f"category {category.number} is {category.name!r} {category.colour}")
        if seen != set(range(1, 119)):
            problems.append(f"{rel}: lists {len(seen)} elements, not 118")


def check_legends(data, facts, problems):
    by_colour = {c.colour: c for c in facts.categories.values()}
    interface = gen_pages.load_interface_texts(gen_pages.TRANSLATIONS)
    for code in LANGUAGES:
        # The graph's list as the interface shows it in the page's language.
        def shown(group):
            return interface[code].get(("GraphPane", group.name), group.name) if group else "nothing"

        rel = f"help/{code}/legend.htm"
        if not os.path.exists(os.path.join(data, rel)):
            continue
        found = set()
        for row in parse(data, rel).rows:
            if len(row) != 3 or (row[0]["colour"] or "").upper() not in by_colour:
                continue
            category = by_colour[row[0]["colour"].upper()]
            found.add(category.number)
            members = [(element_of({"links": [link]}), text) for link in row[2]["links"]
                       for text in [link[1]]]
            if [z for z, _ in members] != category.members:
                problems.append(f"{rel}: category {category.number} lists {[z for z, _ in members]}")
            for z, text in members:
                if z and text != facts.symbol(z):
                    problems.append(f"{rel}: element {z} shown as {text!r}, the table's symbol is "
                                    f"{facts.symbol(z)!r}")
            group = facts.graph_group_of_category(category.number)
            quoted = re.findall(r'"([^"]+)"', row[1]["text"])
            for name in quoted:
                if group is None or name != shown(group):
                    problems.append(f"{rel}: category {category.number} called {name!r}; the graph's "
                                    f"list calls it {shown(group)!r}")
        if found != set(facts.categories):
            problems.append(f"{rel}: shows the categories {sorted(found)}, not all {len(facts.categories)}")


def check_element_pages(data, facts, problems):
    for z in range(1, 119):
        rel = f"elements/{z}.htm"
        page = parse(data, rel)
        want = f"{facts.name(z)} ({facts.symbol(z)})"
        if page.title != want:
            problems.append(f"{rel}: title {page.title!r}, not {want!r}")
        category = facts.category(z)
        for row in page.rows:
            if row and row[0]["text"] == "Colour group" and row[1]["line"] != category.name:
                problems.append(f"{rel}: colour group {row[1]['line']!r}, the table says {category.name!r}")
        text = "".join(item[1] if item[0] == "text" else item[2] for item in page.text)
        named = re.findall(r"Graphs of its colour group \(([^)]*)\)", text)
        groups = {int(m.group(1)) for item in page.text if item[0] == "a"
                  for m in [re.fullmatch(r"graph:\d\d.(\d\d)", item[1])] if m and m.group(1) != "00"}
        expected = facts.graph_group_of_category(category.number)
        if expected is None:
            if named or groups:
                problems.append(f"{rel}: graph links to a group, but category {category.number} has none")
            continue
        if groups != {expected.number}:
            problems.append(f"{rel}: graph links open groups {sorted(groups)}, not {expected.number}")
        if named != [expected.name]:
            problems.append(f"{rel}: its graph group is called {named}, the graph's list says "
                            f"{expected.name!r}")


def check_graph_names(data, facts, problems):
    """A group name quoted in the sentence that leads to a graph: link is the name of the group the
    link opens."""
    names = {g.name for g in facts.graph_groups} | {c.name for c in facts.categories.values()}
    for folder, _, files in os.walk(data):
        for name in sorted(files):
            if not name.endswith(".htm"):
                continue
            rel = os.path.relpath(os.path.join(folder, name), data).replace(os.sep, "/")
            sentence = ""
            for item in parse(data, rel).text:
                if item[0] == "text":
                    sentence = (sentence + item[1])[-400:]
                    continue
                m = re.fullmatch(r"graph:\d\d.(\d\d)", item[1])
                if m and 0 < int(m.group(1)) < len(facts.graph_groups):
                    group = facts.graph_groups[int(m.group(1))]
                    tail = re.split(r"[.;:!?]\s", sentence)[-1]
                    for quoted in re.findall(r'"([^"]+)"', tail):
                        if quoted in names and quoted != group.name:
                            problems.append(f"{rel}: \"{quoted}\" leads to graph group {group.number}, "
                                            f"which the graph's list calls \"{group.name}\"")
                sentence += item[2]


def check_facts_columns(data, facts, problems):
    """Every value of the newer facts columns names its sources, and the values read right."""
    pairs = (("electronegativity_pauling", "electronegativity_src"),
             ("electron_affinity_kJ_mol", "electron_affinity_src"),
             ("oxidation_states_common", "oxidation_states_src"),
             ("oxidation_states_other", "oxidation_states_src"),
             ("crystal_structure", "crystal_structure_src"),
             ("melting_point_estimate_K", "melting_point_estimate_src"),
             ("boiling_point_estimate_K", "boiling_point_estimate_src"),
             ("atomic_mass", "atomic_mass_src"), ("block", "block_src"))
    for z, r in facts.elements.items():
        for col, src in pairs:
            if r[col] and not r[src]:
                problems.append(f"elements.csv {z}: {col} {r[col]!r} without a source")
        en = r["electronegativity_pauling"]
        if en and not 0.5 <= float(en) <= 4.0:
            problems.append(f"elements.csv {z}: electronegativity {en!r} off the Pauling scale")
        for col in ("oxidation_states_common", "oxidation_states_other"):
            if r[col] and not re.fullmatch(r"[+-][1-9]( [+-][1-9])*", r[col]):
                problems.append(f"elements.csv {z}: {col} {r[col]!r} is not a list like '+3 -1'")
        ea = r["electron_affinity_kJ_mol"]
        if ea and ea != "<0" and float(ea) <= 0:
            problems.append(f"elements.csv {z}: electron affinity {ea!r} is not positive")
        mass = r["atomic_mass"]
        if "." not in mass and mass != r["neutron_isotope"]:
            problems.append(f"elements.csv {z}: bracketed atomic mass {mass!r} is not the "
                            f"neutron isotope {r['neutron_isotope']!r}")


def check_facts_boxes(data, facts, problems):
    """Every element page opens with its facts box; estimated temperatures are marked there."""
    for z, r in facts.elements.items():
        with open(os.path.join(data, "elements", f"{z}.htm"), "rb") as f:
            text = f.read().decode("cp1252")
        body = text.split("</h1></td></tr></table>", 1)[-1].lstrip()
        if not body.startswith('<table class="facts"'):
            problems.append(f"elements/{z}.htm: the page does not open with the facts box")
            continue
        box = body.split("</table>", 1)[0]
        for col in ("melting_point_estimate_K", "boiling_point_estimate_K"):
            if r[col] and f"about {r[col]}&nbsp;K" not in box:
                problems.append(f"elements/{z}.htm: the facts box lacks the estimate {r[col]} K")
        if (r["melting_point_estimate_K"] or r["boiling_point_estimate_K"]) and "estimated" not in box:
            problems.append(f"elements/{z}.htm: an estimate is not marked as estimated")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", required=True)
    args = parser.parse_args()
    facts = elementfacts.load()
    problems = []
    for check in (check_element_data, check_language_files, check_index_pages, check_legends,
                  check_element_pages, check_graph_names, check_facts_columns, check_facts_boxes):
        try:
            check(args.data, facts, problems)
        except (OSError, ValueError, KeyError, IndexError) as error:
            problems.append(f"{check.__name__}: {type(error).__name__}: {error}")
    for problem in problems:
        print(problem)
    print(f"check_data: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
