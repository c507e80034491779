"""The interface languages of content/languages.csv, the one list the program, the build and the
tools share.

Columns: number (0 to n-1, the Language value of the settings file), code (the language's files
in the data folder: language_<code>.txt, help/<code>/), name (as the language button shows it),
menu_order (1 to n, the place in the language menu), menu_item (the objectName of the menu's
item), translation (the code again where the interface has a translation,
translations/*_<code>.ts; empty for English, the source language), flag (the design
draw_flags.py draws: a named design, or "horizontal"/"vertical" and three #RRGGBB stripes),
code_page (the code page of the language's files in the data folder: cp1252 or cp1250). Standard
library only.
"""

import csv
import functools
import os
import re

from ptdata.paths import CONTENT

COLUMNS = ["number", "code", "name", "menu_order", "menu_item", "translation", "flag", "code_page"]
# The single-byte code pages of the data folder's files.
CODE_PAGES = ("cp1252", "cp1250")


class LanguageError(Exception):
    pass


class Language:
    def __init__(self, row, where):
        self.number = _whole_number(row["number"], where)
        self.menu_order = _whole_number(row["menu_order"], where)
        self.code = row["code"]
        self.name = row["name"]
        self.menu_item = row["menu_item"]
        self.translation = row["translation"]
        self.flag = row["flag"]
        self.code_page = row["code_page"]
        if not re.fullmatch(r"[a-z]{2}", self.code):
            raise LanguageError(f"{where}: code '{self.code}' is not two small letters")
        if not self.name.isascii() or not self.name.isprintable() or not self.name:
            raise LanguageError(f"{where}: name '{self.name}' is not plain ASCII")
        if not re.fullmatch(r"[A-Za-z][A-Za-z0-9]*", self.menu_item):
            raise LanguageError(f"{where}: menu item '{self.menu_item}' is not an object name")
        if self.code_page not in CODE_PAGES:
            raise LanguageError(f"{where}: code page '{self.code_page}' is not {' or '.join(CODE_PAGES)}")
        # The interface translator finds a language's translation by the language's code.
        if self.translation not in ("", self.code):
            raise LanguageError(f"{where}: translation '{self.translation}' is neither empty nor the code")


def _whole_number(text, where):
    if not text.isdigit():
        raise LanguageError(f"{where}: '{text}' is not a whole number")
    return int(text)


def read(path):
    if not os.path.exists(path):
        raise LanguageError(f"{path} is missing")
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.DictReader(f)
        if reader.fieldnames != COLUMNS:
            raise LanguageError(f"{path}: the columns must be {', '.join(COLUMNS)}")
        return [Language(row, f"{path}:{line}") for line, row in enumerate(reader, 2)]


def check(languages, path):
    """The numbers run 0 to n-1 in order, the menu places 1 to n, codes and items are unique."""
    count = len(languages)
    if [lang.number for lang in languages] != list(range(count)):
        raise LanguageError(f"{path}: the numbers must run from 0 to {count - 1} in order")
    if sorted(lang.menu_order for lang in languages) != list(range(1, count + 1)):
        raise LanguageError(f"{path}: menu_order must give each place from 1 to {count} once")
    for column in ("code", "menu_item", "name"):
        values = [getattr(lang, column) for lang in languages]
        if len(set(values)) != count:
            raise LanguageError(f"{path}: two languages share a {column}")
    if not languages or languages[0].translation:
        raise LanguageError(f"{path}: language 0 is the source language, with no translation")


def load(content=CONTENT):
    """The languages by number."""
    path = os.path.join(content, "languages.csv")
    languages = read(path)
    check(languages, path)
    return languages


def codes(content=CONTENT):
    return [lang.code for lang in load(content)]


@functools.lru_cache(maxsize=None)
def _code_pages(content):
    return {lang.code: lang.code_page for lang in load(content)}


def code_page(code, content=CONTENT):
    """The code page ("cp1252", "cp1250") of the files of a language code."""
    if code not in _code_pages(content):
        raise LanguageError(f"no language with the code '{code}'")
    return _code_pages(content)[code]


def code_page_of_file(relpath, content=CONTENT):
    """The code page of a file of the data folder: a language's help page (help/<code>/...) or
    language file (..._<code>.txt) has its language's, every other file Windows-1252."""
    match = re.match(r"help/([a-z]{2})/", relpath.replace("\\", "/")) or re.search(r"_([a-z]{2})\.txt$", relpath)
    return _code_pages(content).get(match.group(1), "cp1252") if match else "cp1252"


def in_menu_order(languages):
    return sorted(languages, key=lambda lang: lang.menu_order)
