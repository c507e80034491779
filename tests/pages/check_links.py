#!/usr/bin/python3
"""Checks every link of every page in a data folder.

A link must either lead to a page or file that exists inside the data folder (and to a
place on it that its "#name" names, where it names one),
or be one of the program's link commands with a valid argument:
    electron:Z  atomicradius:Z  flash:Z  ion:Z     Z = atomic number 1 to 118
    dm:D          D = display mode digit 0 to 9, nothing after it
    temp:T        T = temperature in kelvin, 0 to 6000
    graph:PP?GG   PP = property 00 to 09, one separator, GG = a group of the
                  graph's list (content/graph_groups.csv)
    check:        nothing after it
and ion:Z only for an element with ionisation energies in content/elements.csv
(the chart would be empty otherwise). Pages may not name remote resources.
Every page must be reachable: by links from the start page idx_main_mini.htm
or from a page the program opens itself (the element pages of the tiles, the
help pages of the help buttons, glossary/stp.htm, the table overview). Exit status 1 lists every
broken link and every page nothing leads to.

Usage: check_links.py --data DIR
"""

import argparse
import html.parser
import os
import re
import sys

from ptdata import elementfacts, languages

FACTS = elementfacts.load()
GRAPH_GROUPS = len(FACTS.graph_groups)
WITH_IONISATION = {z for z, row in FACTS.elements.items() if row.get("ionisation_kJ_mol", "").strip()}
HELP_PAGES = ["graph", "search", "atomicradius", "electronshell", "temp", "legend",
              "molarmass", "balance", "concentration", "gaslaw", "isotopes"]
LANGUAGES = languages.codes()
OPENED_BY_PROGRAM = (["idx_main_mini.htm", "idx_tableview.htm", "glossary/stp.htm"]
                     + [f"elements/{z}.htm" for z in range(1, elementfacts.ELEMENT_COUNT + 1)]
                     + [f"help/{code}/{page}.htm" for code in LANGUAGES for page in HELP_PAGES])

PREFIXES = ("electron:", "atomicradius:", "flash:", "dm:", "temp:", "graph:", "ion:", "check:")


def command_error(href):
    """None for a well-formed command, otherwise the reason it is not."""
    for prefix in PREFIXES:
        if prefix in href:
            break
    else:
        return "no command"
    if not href.startswith(prefix):
        return f"the command prefix '{prefix}' must stand at the start"
    arg = href[len(prefix):]
    if prefix in ("electron:", "atomicradius:", "flash:", "ion:"):
        if not re.fullmatch(r"[1-9][0-9]{0,2}", arg) or int(arg) > 118:
            return "the argument must be an atomic number from 1 to 118"
        if prefix == "ion:" and int(arg) not in WITH_IONISATION:
            return "the element has no ionisation energies to chart"
    elif prefix == "dm:":
        if not re.fullmatch(r"[0-9]", arg):
            return "the argument must be one digit from 0 to 9"
    elif prefix == "temp:":
        if not re.fullmatch(r"0|[1-9][0-9]{0,3}", arg) or int(arg) > 6000:
            return "the argument must be a temperature from 0 to 6000"
    elif prefix == "graph:":
        m = re.fullmatch(r"([0-9]{2}).([0-9]{2})", arg)
        if not m or int(m.group(1)) > 9 or int(m.group(2)) >= GRAPH_GROUPS:
            return f"the argument must be PP?GG with property 00-09 and group 00-{GRAPH_GROUPS - 1:02d}"
    elif prefix == "check:":
        if arg:
            return "nothing may follow 'check:'"
    return None


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.links = []

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name in ("href", "src") and value is not None:
                self.links.append((tag, name, value))


def encoding_of(relpath):
    return languages.code_page_of_file(relpath)


def check(data):
    problems = []
    pages = 0
    data = os.path.abspath(data)
    targets = {}  # page -> the pages it links to, relative to the data folder
    for folder, dirs, files in os.walk(data):
        dirs.sort()
        for name in sorted(files):
            if not name.lower().endswith((".htm", ".html")):
                continue
            pages += 1
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, data).replace(os.sep, "/")
            with open(path, "rb") as f:
                raw = f.read()
            try:
                text = raw.decode(encoding_of(rel))
            except UnicodeDecodeError as error:
                problems.append(f"{rel}: not {encoding_of(rel)} text ({error})")
                continue
            parser = Links()
            parser.feed(text)
            targets[rel] = set()
            for tag, attr, href in parser.links:
                problem = link_problem(data, folder, href)
                if problem:
                    problems.append(f"{rel}: <{tag} {attr}=\"{href}\">: {problem}")
                elif not any(p in href for p in PREFIXES) and href.split("#", 1)[0]:
                    target = os.path.normpath(os.path.join(folder, href.split("#", 1)[0]))
                    targets[rel].add(os.path.relpath(target, data).replace(os.sep, "/"))
    for page in OPENED_BY_PROGRAM:
        if page not in targets and not page.startswith("help/") or page.startswith("help/uk/") \
                and page not in targets:
            problems.append(f"{page}: missing; the program opens it")
    reached = {page for page in OPENED_BY_PROGRAM if page in targets}
    todo = list(reached)
    while todo:
        for target in targets.get(todo.pop(), ()):
            if target not in reached:
                reached.add(target)
                todo.append(target)
    for page in sorted(set(targets) - reached):
        problems.append(f"{page}: no link leads to this page")
    return pages, problems


def link_problem(data, folder, href):
    if any(p in href for p in PREFIXES):
        return command_error(href)
    if re.match(r"[a-zA-Z][a-zA-Z0-9+.-]*:", href) or href.startswith("//"):
        return "links to other programs or remote places are not allowed"
    target = href.split("#", 1)[0]
    if not target:
        return None
    resolved = os.path.normpath(os.path.join(folder, target))
    if not (resolved + os.sep).startswith(data + os.sep):
        return "leads outside the data folder"
    if not os.path.isfile(resolved):
        return "no such page"
    fragment = href.split("#", 1)[1] if "#" in href else ""
    if fragment and fragment not in anchors(resolved):
        return f"no anchor '{fragment}' on that page"
    return None


ANCHORS = {}


def anchors(path):
    """The names and ids a page gives its places (<a name="...">, id="..."), read once."""
    if path not in ANCHORS:
        with open(path, "rb") as f:
            text = f.read().decode("latin-1")
        ANCHORS[path] = set(re.findall(r'\b(?:name|id)="([^"]+)"', text))
    return ANCHORS[path]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", required=True)
    args = parser.parse_args()
    pages, problems = check(args.data)
    for problem in problems:
        print(problem)
    if pages == 0:
        print(f"no pages found in {args.data}")
        return 1
    print(f"check_links: {pages} pages, {len(problems)} broken links")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
