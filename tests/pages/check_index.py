#!/usr/bin/python3
"""Checks the word index index/idx001.idx of a generated data folder.

* every line reads word:group\\page.htm, ends with CR LF, names one of the five
  searchable folders and a page that exists, and its word is lower-case
  (no A to Z) and made of word characters only, or of runs of them joined by
  hyphens or apostrophes;
* hyphenated and apostrophed words of a sample page are indexed whole and by
  their parts;
* the lines are sorted by word bytes and hold no duplicates;
* the index is complete: every word of the visible text of every page in the
  five folders is indexed for that page, and no line names a word its page
  does not show.

Usage: check_index.py --data DIR [--min-lines N]
"""

import argparse
import html.parser
import os
import re
import sys

from ptdata import gen_index

GROUPS = gen_index.GROUPS


def check_lines(data, raw):
    problems = []
    if raw and not raw.endswith(b"\r\n"):
        problems.append("the last line has no CR LF")
    lines = raw.split(b"\r\n")[:-1] if raw.endswith(b"\r\n") else raw.split(b"\r\n")
    pages = {}
    previous = None
    for number, line in enumerate(lines, 1):
        if b"\n" in line or b"\r" in line:
            problems.append(f"line {number}: a line break that is not CR LF")
            continue
        m = re.fullmatch(rb"([^:\\]+):([a-z]+)\\([a-z0-9_]+\.htm)", line)
        if not m:
            problems.append(f"line {number}: not word:group\\page.htm: {line!r}")
            continue
        word, group, page = m.groups()
        if re.search(rb"[A-Z]", word):
            problems.append(f"line {number}: the word has capitals A-Z: {word!r}")
        text = word.decode(gen_index.CODE_PAGE, "replace")
        if any(c not in gen_index.WORD_CHARS for c in text) and not gen_index.is_joined_word(text):
            problems.append(f"line {number}: the word holds separators: {word!r}")
        if group.decode() not in GROUPS:
            problems.append(f"line {number}: unknown group {group.decode()}")
        key = (group, page)
        if key not in pages:
            pages[key] = os.path.isfile(os.path.join(data, group.decode(), page.decode()))
        if not pages[key]:
            problems.append(f"line {number}: no page {group.decode()}/{page.decode()}")
        order = (word, group + b"\\" + page)
        if previous is not None and order <= previous:
            problems.append(f"line {number}: out of order or repeated: {line!r}")
        previous = order
    return len(lines), problems


def check_joined_words():
    """Hyphenated and apostrophed words are indexed whole and by their parts."""
    page = ("<html><head><title>Gay-Lussac</title></head><body><p>Joseph Louis Gay-Lussac's "
            "law; the half-life of uranium-235; X-rays &ndash; a dash - alone; "
            "Avogadro&rsquo;s number</p></body></html>").encode(gen_index.CODE_PAGE)
    want = {"gay-lussac's", "gay-lussac", "gay", "lussac", "s", "half-life", "half", "life",
            "uranium-235", "uranium", "235", "x-rays", "x", "rays", "avogadro's", "avogadro"}
    got = gen_index.words_of(page)
    problems = [f"joined words: {w!r} is not indexed" for w in sorted(want - got)]
    problems += [f"joined words: {w!r} should not be indexed" for w in ("-", "dash-", "-alone", "a-dash")
                 if w in got]
    return problems


class VisibleText(html.parser.HTMLParser):
    """The text a reader sees on a page: the head, scripts, style sheets, comments and the tags
    with their attributes are left out; character references are decoded."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []
        self._hidden = 0

    def handle_starttag(self, tag, attrs):
        if tag in ("head", "script", "style"):
            self._hidden += 1

    def handle_endtag(self, tag):
        if tag in ("head", "script", "style") and self._hidden:
            self._hidden -= 1

    def handle_data(self, data):
        if not self._hidden:
            self.parts.append(data)


def page_words(raw):
    parser = VisibleText()
    parser.feed(raw.decode(gen_index.CODE_PAGE, "replace"))
    parser.close()
    text = " ".join(parser.parts)
    words, word = set(), []
    # Words joined by hyphens or apostrophes are indexed whole as well (the joining rule is the
    # generator's; which text is visible is decided here).
    for joined in gen_index._JOINED.findall(text):
        whole = gen_index.lower_az(gen_index._joined_form(joined))
        words.add(whole)
        if whole.endswith("'s"):
            words.add(whole[:-2])
    for c in text + " ":
        if c in gen_index.WORD_CHARS:
            word.append(chr(ord(c) + 32) if "A" <= c <= "Z" else c)
        elif word:
            words.add("".join(word))
            word = []
    return words


def check_complete(data, raw):
    """Every word of every searchable page is indexed for that page, and nothing else is."""
    indexed = set()
    for line in raw.split(b"\r\n"):
        word, _, path = line.partition(b":")
        if path:
            indexed.add((word.decode(gen_index.CODE_PAGE), path.decode("ascii")))
    expected = set()
    for group in GROUPS:
        folder = os.path.join(data, group)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if name.lower().endswith(".htm"):
                with open(os.path.join(folder, name), "rb") as f:
                    for word in page_words(f.read()):
                        expected.add((word, f"{group}\\{name.lower()}"))
    problems = [f"not indexed: {w} on {p}" for w, p in sorted(expected - indexed)]
    problems += [f"indexed but not on the page: {w} on {p}" for w, p in sorted(indexed - expected)]
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", required=True)
    parser.add_argument("--min-lines", type=int, default=0)
    args = parser.parse_args()
    path = os.path.join(args.data, "index", "idx001.idx")
    if not os.path.isfile(path):
        print(f"missing {path}")
        return 1
    with open(path, "rb") as f:
        raw = f.read()
    count, problems = check_lines(args.data, raw)
    problems += check_complete(args.data, raw)
    problems += check_joined_words()
    if count < args.min_lines:
        problems.append(f"only {count} lines, fewer than {args.min_lines}")
    for problem in problems[:200]:
        print(problem)
    if len(problems) > 200:
        print(f"... and {len(problems) - 200} more")
    print(f"check_index: {count} lines, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
