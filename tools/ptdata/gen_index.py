#!/usr/bin/python3
"""Builds the word index of the searchable pages: DIR/index/idx001.idx.

The index lists, for every word of every page in the folders elements,
glossary, biography, isotope and allotrope, one line
    word:group\\page.htm
with CR LF line ends, one line per distinct (word, page).

What a word is:
  * Only the text of a page counts: the <head> (title and style sheet),
    comments, scripts and every tag with its attributes are dropped, so link
    targets and markup are never indexed. Character references and entities
    are then decoded to the characters they stand for.
  * A word is a longest run of word characters: the ASCII letters and digits,
    and the letters of the page's code page (Windows-1252), such as é, ö or ß,
    kept as they are. Every other character separates words: blanks,
    punctuation, symbols such as ° or ², and any character that the code page
    cannot hold (Greek letters, subscripts, ...).
  * A run of words joined by hyphens or apostrophes ("gay-lussac", "half-life",
    "x-rays") is also indexed whole, besides its parts.
  * Words are lower-cased the way the search lower-cases them: only A to Z;
    accented letters stay as they are.
The lines are sorted by the bytes of the word, then of the page path. Words
starting with a digit therefore come before those starting with "a", the
initial letters then run from a to z, and words starting with an accented
letter come last, so the search's progress by initial letter only grows.

Usage: gen_index.py --data DIR [--out FILE]
Standard library only; the output depends only on the pages.
"""

import argparse
import html
import os
import re
import sys
import unicodedata

GROUPS = ("elements", "glossary", "biography", "isotope", "allotrope")
CODE_PAGE = "cp1252"
INDEX_PATH = os.path.join("index", "idx001.idx")

_HEAD = re.compile(r"<head\b.*?</head\s*>", re.IGNORECASE | re.DOTALL)
_DROP = re.compile(r"<(script|style)\b.*?</\1\s*>|<!--.*?-->", re.IGNORECASE | re.DOTALL)
_TAG = re.compile(r"<[^>]*>")


def _is_word_char(c):
    if c.isascii():
        return c.isalnum()
    if not unicodedata.category(c).startswith("L"):
        return False
    try:
        c.encode(CODE_PAGE)
    except UnicodeEncodeError:
        return False
    return True


WORD_CHARS = set()
for _byte in range(256):
    try:
        _char = bytes([_byte]).decode(CODE_PAGE)
    except UnicodeDecodeError:
        continue
    if _is_word_char(_char):
        WORD_CHARS.add(_char)
_WORD = re.compile("[" + "".join(re.escape(c) for c in sorted(WORD_CHARS)) + "]+")


def page_text(raw):
    """The visible text of a page given as bytes of the code page."""
    text = raw.decode(CODE_PAGE, errors="replace")
    text = _HEAD.sub(" ", text)
    text = _DROP.sub(" ", text)
    text = _TAG.sub(" ", text)
    return html.unescape(text)


def lower_az(word):
    return word.translate(_LOWER)


_LOWER = {c: c + 32 for c in range(ord("A"), ord("Z") + 1)}


# A hyphenated or apostrophed word ("Gay-Lussac", "half-life", "uranium-235",
# "Avogadro's") is indexed whole as well as by its parts, so that a query typed
# with the hyphen or apostrophe finds it too.
_JOINERS = "-'\u2019\u2010\u2011"
_JOINED = re.compile(_WORD.pattern + "(?:[" + re.escape(_JOINERS) + "]" + _WORD.pattern + ")+")


def _joined_form(word):
    """The joined word as the search sees it: typographic apostrophes and hyphens become
    the ASCII ones a user types."""
    return word.replace("\u2019", "'").replace("\u2010", "-").replace("\u2011", "-")


def words_of(raw):
    text = page_text(raw)
    words = {lower_az(w) for w in _WORD.findall(text)}
    for joined in _JOINED.findall(text):
        joined = lower_az(_joined_form(joined))
        words.add(joined)
        if joined.endswith("'s"):
            words.add(joined[:-2])  # "gay-lussac's" is found by "gay-lussac" too
    return words


def is_joined_word(word):
    """True for a word of the index made of word runs joined by '-' or an apostrophe."""
    return bool(_JOINED.fullmatch(word)) and "\u2019" not in word


def build(data):
    """Returns the index as bytes, and the number of pages read per group."""
    entries = set()
    counts = {}
    for group in GROUPS:
        folder = os.path.join(data, group)
        names = sorted(n for n in os.listdir(folder) if n.lower().endswith(".htm")) \
            if os.path.isdir(folder) else []
        counts[group] = len(names)
        for name in names:
            with open(os.path.join(folder, name), "rb") as f:
                raw = f.read()
            path = f"{group}\\{name.lower()}".encode("ascii")
            for word in words_of(raw):
                entries.add((word.encode(CODE_PAGE), path))
    lines = sorted(entries)
    return b"".join(word + b":" + path + b"\r\n" for word, path in lines), counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", required=True, help="the data folder")
    parser.add_argument("--out", help="index file to write (default DATA/index/idx001.idx)")
    args = parser.parse_args()
    data, counts = build(args.data)
    out = args.out or os.path.join(args.data, INDEX_PATH)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "wb") as f:
        f.write(data)
    pages = ", ".join(f"{g} {n}" for g, n in counts.items())
    lines = data.count(b"\n")
    print(f"gen_index: {lines} lines from the pages ({pages}) -> {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
