"""Readers for the Debian data packages the facts tables are built from.

Each reader returns plain dictionaries keyed by atomic number. Nothing here
decides between sources; build_facts.py does that.
"""

import json
import os
import re
import subprocess
import tempfile
import xml.etree.ElementTree as ET

PYMATGEN_JSON = "/usr/lib/python3/dist-packages/pymatgen/core/periodic_table.json"
KALZIUM_ELEMENTS = "/usr/share/libkdeedu/data/elements.xml"
KALZIUM_ISOTOPES = "/usr/share/libkdeedu/data/isotopes.xml"
BODR_ELEMENTS = "/usr/share/bodr/elements.xml"
BODR_ISOTOPES = "/usr/share/bodr/isotopes.xml"
CML = "{http://www.xml-cml.org/schema}"

HERE = os.path.dirname(os.path.abspath(__file__))


def _number(text):
    """The leading decimal number of a text such as '1811 K', else None."""
    if text is None:
        return None
    m = re.match(r"\s*(-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?)", str(text))
    return float(m.group(1)) if m else None


def load_pymatgen():
    with open(PYMATGEN_JSON, encoding="utf-8") as f:
        raw = json.load(f)
    out = {}
    for sym, e in raw.items():
        z = e["Atomic no"]
        rec = {"symbol": sym, "name": e.get("Name"), "mass": e.get("Atomic mass")}
        for key, field in (("melting_point", "Melting point"), ("boiling_point", "Boiling point")):
            text = e.get(field)
            # "about 1900 K" and "no data K" are estimates or gaps
            if isinstance(text, str) and not text.startswith(("about", "no data")):
                rec[key] = _number(text)
            # estimates are kept apart ("about 1900 K", "maybe about 300 K")
            m = re.match(r"(?:maybe )?about (\d+(?:\.\d+)?) K", text or "") if isinstance(text, str) else None
            if m:
                rec[key + "_estimate"] = float(m.group(1))
        for key, field in (("atomic_radius", "Atomic radius"),
                           ("calculated_radius", "Atomic radius calculated"),
                           ("vdw_radius", "Van der waals radius")):
            v = e.get(field)
            if isinstance(v, (int, float)):
                rec[key] = float(v) * 100.0  # angstrom -> pm
        d = e.get("Density of solid")
        if isinstance(d, str) and not d.startswith("no data"):
            rec["density_solid"] = _number(d) / 1000.0  # kg/m3 -> g/cm3
        es = e.get("Electronic structure")
        if isinstance(es, str):
            tentative = "tentative" in es
            es = re.sub(r"\s*\(tentative\)", "", es)
            es = es.replace("<sup>", "").replace("</sup>", "").replace(".", " ")
            rec["configuration"] = es.strip()
            rec["configuration_tentative"] = tentative
        # "80 W m<sup>-1</sup> K<sup>-1</sup>"; "no data ..." is a gap
        tc = e.get("Thermal conductivity")
        if isinstance(tc, str) and re.match(r"\s*\d", tc):
            rec["thermal_conductivity"] = _number(tc)
        # "10 10<sup>-8</sup> &Omega; m" only: "about", "&gt;", "high" and direction-dependent
        # values are no measurements to take
        resistivity = (e.get("Electrical resistivity") or "").strip()
        m = re.fullmatch(r"(\d+(?:\.\d+)?) 10<sup>(-?\d+)</sup> &Omega; m", resistivity)
        if m:
            rec["resistivity_ohm_m"] = float(m.group(1)) * 10.0 ** int(m.group(2))
        rec["ionisation_eV"] = list(e.get("Ionization energies") or [])
        rec["electronegativity"] = e.get("X")
        rec["electron_affinity_eV"] = e.get("Electron affinity")
        rec["common_oxidation_states"] = list(e.get("Common oxidation states") or [])
        rec["oxidation_states"] = list(e.get("Oxidation states") or [])
        out[z] = rec
    return out


def load_elemental(workdir=None):
    """Compiles elemental_dump.cc against libelemental and reads its output."""
    tmp = workdir or tempfile.mkdtemp(prefix="elemental_")
    exe = os.path.join(tmp, "elemental_dump")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "libelemental"],
                           check=True, capture_output=True, text=True).stdout.split()
    subprocess.run(["g++", "-std=c++17", "-w", os.path.join(HERE, "elemental_dump.cc"),
                    "-o", exe] + flags, check=True)
    text = subprocess.run([exe], check=True, capture_output=True, text=True,
                          env=dict(os.environ, LANG="C", LC_ALL="C")).stdout
    out = {}
    for line in text.splitlines():
        parts = line.split("\t")
        z = int(parts[0])
        key, qual = parts[1], parts[2]
        out.setdefault(z, {})[key] = (qual, parts[3:])
    return out


def load_periodictable():
    import periodictable
    out = {}
    for el in periodictable.elements:
        if el.number == 0:
            continue
        rec = {"symbol": el.symbol, "name": el.name, "mass": el.mass}
        if getattr(el, "covalent_radius", None):
            rec["covalent_radius"] = el.covalent_radius * 100.0
        if el.density is not None:
            rec["density"] = el.density
            rec["density_caveat"] = el.density_caveat or ""
        isos = []
        for iso in el:
            isos.append((iso.isotope, iso.mass, iso.abundance))
        rec["isotopes"] = isos
        out[el.number] = rec
    return out


def _parse_cml(path):
    raw = open(path, "rb").read().decode("utf-8", "replace")
    return ET.fromstring(raw.split("?>", 1)[1])


def load_bo_elements(path):
    root = _parse_cml(path)
    out = {}
    for atom in root.iter(CML + "atom"):
        rec = {}
        for child in atom:
            ref = child.get("dictRef")
            if ref is None:
                continue
            ref = ref.split(":", 1)[1]
            if child.tag == CML + "label":
                if ref == "name" and child.get("{http://www.w3.org/XML/1998/namespace}lang") not in (None, "en"):
                    continue
                rec[ref] = child.get("value")
            else:
                rec[ref] = (child.text or "").strip()
        z = int(rec.get("atomicNumber", 0))
        if z:
            out[z] = rec
    return out


def load_bo_isotopes(path):
    """Returns {Z: {A: {ref: (text, units)}}}."""
    root = _parse_cml(path)
    out = {}
    for iso in root.iter(CML + "isotope"):
        if iso.get("number") is None:  # empty <isotope/> placeholders
            continue
        a = int(iso.get("number"))
        rec = {}
        for s in iso:
            ref = s.get("dictRef")
            if ref:
                rec[ref.split(":", 1)[1]] = ((s.text or "").strip(), s.get("units"))
        z = int(rec.get("atomicNumber", ("0", None))[0])
        if z:
            out.setdefault(z, {})[a] = rec
    return out


# Bravais lattice of the space groups in BODR's crystalstructures.xml.
SPACE_GROUP_LATTICES = {
    2: "triclinic", 11: "monoclinic", 12: "monoclinic", 14: "monoclinic", 15: "monoclinic",
    62: "orthorhombic", 63: "orthorhombic", 64: "orthorhombic", 70: "orthorhombic",
    139: "tetragonal", 141: "tetragonal", 152: "hexagonal", 166: "rhombohedral",
    194: "hexagonal", 217: "body-centred cubic", 221: "simple cubic", 225: "face-centred cubic",
    227: "face-centred cubic", 229: "body-centred cubic",
}
BODR_CRYSTALS = "/usr/share/bodr/crystalstructures.xml"


def load_bodr_crystals():
    """{Z: (space group, lattice)} from BODR's crystalstructures.xml."""
    text = open(BODR_CRYSTALS, encoding="utf-8").read()
    out = {}
    for _sym, z, body in re.findall(r'<molecule id="([A-Za-z]+)(\d+)">(.*?)</molecule>', text, re.S):
        m = re.search(r'spaceGroup="(\d+)"', body)
        if m:
            sg = int(m.group(1))
            out[int(z)] = (sg, SPACE_GROUP_LATTICES.get(sg))
    return out


def load_ase():
    """Standard atomic weights (IUPAC 2016) and reference crystal structures from python3-ase."""
    import ase.data
    out = {}
    for z in range(1, 119):
        ref = ase.data.reference_states[z]
        out[z] = {"atomic_weight": float(ase.data.atomic_masses_iupac2016[z]),
                  "symmetry": ref.get("symmetry") if ref else None}
    return out
