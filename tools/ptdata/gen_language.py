#!/usr/bin/env python3
"""Write the interface language files of the data folder.

From content/element_names.tsv (Z, symbol, one name column per language) it
writes DIR/language_<code>.txt: the 118 names in order of atomic
number, each ended by ':', with nothing between them (the loader reads every
byte other than ':' as part of a name, line breaks included).

From content/captions.tsv (line, one caption column per language) it writes
DIR/text_<code>.txt: the 29 caption lines, one per line, ended by
a line feed.

The files are single-byte: each language's code page of content/languages.csv (Windows-1252,
Windows-1250 for Czech).
A name must be at most 15 bytes, must not hold ':' or a line break, and must
start with a capital letter (the loader only upper-cases a to z, so a name
such as "měď" would stay small). A character that the code page lacks is an
error, never replaced.

The symbol and English name columns of element_names.tsv must agree with
content/elements.csv, the one source of both; a difference is an error.

Usage:
  gen_language.py [--root ROOT] --out DIR    write the files into DIR
                                             (tools/ptdata/gen_data.py: data/language)
Standard library only; the output depends on the two tables alone.
"""
import argparse
import csv
import os
import sys

from ptdata import elementfacts, languages, paths

LANGUAGES = languages.codes()
ELEMENT_COUNT = 118
NAME_LIMIT = 15
CAPTION_LINES = 29
UNUSED_LINES = {7, 9, 17, 26, 27}


class TableError(Exception):
    pass


def code_page(code):
    return languages.code_page(code)


def read_table(path):
    with open(path, encoding='utf-8', newline='') as f:
        rows = list(csv.reader(f, delimiter='\t', quoting=csv.QUOTE_NONE))
    if not rows:
        raise TableError(f'{path}: empty')
    header, body = rows[0], rows[1:]
    return header, body


def column_index(header, name, path):
    try:
        return header.index(name)
    except ValueError:
        raise TableError(f'{path}: no column "{name}"') from None


def encode(text, code, what, problems):
    try:
        return text.encode(code_page(code))
    except UnicodeEncodeError as e:
        problems.append(f'{what}: {text!r} has {text[e.start:e.end]!r}, '
                        f'which {code_page(code)} lacks')
        return None


def names_files(path, facts):
    """{code: bytes} for the names files. The symbol and English name columns must agree with
    the facts table of the elements (elementfacts.py), where they come from."""
    header, body = read_table(path)
    zcol = column_index(header, 'Z', path)
    symcol = column_index(header, 'symbol', path)
    cols = {code: column_index(header, code, path) for code in LANGUAGES}
    problems = []
    if [r[zcol] if r else '' for r in body] != [str(z) for z in range(1, ELEMENT_COUNT + 1)]:
        raise TableError(f'{path}: the rows must be Z = 1 to {ELEMENT_COUNT} in order')
    for row in body:
        z = int(row[zcol])
        if row[symcol] != facts.symbol(z):
            problems.append(f'{path}: Z {z}: symbol {row[symcol]!r}, elements.csv says {facts.symbol(z)!r}')
        if row[cols['uk']] != facts.name(z):
            problems.append(f'{path}: Z {z}: English name {row[cols["uk"]]!r}, '
                            f'elements.csv says {facts.name(z)!r}')
    out = {}
    for code, col in cols.items():
        parts = []
        for row in body:
            z = row[zcol]
            name = row[col] if col < len(row) else ''
            what = f'{path}: Z {z}, {code}'
            if not name:
                problems.append(f'{what}: no name')
                continue
            if ':' in name or '\n' in name or '\r' in name:
                problems.append(f'{what}: {name!r} holds ":" or a line break')
                continue
            if name != name.strip():
                problems.append(f'{what}: {name!r} has spaces at an end')
            if not name[0].isupper():
                problems.append(f'{what}: {name!r} does not start with a capital letter')
            data = encode(name, code, what, problems)
            if data is None:
                continue
            if len(data) > NAME_LIMIT:
                problems.append(f'{what}: {name!r} is {len(data)} bytes, more than {NAME_LIMIT}')
            parts.append(data + b':')
        out[code] = b''.join(parts)
    if problems:
        raise TableError('\n'.join(problems))
    return out


def caption_files(path):
    """{code: bytes} for the captions files."""
    header, body = read_table(path)
    lcol = column_index(header, 'line', path)
    cols = {code: column_index(header, code, path) for code in LANGUAGES}
    if [r[lcol] if r else '' for r in body] != [str(n) for n in range(1, CAPTION_LINES + 1)]:
        raise TableError(f'{path}: the rows must be lines 1 to {CAPTION_LINES} in order')
    problems = []
    out = {}
    for code, col in cols.items():
        lines = []
        for row in body:
            n = int(row[lcol])
            text = row[col] if col < len(row) else ''
            what = f'{path}: line {n}, {code}'
            if n in UNUSED_LINES and text:
                problems.append(f'{what}: this line is not used and must stay empty')
            if n not in UNUSED_LINES and not text:
                problems.append(f'{what}: no caption')
            if '\n' in text or '\r' in text:
                problems.append(f'{what}: line break in the caption')
            data = encode(text, code, what, problems)
            lines.append(data or b'')
        out[code] = b''.join(line + b'\n' for line in lines)
    if problems:
        raise TableError('\n'.join(problems))
    return out


def generate(root):
    """{file name: bytes} of every file this tool writes."""
    try:
        facts = elementfacts.load(os.path.join(root, 'content'))
    except elementfacts.FactsError as e:
        raise TableError(str(e)) from None
    files = {}
    for code, data in names_files(os.path.join(root, 'content', 'element_names.tsv'), facts).items():
        files[f'language_{code}.txt'] = data
    for code, data in caption_files(os.path.join(root, 'content', 'captions.tsv')).items():
        files[f'text_{code}.txt'] = data
    return files


def write(files, out):
    os.makedirs(out, exist_ok=True)
    for name in sorted(files):
        with open(os.path.join(out, name), 'wb') as f:
            f.write(files[name])


def main(argv):
    parser = argparse.ArgumentParser(description='Write the interface language files.')
    parser.add_argument('--root', default=paths.ROOT, help='repository root')
    parser.add_argument('--out', required=True, help='output folder (the language folder of a data folder)')
    args = parser.parse_args(argv)
    try:
        write(generate(args.root), args.out)
    except (TableError, OSError) as e:
        print(f'gen_language: {e}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
