"""The colour every tile of the table must show, worked out from the facts tables under content/
and the data folder the build generated, by the table's colour rules. Nothing here asks the
program: a fault in its colour code shows as a difference.

Colours are (red, green, blue) tuples. Standard library only.
"""

import csv
import math
import os

ELEMENT_COUNT = 118

# Modes by the tag of their control: the six buttons, then the four of the "More" list.
MELTING_POINT, BOILING_POINT, ATOMIC_RADIUS, DEFAULT, DENSITY, NEUTRONS = range(6)
ELECTRONEGATIVITY, IONISATION_ENERGY, ELECTRON_AFFINITY, ATOMIC_WEIGHT = range(6, 10)

# A property mode's value turns into a scale index by a factor: melting point / 15, boiling
# point / 23, atomic radius x 0.9, density x 9, neutron count x 1.4.
PROPERTY_SCALE = {
    MELTING_POINT: lambda v: v / 15,
    BOILING_POINT: lambda v: v / 23,
    ATOMIC_RADIUS: lambda v: v * 0.9,
    DENSITY: lambda v: v * 9,
    NEUTRONS: lambda v: v * 1.4,
}
# The further modes run from 0 at the purple end to the value at the red end that their legend
# names: electronegativity 4, first ionisation energy 2400 kJ/mol, electron affinity 360 kJ/mol,
# atomic weight 300 u.
FACT_SCALE_TOP = {ELECTRONEGATIVITY: 4, IONISATION_ENERGY: 2400, ELECTRON_AFFINITY: 360, ATOMIC_WEIGHT: 300}

NO_VALUE = (0x66, 0x66, 0x66)
SILVER = (0xC0, 0xC0, 0xC0)
SOLID = (0xDB, 0x98, 0x77)
LIQUID = (0xB8, 0xE2, 0xBE)
GAS = (0xD6, 0xD9, 0xA8)
# The temperature view judges the states of the elements up to this one; the rest stay silver.
LAST_ELEMENT_WITH_STATE = 96


def hex_colour(text):
    text = text.strip().lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16))


def colour_text(colour):
    return "#%02X%02X%02X" % tuple(colour)


def scale_colour(index):
    """Entry index (0 to 255) of the 256-step scale from purple through blue, cyan, green and
    yellow to red."""
    i = index
    if i < 32:
        return (127 - 4 * i, 0, 127 + 4 * i)
    if i < 64:
        return (0, 8 * (i - 32), 255)
    if i < 96:
        return (0, 255, 255 - 8 * (i - 64))
    if i < 128:
        return (8 * (i - 96), 255, 0)
    return (255, 255 - 2 * (i - 128), 0)


def scale_index(scaled):
    """A scaled value as an index: rounded to the nearest whole number, halves to the even one
    (Python's round), kept within the scale."""
    return min(255, max(0, round(scaled)))


def _rounded_decimal(text):
    return round(float(text))


def _point(text):
    """A melting or boiling point of the element data file: "unknown", or kelvin with a "K"."""
    return 0 if text == "unknown" else _rounded_decimal(text[:-1])


def _data_lines(path):
    """The fields of each line of a data file: the first character is not read, a ':' ends each
    field, and what follows the last ':' is dropped."""
    with open(path, "rb") as f:
        for raw in f.read().decode("latin-1").splitlines():
            if len(raw) < 2:
                continue
            fields = raw[1:].split(":")[:-1]
            if fields:
                yield fields


class Facts:
    """The values the table's colours come from, by atomic number."""

    def __init__(self, source_dir, data_dir):
        self.symbol = {}
        self.category_colour = {}
        self.discovery_year = {}
        self.electronegativity = {}
        self.electron_affinity = {}
        self.atomic_weight = {}
        self.freezes = {}
        with open(os.path.join(source_dir, "content", "categories.csv"), newline="", encoding="utf-8") as f:
            colours = {int(row["category"]): hex_colour(row["colour"]) for row in csv.DictReader(f)}
        with open(os.path.join(source_dir, "content", "elements.csv"), newline="", encoding="utf-8") as f:
            for row in csv.DictReader(f):
                z = int(row["Z"])
                self.symbol[z] = row["symbol"]
                self.category_colour[z] = colours[int(row["category"])]
                year = row["discovery_year"].strip()
                self.discovery_year[z] = int(year) if year.isdigit() else 0
                self.electronegativity[z] = _optional_number(row["electronegativity_pauling"])
                affinity = row["electron_affinity_kJ_mol"].strip()
                # "<0": the negative ion is not stable, which is the low end of the scale.
                self.electron_affinity[z] = -1.0 if affinity.startswith("<") else _optional_number(affinity)
                self.atomic_weight[z] = _optional_number(row["atomic_mass"].strip("[]() "))
                self.freezes[z] = row.get("freezes_at_standard_pressure", "").strip() != "no"

        self.melting = dict.fromkeys(range(1, ELEMENT_COUNT + 1), 0)
        self.boiling = dict.fromkeys(range(1, ELEMENT_COUNT + 1), 0)
        self.radius = dict.fromkeys(range(1, ELEMENT_COUNT + 1), 0)
        self.density = dict.fromkeys(range(1, ELEMENT_COUNT + 1), 0)
        self.neutrons = dict.fromkeys(range(1, ELEMENT_COUNT + 1), 0)
        self.first_ionisation = dict.fromkeys(range(1, ELEMENT_COUNT + 1), 0)
        system = os.path.join(data_dir, "system")
        for fields in _data_lines(os.path.join(system, "elementdata.data")):
            z = int(fields[0])
            self.neutrons[z] = int(fields[2])
            self.melting[z] = _point(fields[3])
            self.boiling[z] = _point(fields[4])
            self.radius[z] = int(fields[5])
            self.density[z] = _rounded_decimal(fields[9])
        for fields in _data_lines(os.path.join(system, "ionenergies.data")):
            z = int(fields[0])
            first = fields[1].split(" ")[0] if len(fields) > 1 else ""
            self.first_ionisation[z] = _rounded_decimal(first) if first else 0
        if len(self.symbol) != ELEMENT_COUNT:
            raise ValueError("elements.csv does not list %d elements" % ELEMENT_COUNT)

    def z_of_symbol(self, symbol):
        for z, s in self.symbol.items():
            if s == symbol:
                return z
        return 0

    # -----------------------------------------------------------------------------------------
    # The colours of each view, as {atomic number: colour}.

    def default_colours(self):
        """The colours the table starts with: each element's category colour."""
        return dict(self.category_colour)

    def mode_colours(self, mode):
        if mode == DEFAULT:
            return self.default_colours()
        if mode in PROPERTY_SCALE:
            values = {
                MELTING_POINT: self.melting,
                BOILING_POINT: self.boiling,
                ATOMIC_RADIUS: self.radius,
                DENSITY: self.density,
                NEUTRONS: self.neutrons,
            }[mode]
            colours = {}
            for z in range(1, ELEMENT_COUNT + 1):
                index = scale_index(PROPERTY_SCALE[mode](values[z]))
                # Index 0 from element 90 on is dark grey, not the scale's purple.
                colours[z] = NO_VALUE if index == 0 and z >= 90 else scale_colour(index)
            return colours
        values = {
            ELECTRONEGATIVITY: self.electronegativity,
            IONISATION_ENERGY: {z: (v or None) for z, v in self.first_ionisation.items()},
            ELECTRON_AFFINITY: self.electron_affinity,
            ATOMIC_WEIGHT: self.atomic_weight,
        }[mode]
        top = FACT_SCALE_TOP[mode]
        colours = {}
        for z in range(1, ELEMENT_COUNT + 1):
            value = values[z]
            # An unknown fact is dark grey, whatever the element.
            colours[z] = NO_VALUE if value is None else scale_colour(scale_index(value * 255 / top))
        return colours

    def state_colours(self, kelvin):
        """The temperature view at kelvin, at standard pressure: solid up to and at the melting
        point, liquid up to and at the boiling point, gas above. An element whose boiling
        (sublimation) point lies below its melting point goes from solid straight to gas; one that
        never freezes at standard pressure (helium) is liquid down to 0 K. A state that cannot be
        judged (a point it needs is unknown) is silver, as are the elements after 96."""
        colours = {}
        for z in range(1, ELEMENT_COUNT + 1):
            colours[z] = {None: SILVER, "solid": SOLID, "liquid": LIQUID, "gas": GAS}[
                self.state(z, kelvin) if z <= LAST_ELEMENT_WITH_STATE else None]
        return colours

    def state(self, z, kelvin):
        melting, boiling = self.melting[z], self.boiling[z]
        if boiling and kelvin > boiling and (not melting or kelvin > melting or boiling < melting):
            return "gas"
        if not self.freezes[z]:
            return "liquid" if boiling else None
        if not melting:
            return None
        if kelvin <= melting or (boiling and boiling < melting):
            return "solid"
        return "liquid" if boiling else None

    def known_since_antiquity(self, z):
        return self.discovery_year[z] == 0


def _optional_number(text):
    text = text.strip()
    if not text:
        return None
    value = float(text)
    # The tables hold no true 0 of these facts; 0 stands for a value not known.
    return None if value == 0 or math.isnan(value) else value


class Faded:
    """What a tile of an element not yet discovered shows on the timeline: its colour faded most of
    the way toward the window's background."""

    def __init__(self, colour, background):
        self.colour = tuple(colour)
        self.background = tuple(background)

    def matches(self, seen, tolerance):
        for c, b, s in zip(self.colour, self.background, seen):
            if not min(c, b) - tolerance <= s <= max(c, b) + tolerance:
                return False
        # Nearer the background than the colour, by a clear margin.
        return _distance(seen, self.background) * 2 <= _distance(self.colour, self.background) + tolerance

    def __str__(self):
        return "%s faded toward %s" % (colour_text(self.colour), colour_text(self.background))


def _distance(a, b):
    return math.sqrt(sum((x - y) ** 2 for x, y in zip(a, b)))


def matches(expected, seen, tolerance):
    if isinstance(expected, Faded):
        return expected.matches(seen, tolerance)
    return all(abs(e - s) <= tolerance for e, s in zip(expected, seen))


def describe(expected):
    return str(expected) if isinstance(expected, Faded) else colour_text(expected)
