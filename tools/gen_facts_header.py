#!/usr/bin/python3
"""Writes the C++ tables of the element facts as a header.

    /usr/bin/python3 tools/gen_facts_header.py --out FILE [--content DIR]

From content/elements.csv, content/categories.csv and content/graph_groups.csv
(read by tools/elementfacts.py) it writes, in namespace ElementFacts:
  Symbols                 the chemical symbol of each element, index = atomic number (0 empty)
  Categories              the category 1 to 11 of each element, index = atomic number (0 none)
  CategoryColours         the tile colour (0xRRGGBB) of category 1 to 11, at index category - 1
  CategoryDescriptions    the chemical class of category 1 to 11, at index category - 1
  GraphGroupNames         the graph's group list, index = group number
  GraphGroupPeriods       the period a graph group charts (0: a category or all), by group number
  GraphGroupBlocks        the block ('s', 'p', 'd', 'f') a graph group charts (0: none)
  Period, Block           the period 1 to 7 and the block letter of each element
  AtomicWeight            the standard atomic weight in u, or the mass number of the longest-lived
                          isotope where there is none (AtomicWeightIsMassNumber true)
  Electronegativity       Pauling electronegativity, 0 where unknown
  ElectronAffinity        first electron affinity in kJ/mol, 0 where unknown or where the negative
                          ion is not stable (ElectronAffinityIsNegative true: "<0" in the table)
  DiscoveryYear           the year of the discovery, 0 for the elements known since antiquity
  Discoverers             the discoverers in UTF-8, separated by "; " (empty where none is named)
  NameGenderLanguages, NameGenders
                          the language codes of content/element_name_genders.csv and, per
                          language, the grammatical gender ('m', 'f', 'n') of each element's name
  Configurations          the ground-state electron configuration ("[Ar] 3d5 4s1"), predicted
                          from 104 on
  MeltingPointIsEstimate, BoilingPointIsEstimate
                          true where the element data file carries a published estimate (1 to 96
                          without a measured value)
Per-element arrays have index = atomic number, 0 unused.
The file is rewritten only when its text changes, so a build does not recompile
for nothing. Standard library only.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import elementfacts  # noqa: E402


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
    for column in ("period", "block", "atomic_mass", "atomic_mass_src", "electronegativity_pauling",
                   "electron_affinity_kJ_mol", "melting_point_K", "boiling_point_K",
                   "melting_point_estimate_K", "boiling_point_estimate_K", "discovery_year",
                   "discoverers", "configuration"):
        if column not in facts.elements[1]:
            raise elementfacts.FactsError(f"elements.csv: no column {column}")

    def period(text, where):
        if text not in "1234567" or len(text) != 1:
            raise elementfacts.FactsError(f"{where}: period '{text}' is not 1 to 7")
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
        "discoverers": per_element(facts, "discoverers", lambda t, w: utf8_quoted(t), quoted("")),
        "periods": per_element(facts, "period", period),
        "configurations": per_element(facts, "configuration", lambda t, w: quoted(t), quoted("")),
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
        "freezes": ["false" if facts.elements[z].get("freezes_at_standard_pressure") == "no" else "true"
                    for z in range(1, 119)],
    }


def header_text(facts, content=elementfacts.CONTENT):
    count = elementfacts.ELEMENT_COUNT
    genders = elementfacts.load_name_genders(facts, content)
    gender_languages = [quoted(code) for code in genders]
    gender_rows = ",\n".join("    {{\n" + wrapped(["0"] + [f"'{g}'" for g in column[1:]], "        ") + "\n    }}"
                             for column in genders.values())
    categories = [facts.categories[c] for c in range(1, elementfacts.CATEGORY_COUNT + 1)]
    symbols = [quoted("")] + [quoted(facts.symbol(z)) for z in range(1, count + 1)]
    members = ["0"] + [str(facts.category_of[z]) for z in range(1, count + 1)]
    colours = [f"0x{c.colour[1:]}" for c in categories]
    descriptions = [quoted(c.chemical_class) for c in categories]
    groups = [quoted(g.name) for g in facts.graph_groups]
    group_periods = [str(g.period or 0) for g in facts.graph_groups]
    group_blocks = [f"'{g.block}'" if g.block else "0" for g in facts.graph_groups]
    e = element_arrays(facts)
    return f"""// Generated by tools/gen_facts_header.py from content/elements.csv, content/categories.csv and
// content/graph_groups.csv. Do not edit: change those tables and rebuild.
#pragma once

#include <array>

namespace ElementFacts {{

inline constexpr int ElementCount = {count};
inline constexpr int CategoryCount = {len(categories)};
inline constexpr int GraphGroupCount = {len(groups)};

// The chemical symbol of each element; index = atomic number, 0 holds an empty text.
inline constexpr std::array<const char *, ElementCount + 1> Symbols = {{
{wrapped(symbols)}
}};

// The category (1 to CategoryCount) of each element; index = atomic number, 0 holds 0.
inline constexpr std::array<int, ElementCount + 1> Categories = {{
{wrapped(members)}
}};

// The tile colour (0xRRGGBB) of each category, at index category - 1.
inline constexpr std::array<unsigned int, CategoryCount> CategoryColours = {{
{wrapped(colours)}
}};

// The chemical class of the members of each category, at index category - 1.
inline constexpr std::array<const char *, CategoryCount> CategoryDescriptions = {{
{wrapped(descriptions)}
}};

// The graph's group list; index = group number. A group charts all elements (0), one period
// (GraphGroupPeriods), one block (GraphGroupBlocks) or else category n (group n).
inline constexpr std::array<const char *, GraphGroupCount> GraphGroupNames = {{
{wrapped(groups)}
}};

// The period (1 to 7) a graph group charts; 0 for a group of all elements or of a category.
inline constexpr std::array<int, GraphGroupCount> GraphGroupPeriods = {{
{wrapped(group_periods)}
}};

// The block ('s', 'p', 'd' or 'f') a graph group charts; 0 for any other group.
inline constexpr std::array<char, GraphGroupCount> GraphGroupBlocks = {{
{wrapped(group_blocks)}
}};

// The period (1 to 7) of each element; index = atomic number, 0 holds 0.
inline constexpr std::array<int, ElementCount + 1> Period = {{
{wrapped(e["periods"])}
}};

// The block ('s', 'p', 'd' or 'f') of each element; index = atomic number, 0 holds 0.
inline constexpr std::array<char, ElementCount + 1> Block = {{
{wrapped(e["blocks"])}
}};

// The standard atomic weight in u (IUPAC 2016) of each element, or the mass number of its
// longest-lived isotope where it has none (AtomicWeightIsMassNumber); index = atomic number.
inline constexpr std::array<double, ElementCount + 1> AtomicWeight = {{
{wrapped(e["weights"])}
}};

// True where AtomicWeight holds a mass number, written in brackets.
inline constexpr std::array<bool, ElementCount + 1> AtomicWeightIsMassNumber = {{
{wrapped(e["mass_numbers"])}
}};

// The electronegativity on the Pauling scale; 0 where unknown. Index = atomic number.
inline constexpr std::array<double, ElementCount + 1> Electronegativity = {{
{wrapped(e["electronegativities"])}
}};

// The first electron affinity in kJ/mol; 0 where unknown or where the negative ion is not stable
// (ElectronAffinityIsNegative). Index = atomic number.
inline constexpr std::array<double, ElementCount + 1> ElectronAffinity = {{
{wrapped(e["affinities"])}
}};

// True where the element's negative ion is not stable: its electron affinity is below 0.
inline constexpr std::array<bool, ElementCount + 1> ElectronAffinityIsNegative = {{
{wrapped(e["negative_affinities"])}
}};

// True where the element data file's melting point is a published estimate, not a measurement.
inline constexpr std::array<bool, ElementCount + 1> MeltingPointIsEstimate = {{
{wrapped(e["melting_estimates"])}
}};

// True where the element data file's boiling point is a published estimate, not a measurement.
inline constexpr std::array<bool, ElementCount + 1> BoilingPointIsEstimate = {{
{wrapped(e["boiling_estimates"])}
}};

// False where the element never freezes at standard pressure (helium stays liquid down to 0 K; its
// melting point is that under pressure).
inline constexpr std::array<bool, ElementCount + 1> FreezesAtStandardPressure = {{
{wrapped(["true"] + e["freezes"])}
}};

// The ground-state electron configuration of each element, the noble-gas core in brackets
// ("[Ar] 3d5 4s1"); predicted from element 104 on. Index = atomic number, 0 holds an empty text.
inline constexpr std::array<const char *, ElementCount + 1> Configurations = {{
{wrapped(e["configurations"])}
}};

// The year each element was discovered; 0 for the elements known since antiquity.
inline constexpr std::array<int, ElementCount + 1> DiscoveryYear = {{
{wrapped(e["discovery_years"])}
}};

// The discoverers of each element in UTF-8, separated by "; "; empty where none is named.
inline constexpr std::array<const char *, ElementCount + 1> Discoverers = {{
{wrapped(e["discoverers"])}
}};

// The languages whose texts agree with the grammatical gender of an element's name, and per
// language the gender of each name ('m', 'f' or 'n'; index = atomic number, 0 unused).
inline constexpr std::array<const char *, {len(genders)}> NameGenderLanguages = {{{{ {", ".join(gender_languages)} }}}};
inline constexpr std::array<std::array<char, ElementCount + 1>, {len(genders)}> NameGenders = {{{{
{gender_rows}
}}}};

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
    except (elementfacts.FactsError, OSError, ValueError) as error:
        print(f"gen_facts_header: {error}", file=sys.stderr)
        return 1
    old = None
    if os.path.exists(args.out):
        with open(args.out, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
        with open(args.out, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
