#!/usr/bin/python3
"""Checks the word index data/index/idx001.idx.

* every line reads word:group\\page.htm, ends with CR LF, names one of the five
  searchable folders and a page that exists, and its word is lower-case
  (no A to Z) and made of word characters only, or of runs of them joined by
  hyphens or apostrophes;
* hyphenated and apostrophed words of a sample page are indexed whole and by
  their parts;
* the lines are sorted by word bytes and hold no duplicates;
* the index is up to date: building it again from the pages into a
  temporary folder gives the same bytes.

Usage: check_index.py --data DIR [--min-lines N]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "tools")
sys.path.insert(0, TOOLS)
import gen_index  # noqa: E402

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


def check_fresh(data, raw):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "idx001.idx")
        result = subprocess.run([sys.executable, os.path.join(TOOLS, "gen_index.py"),
                                 "--data", data, "--out", out], capture_output=True, text=True)
        if result.returncode != 0:
            return [f"gen_index.py failed: {result.stderr.strip()}"]
        with open(out, "rb") as f:
            fresh = f.read()
    if fresh != raw:
        return ["the index is out of date: run tools/gen_index.py --data " + data]
    return []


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
    problems += check_fresh(args.data, raw)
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
