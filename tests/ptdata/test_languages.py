"""The language list of content/languages.csv and the flags drawn from it."""

import os
import shutil
import tempfile
import unittest

from ptdata import draw_flags, languages
from ptdata.paths import CONTENT


class LanguageList(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.tmp.name, "languages.csv")
        self.restore()

    def restore(self):
        shutil.copy(os.path.join(CONTENT, "languages.csv"), self.path)

    def tearDown(self):
        self.tmp.cleanup()

    def edit(self, old, new):
        with open(self.path, encoding="utf-8") as f:
            text = f.read()
        self.assertIn(old, text)
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new, 1))

    def test_shipped_list(self):
        table = languages.load()
        self.assertEqual(table[0].code, "uk")
        self.assertEqual(table[0].translation, "")
        self.assertEqual([lang.number for lang in table], list(range(len(table))))
        menu = languages.in_menu_order(table)
        self.assertEqual(menu[0].name, "English")
        self.assertEqual(sorted(lang.code for lang in menu), sorted(languages.codes()))

    def test_damaged_lists_are_refused(self):
        cases = [
            ("numbers out of order", "2,fr,", "5,fr,", "numbers must run from 0"),
            ("menu place twice", "2,fr,Francais,2,", "2,fr,Francais,3,", "each place from 1"),
            ("code twice", "2,fr,Francais,2,Francais1,fr,", "2,nl,Francais,2,Francais1,nl,", "share a code"),
            ("translation other than the code", "Francais1,fr,", "Francais1,de,", "neither empty nor the code"),
            ("English translated", "English1,,", "English1,uk,", "language 0 is the source language"),
            ("code of three letters", "2,fr,", "2,fra,", "not two small letters"),
            ("menu item not an object name", "Francais1", "Francais 1", "not an object name"),
            ("number not a number", "2,fr,", "two,fr,", "not a whole number"),
            ("a column missing", ",code_page\n", "\n", "the columns must be"),
            ("unknown code page", ",cp1252\n", ",utf-8\n", "code page 'utf-8'"),
        ]
        for label, old, new, message in cases:
            with self.subTest(label):
                self.restore()
                self.edit(old, new)
                with self.assertRaisesRegex(languages.LanguageError, message):
                    languages.load(self.tmp.name)

    def test_code_pages_of_files(self):
        self.assertEqual(languages.code_page("cz"), "cp1250")
        self.assertEqual(languages.code_page("de"), "cp1252")
        with self.assertRaises(languages.LanguageError):
            languages.code_page("xx")
        for path, page in (("help/cz/graph.htm", "cp1250"), ("language/language_cz.txt", "cp1250"),
                           ("help/de/graph.htm", "cp1252"), ("language/text_uk.txt", "cp1252"),
                           ("elements/26.htm", "cp1252"), ("glossary/cz.htm", "cp1252")):
            with self.subTest(path=path):
                self.assertEqual(languages.code_page_of_file(path), page)

    def test_missing_list(self):
        with self.assertRaisesRegex(languages.LanguageError, "missing"):
            languages.load(os.path.join(self.tmp.name, "nowhere"))


class FlagDesigns(unittest.TestCase):
    def test_stripes(self):
        across = draw_flags.design_shape("horizontal #000000 #DD0000 #FFCE00")
        self.assertEqual(across(8, 0.5), (0, 0, 0))
        self.assertEqual(across(8, 4.5), (0xDD, 0, 0))
        self.assertEqual(across(8, 11.5), (0xFF, 0xCE, 0))
        down = draw_flags.design_shape("vertical #0055A4 #FFFFFF #EF4135")
        self.assertEqual(down(4.9, 6), (0, 0x55, 0xA4))
        self.assertEqual(down(5.1, 6), (0xFF, 0xFF, 0xFF))
        self.assertEqual(down(11.1, 6), (0xEF, 0x41, 0x35))

    def test_named_design(self):
        self.assertIs(draw_flags.design_shape("sweden"), draw_flags.sweden)

    def test_unknown_designs_are_refused(self):
        for design in ("", "atlantis", "horizontal #000000 #DD0000", "vertical #000000 #DD0000 red",
                       "diagonal #000000 #DD0000 #FFCE00", "sweden sweden"):
            with self.subTest(design=design):
                with self.assertRaises(languages.LanguageError):
                    draw_flags.design_shape(design)

    def test_every_language_has_a_flag(self):
        self.assertEqual([code for code, _ in draw_flags.flags()], languages.codes())

    def test_flag_picture(self):
        picture = draw_flags.render(draw_flags.design_shape("sweden"))
        self.assertEqual((len(picture), len(picture[0])), (16, 16))
        self.assertEqual(picture[0][0][3], 0, "the rows above the flag are transparent")
        self.assertEqual(picture[draw_flags.TOP + 1][1], (0, 0x6A, 0xA7, 255))
        self.assertTrue(draw_flags.png_bytes(picture).startswith(b"\x89PNG\r\n\x1a\n"))


if __name__ == "__main__":
    unittest.main()
