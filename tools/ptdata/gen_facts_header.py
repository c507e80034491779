#!/usr/bin/python3
"""Writes the C++ tables of the element facts as a header.

    PYTHONPATH=tools python3 -m ptdata.gen_facts_header --out FILE [--content DIR]

From content/elements.csv, content/categories.csv and content/graph_groups.csv
(read by tools/ptdata/elementfacts.py) it writes, in namespace ElementFacts:
  Symbols                 the chemical symbol of each element, index = atomic number (0 empty)
  Categories              the category 1 to 11 of each element, index = atomic number (0 none)
  CategoryColours         the tile colour (0xRRGGBB) of category 1 to 11, at index category - 1
  CategoryDescriptions    the chemical class of category 1 to 11, at index category - 1
  GraphGroupNames         the graph's group list, index = group number
  GraphGroupPeriods       the period a graph group charts (0: a category or all), by group number
  GraphGroupBlocks        the block ('s', 'p', 'd', 'f') a graph group charts (0: none)
  Period, Group, Block    the period 1 to 7, the group 1 to 18 (0 for the lanthanides and actinides
                          of no group) and the block letter of each element
  AtomicWeight            the standard atomic weight in u, or the mass number of the longest-lived
                          isotope where there is none (AtomicWeightIsMassNumber true)
  Electronegativity       Pauling electronegativity, 0 where unknown
  ElectronAffinity        first electron affinity in kJ/mol, 0 where unknown or where the negative
                          ion is not stable (ElectronAffinityIsNegative true: "<0" in the table)
  Density, DensityIsPerLitre
                          the density in g/cm3 (g/L for the gases, DensityIsPerLitre true), 0 unknown
  CrystalStructure        the crystal structure in the facts' words, empty where unknown
  CrystalLattice          the kind of lattice of it (ptdata.elementfacts LATTICES), 0 unknown
  DiscoveryYear           the year of the discovery, 0 for the elements known since antiquity
  Discoverers             the discoverers in UTF-8, separated by "; " (empty where none is named)
  NameGenderLanguages, NameGenders
                          the language codes of content/element_name_genders.csv and, per
                          language, the grammatical gender ('m', 'f', 'n') of each element's name
  Configurations          the ground-state electron configuration ("[Ar] 3d5 4s1"), predicted
                          from 104 on
  StandardStates          the state filter code of each element (elements.csv standard_state)
  LanguageCount, LanguageCodes, LanguageNames, LanguageIsTranslated, LanguageCodePages,
  LanguageMenu            the interface languages of content/languages.csv, by number, and
                          the language menu's items in menu order
  MeltingPointIsEstimate, BoilingPointIsEstimate
                          true where the element data file carries a published estimate (1 to 96
                          without a measured value)
Per-element arrays have index = atomic number, 0 unused.
The file is rewritten only when its text changes, so a build does not recompile
for nothing. Standard library only.
"""

import argparse
import sys

from ptdata import elementfacts, languages
from ptdata.outputfile import write_if_changed


def quoted(text):
    if not all(32 <= ord(c) < 127 for c in text) or '"' in text or "\\" in text:
        raise elementfacts.FactsError(f"'{text}' cannot be written as a plain C++ string")
    return f'"{text}"'


def wrapped(items, indent="    ", width=100):
    lines, line = [], indent
    for item in items:
        piece = item + ","
        if len(line) + len(piece) + 1 > width and line.strip():
            lines.append(line.rstrip())
            line = indent
        line += piece + " "
    if line.strip():
        lines.append(line.rstrip())
    return "\n".join(lines)


def utf8_quoted(text):
    if '"' in text or "\\" in text or any(ord(c) < 32 for c in text):
        raise elementfacts.FactsError(f"'{text}' cannot be written as a plain C++ string")
    return f'"{text}"'


def number(text, where):
    try:
        return float(text)
    except ValueError:
        raise elementfacts.FactsError(f"{where}: '{text}' is not a number") from None


def double(value):
    return repr(float(value))


def boolean(value):
    return "true" if value else "false"


# The code of each standard state, as the enum StandardState of core/table/physicalstate.h numbers
# them (the state filter's codes).
STATE_CODES = {"gas": 1, "solid": 2, "liquid": 3, "synthetic": 4}


def per_element(facts, column, convert, unknown="0"):
    values = [unknown]
    for z in range(1, elementfacts.ELEMENT_COUNT + 1):
        values.append(convert(facts.elements[z].get(column, ""), f"element {z}, {column}"))
    return values


def is_estimate(facts, key):
    # The element data file carries the estimate for 1 to 96 where nothing was measured.
    flags = ["false"]
    for z in range(1, elementfacts.ELEMENT_COUNT + 1):
        row = facts.elements[z]
        flags.append(boolean(z <= 96 and not row[key + "_K"] and row.get(key + "_estimate_K", "")))
    return flags


def element_arrays(facts):
    for column in ("period", "group", "block", "atomic_mass", "atomic_mass_src", "electronegativity_pauling",
                   "electron_affinity_kJ_mol", "melting_point_K", "boiling_point_K",
                   "melting_point_estimate_K", "boiling_point_estimate_K", "discovery_year",
                   "discoverers", "standard_state", "configuration"):
        if column not in facts.elements[1]:
            raise elementfacts.FactsError(f"elements.csv: no column {column}")

    def period(text, where):
        if text not in "1234567" or len(text) != 1:
            raise elementfacts.FactsError(f"{where}: period '{text}' is not 1 to 7")
        return text

    def group(text, where):
        if text == "":
            return "0"
        if not text.isdigit() or not 1 <= int(text) <= 18:
            raise elementfacts.FactsError(f"{where}: group '{text}' is not 1 to 18")
        return text

    def block(text, where):
        if text not in ("s", "p", "d", "f"):
            raise elementfacts.FactsError(f"{where}: block '{text}' is not s, p, d or f")
        return f"'{text}'"

    def weight(text, where):
        return double(number(text, where))

    def optional(text, where):
        return double(number(text, where)) if text else "0.0"

    def affinity(text, where):
        return "0.0" if text in ("", "<0") else double(number(text, where))

    def year(text, where):
        if text == "ancient":
            return "0"
        if not text.isdigit():
            raise elementfacts.FactsError(f"{where}: discovery year '{text}' is neither a year nor 'ancient'")
        return text

    return {
        "discovery_years": per_element(facts, "discovery_year", year),
        "standard_states": per_element(facts, "standard_state", lambda t, w: str(STATE_CODES[t])),
        "discoverers": per_element(facts, "discoverers", lambda t, w: utf8_quoted(t), quoted("")),
        "periods": per_element(facts, "period", period),
        "configurations": per_element(facts, "configuration", lambda t, w: quoted(t), quoted("")),
        "groups": per_element(facts, "group", group),
        "blocks": per_element(facts, "block", block, "0"),
        "weights": per_element(facts, "atomic_mass", weight, "0.0"),
        "mass_numbers": per_element(facts, "atomic_mass_src",
                                    lambda t, w: boolean(t == "neutron_isotope"), "false"),
        "electronegativities": per_element(facts, "electronegativity_pauling", optional, "0.0"),
        "affinities": per_element(facts, "electron_affinity_kJ_mol", affinity, "0.0"),
        "negative_affinities": per_element(facts, "electron_affinity_kJ_mol",
                                           lambda t, w: boolean(t == "<0"), "false"),
        "melting_estimates": is_estimate(facts, "melting_point"),
        "boiling_estimates": is_estimate(facts, "boiling_point"),
        "densities": per_element(facts, "density", optional, "0.0"),
        "densities_per_litre": per_element(facts, "density_unit", lambda t, w: boolean(t == "g/L"), "false"),
        "crystal_structures": per_element(facts, "crystal_structure", lambda t, w: utf8_quoted(t), quoted("")),
        "lattices": per_element(facts, "crystal_structure",
                                lambda t, w: str(elementfacts.LATTICES.index(elementfacts.lattice_of(t))), "0"),
        "freezes": ["false" if facts.elements[z].get("freezes_at_standard_pressure") == "no" else "true"
                    for z in range(1, 119)],
    }


def language_text(content):
    """The C++ tables of content/languages.csv."""
    table = languages.load(content)
    codes = [quoted(lang.code) for lang in table]
    names = [quoted(lang.name) for lang in table]
    translated = [boolean(bool(lang.translation)) for lang in table]
    code_pages = [lang.code_page[2:] for lang in table]
    menu = [f"{{{quoted(lang.menu_item)}, {lang.number}}}" for lang in languages.in_menu_order(table)]
    return f"""// The interface languages (content/languages.csv); index = language number, the value the
// settings file keeps. Each language's files in the data folder carry its code.
inline constexpr int LanguageCount = {len(table)};
inline constexpr std::array<const char *, LanguageCount> LanguageCodes = {{
{wrapped(codes)}
}};
// The name of each language as the language button shows it.
inline constexpr std::array<const char *, LanguageCount> LanguageNames = {{
{wrapped(names)}
}};
// True where the interface has a translation into the language (:/i18n/*_<code>.qm); English is
// the source language.
inline constexpr std::array<bool, LanguageCount> LanguageIsTranslated = {{
{wrapped(translated)}
}};

// The Windows code page of each language's files in the data folder (1252 or 1250).
inline constexpr std::array<int, LanguageCount> LanguageCodePages = {{
{wrapped(code_pages)}
}};

// The language menu's items in menu order: each item's objectName and the language it loads.
struct LanguageMenuItem
{{
    const char *objectName;
    int language;
}};
inline constexpr std::array<LanguageMenuItem, LanguageCount> LanguageMenu = {{{{
{wrapped(menu)}
}}}};
"""


PER_ELEMENT = "ElementCount + 1"


def array(comment, element_type, size, name, values):
    """One constant array of the header under its comment (lines starting with //)."""
    return (f"{comment}\ninline constexpr std::array<{element_type}, {size}> {name} = {{\n"
            f"{wrapped(values)}\n}};\n")


def table_text(facts):
    """The symbols, the categories and the graph's group list."""
    count = elementfacts.ELEMENT_COUNT
    categories = [facts.categories[c] for c in range(1, elementfacts.CATEGORY_COUNT + 1)]
    groups = facts.graph_groups
    return [
        array("// The chemical symbol of each element; index = atomic number, 0 holds an empty text.",
              "const char *", PER_ELEMENT, "Symbols",
              [quoted("")] + [quoted(facts.symbol(z)) for z in range(1, count + 1)]),
        array("// The category (1 to CategoryCount) of each element; index = atomic number, 0 holds 0.",
              "int", PER_ELEMENT, "Categories", ["0"] + [str(facts.category_of[z]) for z in range(1, count + 1)]),
        array("// The tile colour (0xRRGGBB) of each category, at index category - 1.",
              "unsigned int", "CategoryCount", "CategoryColours", [f"0x{c.colour[1:]}" for c in categories]),
        array("// The chemical class of the members of each category, at index category - 1.",
              "const char *", "CategoryCount", "CategoryDescriptions", [quoted(c.chemical_class) for c in categories]),
        array("// The graph's group list; index = group number. A group charts all elements (0), one period\n"
              "// (GraphGroupPeriods), one block (GraphGroupBlocks) or else category n (group n).",
              "const char *", "GraphGroupCount", "GraphGroupNames", [quoted(g.name) for g in groups]),
        array("// The period (1 to 7) a graph group charts; 0 for a group of all elements or of a category.",
              "int", "GraphGroupCount", "GraphGroupPeriods", [str(g.period or 0) for g in groups]),
        array("// The block ('s', 'p', 'd' or 'f') a graph group charts; 0 for any other group.",
              "char", "GraphGroupCount", "GraphGroupBlocks", [f"'{g.block}'" if g.block else "0" for g in groups]),
    ]


# The per-element arrays of element_arrays(): (comment, C++ type, name, key).
ELEMENT_ARRAYS = [
    ("// The period (1 to 7) of each element; index = atomic number, 0 holds 0.", "int", "Period", "periods"),
    ("// The group (1 to 18) of each element; 0 for the lanthanides and actinides of no group (cerium to\n"
     "// lutetium, thorium to lawrencium). Index = atomic number, 0 holds 0.", "int", "Group", "groups"),
    ("// The block ('s', 'p', 'd' or 'f') of each element; index = atomic number, 0 holds 0.",
     "char", "Block", "blocks"),
    ("// The standard atomic weight in u (IUPAC 2016) of each element, or the mass number of its\n"
     "// longest-lived isotope where it has none (AtomicWeightIsMassNumber); index = atomic number.",
     "double", "AtomicWeight", "weights"),
    ("// True where AtomicWeight holds a mass number, written in brackets.",
     "bool", "AtomicWeightIsMassNumber", "mass_numbers"),
    ("// The electronegativity on the Pauling scale; 0 where unknown. Index = atomic number.",
     "double", "Electronegativity", "electronegativities"),
    ("// The first electron affinity in kJ/mol; 0 where unknown or where the negative ion is not stable\n"
     "// (ElectronAffinityIsNegative). Index = atomic number.", "double", "ElectronAffinity", "affinities"),
    ("// True where the element's negative ion is not stable: its electron affinity is below 0.",
     "bool", "ElectronAffinityIsNegative", "negative_affinities"),
    ("// The density as the facts give it, in g/cm3, or in g/L where DensityIsPerLitre (the gases);\n"
     "// 0 where unknown. Index = atomic number.", "double", "Density", "densities"),
    ("// True where Density is in g/L.", "bool", "DensityIsPerLitre", "densities_per_litre"),
    ("// The crystal structure in the facts' English words (\"body-centred cubic\"), in UTF-8; empty\n"
     "// where none is known. Index = atomic number.", "const char *", "CrystalStructure", "crystal_structures"),
    ("// The kind of lattice of each element's crystal structure, as the program's Lattice enumeration\n"
     "// numbers them (0 unknown); LatticeCount kinds in all. Index = atomic number.",
     "int", "CrystalLattice", "lattices"),
    ("// True where the element data file's melting point is a published estimate, not a measurement.",
     "bool", "MeltingPointIsEstimate", "melting_estimates"),
    ("// True where the element data file's boiling point is a published estimate, not a measurement.",
     "bool", "BoilingPointIsEstimate", "boiling_estimates"),
    ("// False where the element never freezes at standard pressure (helium stays liquid down to 0 K; its\n"
     "// melting point is that under pressure).", "bool", "FreezesAtStandardPressure", "freezes"),
    ("// The state filter code of each element (1 gas, 2 solid, 3 liquid, 4 synthetic, as StandardState);\n"
     "// index = atomic number, 0 holds 0.", "int", "StandardStates", "standard_states"),
    ("// The ground-state electron configuration of each element, the noble-gas core in brackets\n"
     "// (\"[Ar] 3d5 4s1\"); predicted from element 104 on. Index = atomic number, 0 holds an empty text.",
     "const char *", "Configurations", "configurations"),
    ("// The year each element was discovered; 0 for the elements known since antiquity.",
     "int", "DiscoveryYear", "discovery_years"),
    ("// The discoverers of each element in UTF-8, separated by \"; \"; empty where none is named.",
     "const char *", "Discoverers", "discoverers"),
]


def element_text(facts):
    e = element_arrays(facts)
    e["freezes"] = ["true"] + e["freezes"]
    return [array(comment, element_type, PER_ELEMENT, name, e[key])
            for comment, element_type, name, key in ELEMENT_ARRAYS]


def gender_text(facts, content):
    genders = elementfacts.load_name_genders(facts, content)
    gender_languages = [quoted(code) for code in genders]
    # Each language's row in two braces, as the array of arrays is written.
    gender_rows = ",\n".join("    {{\n" + wrapped(["0"] + [f"'{g}'" for g in column[1:]], "        ") + "\n    }}"
                             for column in genders.values())
    return f"""// The languages whose texts agree with the grammatical gender of an element's name, and per
// language the gender of each name ('m', 'f' or 'n'; index = atomic number, 0 unused).
inline constexpr std::array<const char *, {len(genders)}> NameGenderLanguages = {{{{ {", ".join(gender_languages)} }}}};
inline constexpr std::array<std::array<char, ElementCount + 1>, {len(genders)}> NameGenders = {{{{
{gender_rows}
}}}};
"""


def header_text(facts, content=elementfacts.CONTENT):
    blocks = table_text(facts) + element_text(facts) + [gender_text(facts, content), language_text(content)]
    return f"""// Generated by tools/ptdata/gen_facts_header.py from content/elements.csv, content/categories.csv,
// content/graph_groups.csv and content/languages.csv. Do not edit: change those tables and rebuild.
#pragma once

#include <array>

namespace ElementFacts {{

inline constexpr int ElementCount = {elementfacts.ELEMENT_COUNT};
inline constexpr int CategoryCount = {elementfacts.CATEGORY_COUNT};
inline constexpr int GraphGroupCount = {len(facts.graph_groups)};
inline constexpr int LatticeCount = {len(elementfacts.LATTICES)};

{chr(10).join(blocks)}
}} // namespace ElementFacts
"""


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="header to write")
    parser.add_argument("--content", default=elementfacts.CONTENT, help="folder of the facts tables")
    args = parser.parse_args(argv)
    try:
        facts = elementfacts.load(args.content)
        for number, group in enumerate(facts.graph_groups):
            if group.category is not None and group.category != number:
                raise elementfacts.FactsError(f"graph group {number} charts category {group.category}: "
                                              "the graph selects a group's elements by the category "
                                              "of the same number")
        text = header_text(facts, args.content)
    except (elementfacts.FactsError, languages.LanguageError, OSError, ValueError) as error:
        print(f"gen_facts_header: {error}", file=sys.stderr)
        return 1
    write_if_changed(args.out, text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
