#!/usr/bin/python3
"""Checks the generated element files under data/.

1. Regenerates them into a temporary folder with gen_elements.py and compares
   byte for byte with the committed files (no file missing, none stale).
2. Reads the two element data files with the line grammar the program uses and
   checks every field against the facts table it came from.

Exit status 0 when everything matches; the differences are printed otherwise.
Standard library only.
"""

import csv
import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DATA = os.path.join(ROOT, "data")


def compare_trees(generated, committed, problems):
    for name in ("system/elementdata.data", "system/ionenergies.data", "idx_tableview.htm"):
        a, b = os.path.join(generated, name), os.path.join(committed, name)
        if not os.path.exists(b):
            problems.append(f"missing: data/{name}")
        elif not filecmp.cmp(a, b, shallow=False):
            problems.append(f"differs from the generator's output: data/{name}")
    for folder in ("elements", "isotope"):
        gen = set(os.listdir(os.path.join(generated, folder)))
        com_dir = os.path.join(committed, folder)
        com = set(os.listdir(com_dir)) if os.path.isdir(com_dir) else set()
        for f in sorted(gen - com):
            problems.append(f"missing: data/{folder}/{f}")
        for f in sorted(com - gen):
            problems.append(f"not made by the generator: data/{folder}/{f}")
        for f in sorted(gen & com):
            if not filecmp.cmp(os.path.join(generated, folder, f), os.path.join(com_dir, f), shallow=False):
                problems.append(f"differs from the generator's output: data/{folder}/{f}")


def fields_of(line):
    """The fields of one data line: the lead character is skipped, each ':' ends a field."""
    out, cur = [], ""
    for ch in line[1:]:
        if ch == ":":
            out.append(cur)
            cur = ""
        else:
            cur += ch
    return out


def check_data_files(problems):
    with open(os.path.join(ROOT, "content", "elements.csv"), encoding="utf-8", newline="") as f:
        rows = {int(r["Z"]): r for r in csv.DictReader(f)}
    seen = set()
    with open(os.path.join(DATA, "system", "elementdata.data"), "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    for line in lines:
        if len(line) <= 1:
            continue
        fl = fields_of(line)
        if len(fl) != 12:
            problems.append(f"elementdata.data: {len(fl)} fields in {line!r}")
            continue
        z = int(fl[0])
        seen.add(z)
        r = rows[z]
        if len(fl[1]) > 17 or fl[1] != r["shells"]:
            problems.append(f"elementdata.data {z}: shells {fl[1]!r}")
        if fl[2] != r["neutrons"]:
            problems.append(f"elementdata.data {z}: neutrons {fl[2]!r}")
        for i, col in ((3, "melting_point_K"), (4, "boiling_point_K")):
            value = r[col]
            estimate = r[col.replace("_K", "_estimate_K")]
            if value and estimate:
                problems.append(f"elements.csv {z}: {col} has a measured value and an estimate")
            if not value and z <= 96:
                # the state view judges 1-96 from this file alone: an estimate stands in
                value = estimate
                if not value:
                    problems.append(f"elements.csv {z}: no {col}, measured or estimated")
            want = value + "K" if value else "unknown"
            if fl[i] != want:
                problems.append(f"elementdata.data {z}: field {i + 1} {fl[i]!r}, table {want!r}")
        for i, col in ((5, "atomic_radius_pm"), (6, "bohr_radius_pm"), (7, "covalent_radius_pm"),
                       (8, "vdw_radius_pm")):
            if fl[i] != (r[col] or "0") or not fl[i].isdigit():
                problems.append(f"elementdata.data {z}: field {i + 1} {fl[i]!r}")
        dens = float(fl[9])
        if r["density"]:
            want = float(r["density"]) / (1000.0 if r["density_unit"] == "g/L" else 1.0)
            if abs(dens - want) > 1e-9 + 1e-3 * want:
                problems.append(f"elementdata.data {z}: density {fl[9]!r}, table {r['density']}")
        elif dens != 0:
            problems.append(f"elementdata.data {z}: density {fl[9]!r} without a table value")
        for i, col in ((10, "enthalpy_fusion_kJ_mol"), (11, "enthalpy_vaporisation_kJ_mol")):
            want = r[col] + " kJ/mol" if r[col] else "n/a"
            if fl[i] != want:
                problems.append(f"elementdata.data {z}: field {i + 1} {fl[i]!r}, table {want!r}")
    if seen != set(range(1, 119)):
        problems.append(f"elementdata.data: rows for {len(seen)} elements, not 118")
    check_new_columns(rows, problems)

    seen = set()
    with open(os.path.join(DATA, "system", "ionenergies.data"), "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    for line in lines:
        if len(line) <= 1:
            continue
        fl = fields_of(line)
        z = int(fl[0])
        seen.add(z)
        want = rows[z]["ionisation_kJ_mol"].split()
        got = [v for v in fl[1:11] if v]
        if len(fl) != 11 or got != want:
            problems.append(f"ionenergies.data {z}: {line!r}")
    if seen != set(range(1, 119)):
        problems.append(f"ionenergies.data: rows for {len(seen)} elements, not 118")


def check_new_columns(rows, problems):
    """Every value of the newer facts columns names its sources, and the values read right."""
    import re
    pairs = (("electronegativity_pauling", "electronegativity_src"),
             ("electron_affinity_kJ_mol", "electron_affinity_src"),
             ("oxidation_states_common", "oxidation_states_src"),
             ("oxidation_states_other", "oxidation_states_src"),
             ("crystal_structure", "crystal_structure_src"),
             ("melting_point_estimate_K", "melting_point_estimate_src"),
             ("boiling_point_estimate_K", "boiling_point_estimate_src"),
             ("atomic_mass", "atomic_mass_src"), ("block", "block_src"))
    for z, r in rows.items():
        for col, src in pairs:
            if r[col] and not r[src]:
                problems.append(f"elements.csv {z}: {col} {r[col]!r} without a source")
        en = r["electronegativity_pauling"]
        if en and not 0.5 <= float(en) <= 4.0:
            problems.append(f"elements.csv {z}: electronegativity {en!r} off the Pauling scale")
        for col in ("oxidation_states_common", "oxidation_states_other"):
            if r[col] and not re.fullmatch(r"[+-][1-9]( [+-][1-9])*", r[col]):
                problems.append(f"elements.csv {z}: {col} {r[col]!r} is not a list like '+3 -1'")
        ea = r["electron_affinity_kJ_mol"]
        if ea and ea != "<0" and float(ea) <= 0:
            problems.append(f"elements.csv {z}: electron affinity {ea!r} is not positive")
        mass = r["atomic_mass"]
        if "." not in mass and mass != r["neutron_isotope"]:
            problems.append(f"elements.csv {z}: bracketed atomic mass {mass!r} is not the "
                            f"neutron isotope {r['neutron_isotope']!r}")


def check_facts_boxes(problems):
    """Every element page opens with its facts box; estimated temperatures are marked there."""
    with open(os.path.join(ROOT, "content", "elements.csv"), encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        with open(os.path.join(DATA, "elements", r["Z"] + ".htm"), "rb") as f:
            text = f.read().decode("cp1252")
        body = text.split("</h1></td></tr></table>", 1)[-1].lstrip()
        if not body.startswith('<table class="facts"'):
            problems.append(f"data/elements/{r['Z']}.htm: the page does not open with the facts box")
            continue
        box = body.split("</table>", 1)[0]
        for col in ("melting_point_estimate_K", "boiling_point_estimate_K"):
            if r[col] and f"about {r[col]}&nbsp;K" not in box:
                problems.append(f"data/elements/{r['Z']}.htm: the facts box lacks the estimate {r[col]} K")
        if (r["melting_point_estimate_K"] or r["boiling_point_estimate_K"]) and "estimated" not in box:
            problems.append(f"data/elements/{r['Z']}.htm: an estimate is not marked as estimated")


def main():
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([sys.executable, os.path.join(HERE, "gen_elements.py"), "--out", tmp], check=True)
        compare_trees(tmp, DATA, problems)
    check_data_files(problems)
    check_facts_boxes(problems)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"{len(problems)} problems; run /usr/bin/python3 tools/gen_elements.py", file=sys.stderr)
        return 1
    print("generated element files match data/ and the facts tables")
    return 0


if __name__ == "__main__":
    sys.exit(main())
