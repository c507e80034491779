"""Writes content/SOURCES.md: every column of the facts tables with its source,
its coverage and every value decided by hand."""

COLUMN_DOCS = [
    ("Z", "atomic number", "-"),
    ("symbol", "chemical symbol (IUPAC)", "pymatgen periodic_table.json"),
    ("name", "English name (IUPAC spelling: aluminium, caesium)", "pymatgen, two spellings fixed"),
    ("placeholder_symbol", "systematic placeholder symbol used before the name was approved (112-118)",
     "fixed list"),
    ("category", "table category 1-11 (colour of the tile)", "content/categories.csv"),
    ("category_name", "name of the category", "content/categories.csv"),
    ("period", "period 1-7", "derived from Z"),
    ("group", "group 1-18; empty for the separated lanthanide and actinide rows (58-71, 90-103)",
     "derived from Z"),
    ("block", "s, p, d or f block", "Kalzium elements.xml, checked against libelemental"),
    ("atomic_mass", "standard atomic weight in u (IUPAC 2016, conventional values for the elements "
     "IUPAC gives as an interval); for elements without a standard atomic weight the mass number "
     "of the isotope of `neutron_isotope` (the longest-lived isotope), shown in brackets",
     "python3-ase `atomic_masses_iupac2016`, taken where the older IUPAC values of Kalzium, "
     "pymatgen and periodictable agree within 0.05 %; the elements without a standard atomic "
     "weight are those Kalzium gives a whole number for"),
    ("configuration", "ground-state electron configuration", "pymatgen, libelemental and Kalzium "
     "compared; taken where two agree; 105-118 are predictions (Kalzium only)"),
    ("shells", "electron count per shell, innermost first", "derived from configuration"),
    ("neutron_isotope", "mass number of the isotope the neutron count belongs to",
     "most abundant natural isotope (periodictable abundances), else the longest-lived known "
     "isotope (Kalzium half-lives, repaired)"),
    ("neutron_isotope_rule", "which of the two rules chose the isotope", "-"),
    ("neutrons", "neutron count = neutron_isotope - Z", "derived"),
    ("melting_point_K", "melting point in K at standard pressure (see melting_point_note)",
     "libelemental, pymatgen and Kalzium compared; taken where two agree within 2 % (or 3 K), "
     "first from libelemental; estimates (libelemental qualifier 'est', pymatgen 'about') dropped; "
     "a value from Kalzium alone is not taken"),
    ("boiling_point_K", "boiling point in K at standard pressure", "as melting_point_K"),
    ("melting_point_estimate_K", "published estimate of the melting point, K, only where "
     "melting_point_K is empty; the pages mark it 'estimated', and the element data file carries "
     "it for elements 1-96 so that the state view does not turn them into gases",
     "libelemental (qualifier 'est' included), pymatgen ('about ...') and Kalzium, taken where "
     "two agree within 2 % (or 3 K)"),
    ("boiling_point_estimate_K", "published estimate of the boiling point, K, only where "
     "boiling_point_K is empty", "as melting_point_estimate_K"),
    ("standard_state", "gas, liquid or solid at 298.15 K and standard pressure; synthetic for "
     "technetium, promethium and the elements after uranium (the table shows no state for them)",
     "derived from the melting and boiling points (estimates where nothing was measured) and "
     "freezes_at_standard_pressure"),
    ("atomic_radius_pm", "empirical atomic radius (Slater 1964), pm", "pymatgen 'Atomic radius'"),
    ("bohr_radius_pm", "calculated atomic radius (Clementi 1967), pm",
     "pymatgen 'Atomic radius calculated'"),
    ("covalent_radius_pm", "covalent radius (Cordero et al. 2008), pm",
     "periodictable covalent_radius"),
    ("vdw_radius_pm", "van der Waals radius, pm", "pymatgen 'Van der waals radius'"),
    ("density", "density; unit in density_unit, conditions in density_condition",
     "solids and liquids: periodictable (CRC), libelemental and pymatgen compared, taken where two "
     "agree within 2 %: the middle one when all three agree, else the more precise one; gases: libelemental "
     "gas density at 0 degC and 101.325 kPa"),
    ("enthalpy_fusion_kJ_mol", "enthalpy of fusion, kJ/mol", "libelemental, estimates dropped"),
    ("enthalpy_vaporisation_kJ_mol", "enthalpy of vaporisation, kJ/mol",
     "libelemental, estimates dropped"),
    ("specific_heat_J_gK", "specific heat capacity near room temperature, J/(g K)",
     "libelemental, estimates dropped"),
    ("thermal_conductivity_W_mK", "thermal conductivity near room temperature, W/(m K)",
     "libelemental, taken where pymatgen 'Thermal conductivity' agrees within 5 %"),
    ("electrical_resistivity_nOhm_m", "electrical resistivity near room temperature, nOhm m",
     "pymatgen 'Electrical resistivity', measured values only (not 'about', '>' or "
     "direction-dependent ones)"),
    ("appearance", "what the element looks like, in English words", "libelemental appearance"),
    ("ionisation_kJ_mol", "first to tenth (or fewer) successive ionisation energies, kJ/mol, "
     "space-separated", "pymatgen (NIST) in eV x 96.48533, rounded to 0.1 kJ/mol; only up to "
     "Z = 103 (from Rf on the values are theoretical, and the lists of Mt and Ds are misaligned)"),
    ("electronegativity_pauling", "electronegativity, Pauling scale",
     "pymatgen 'X', Kalzium electronegativityPauling and libelemental compared; taken where two "
     "agree within 0.015"),
    ("electron_affinity_kJ_mol", "first electron affinity, kJ/mol; '<0' where the negative ion "
     "is not stable", "pymatgen and Kalzium (eV x 96.48533) and libelemental (kJ/mol) compared; "
     "taken where two agree within 3 % (or 1.5 kJ/mol), rounded to 0.1 kJ/mol; '<0' where "
     "pymatgen gives a negative value and Kalzium 0"),
    ("oxidation_states_common", "common oxidation states, space-separated, highest first",
     "pymatgen 'Common oxidation states', each confirmed by libelemental's or Kalzium's list of "
     "oxidation states; 0 left out"),
    ("oxidation_states_other", "further known oxidation states", "pymatgen 'Oxidation states' "
     "that libelemental or Kalzium list as well, less the common ones"),
    ("crystal_structure", "crystal lattice of the form stable at room temperature; empty for the "
     "gases and the two liquids", "libelemental lattice type, BODR crystalstructures.xml (space "
     "group, read as its Bravais lattice) and python3-ase reference_states compared; taken where "
     "two agree; 'diamond cubic' where ASE names the diamond structure"),
    ("discovery_year", "year of discovery or 'ancient'", "libelemental against Kalzium"),
    ("discovery_place", "country of discovery", "libelemental"),
    ("discoverers", "discoverers, ';'-separated full names", "libelemental, names cleaned"),
    ("discovery_institutions", "laboratories credited with the discovery", "libelemental, expanded"),
    ("discovery_note", "how the discovery went, where the year and the names alone mislead",
     "written by hand from the reasons of the discovery decisions"),
    ("name_origin", "origin of the name", "libelemental (qualifier 'est' marked uncertain)"),
    ("hand_decisions", "columns of the row decided by hand (reasons below)", "-"),
    ("hand_reasons", "the reasons of those decisions, 'column: reason' joined by ' | '", "-"),
]

SOURCE_KEYS = [
    ("pymatgen", "python3-pymatgen, pymatgen/core/periodic_table.json"),
    ("libelemental", "libelemental-dev 2.0.2, compiled-in data read with tools/ptdata/facts/elemental_dump.cc"),
    ("periodictable", "python3-periodictable 1.6.0 (covalent radii: Cordero 2008; densities: CRC; "
     "isotope masses and abundances)"),
    ("kalzium", "kalzium-data, /usr/share/libkdeedu/data/elements.xml and isotopes.xml (Blue Obelisk)"),
    ("bodr", "bodr, /usr/share/bodr/isotopes.xml (older Blue Obelisk release, used to repair units) "
     "and crystalstructures.xml (space groups)"),
    ("ase", "python3-ase 3.22.1, ase.data (atomic_masses_iupac2016: IUPAC 2016 standard atomic "
     "weights; reference_states: crystal structures)"),
    ("neutron_isotope", "the mass number in the row's `neutron_isotope` column"),
    ("hand", "decided by hand; the reason is listed below"),
]


def _introduction():
    """What the file is and how the tables are rebuilt."""
    out = []
    w = out.append
    w("# Sources of the element facts")
    w("")
    w("Generated by `tools/ptdata/facts/build_facts.py` from Debian packages; do not edit by hand.")
    w("")
    w("- Rebuild the tables (needs python3-pymatgen, libelemental-dev, g++, python3-periodictable, "
      "kalzium-data, bodr, python3-ase): `PYTHONPATH=tools /usr/bin/python3 -m ptdata.facts.build_facts`")
    w("- The build generates the data files and pages from the tables (standard library only) "
      "into its own `data/` folder (target `pt-data`); `tools/generate-data.sh DIR` writes one "
      "anywhere. The test suite checks the generated folder against the tables.")
    w("")
    w("Reviewed values, each with its source and reason, live in `content/overrides.csv` and "
      "`content/isotope_overrides.csv` (applied by build_facts.py, or by tools/ptdata/facts/apply_overrides.py "
      "without the packages).")
    w("")
    w("`content/elements.csv` has one row per element, `content/isotopes.csv` one row per isotope.")
    w("A `*_src` column names the sources of the value in its row: several keys joined by `+` "
      "mean those sources agree (the first one gave the value).")
    w("")
    return out


def _element_columns(elements):
    """The source keys and the columns of elements.csv."""
    out = []
    w = out.append
    w("## Source keys")
    w("")
    for k, d in SOURCE_KEYS:
        w(f"- `{k}`: {d}")
    w("")
    w("## Columns of elements.csv")
    w("")
    w("| Column | Meaning | Source | Coverage (of 118) |")
    w("|---|---|---|---|")
    for col, meaning, src in COLUMN_DOCS:
        n = sum(1 for r in elements if r.get(col, "") not in ("",))
        w(f"| `{col}` | {meaning} | {src} | {n} |")
    w("")
    w("Every value column has a companion `*_src` column (for example `melting_point_src`) naming "
      "the source keys; `melting_point_note`, `boiling_point_note` and `density_condition` give "
      "the conditions of the value where they matter.")
    w("")
    return out


def _hand_values(elements, builder):
    """The values decided by hand."""
    out = []
    w = out.append
    w("## Values decided by hand")
    w("")
    w("| Z | Element | Column | Value | Reason |")
    w("|---|---|---|---|---|")
    names = {int(r["Z"]): r["name"] for r in elements}
    for z, col, val, reason in sorted(set(builder.hand_used)):
        shown = val if val != "" else "(empty)"
        w(f"| {z} | {names[z]} | `{col}` | {shown} | {reason} |")
    w("")
    return out


def _rules(elements, builder):
    """The rules applied to every row, with the rows they touched."""
    out = []
    w = out.append
    names = {int(r["Z"]): r["name"] for r in elements}
    w("## Rules applied to every row")
    w("")
    w("- Values that only exist as estimates are left empty in the measured columns: libelemental "
      "values with the qualifier 'est', pymatgen values written 'about ...', and thermal values "
      "that only Kalzium gives (Kalzium marks no estimates). Melting and boiling points of that "
      "kind go to the `*_estimate_K` columns where two of the sources give the same estimate: " +
      "; ".join(f"{r['Z']} {r['name']} " + ", ".join(
          f"{what} {r[col]} K ({r[col.replace('_K', '_src')]})"
          for col, what in (("melting_point_estimate_K", "melting"), ("boiling_point_estimate_K", "boiling"))
          if r[col]) for r in elements if r["melting_point_estimate_K"] or r["boiling_point_estimate_K"]) + ".")
    w("- Estimates go to the `*_estimate_K` columns and nowhere else; the measured columns keep "
      "their meaning.")
    w("- Elements 1-96 without a melting or boiling point, measured or estimated: " +
      (", ".join(f"{r['Z']} {r['name']}" for r in elements if int(r["Z"]) <= 96 and not (
          (r["melting_point_K"] or r["melting_point_estimate_K"]) and
          (r["boiling_point_K"] or r["boiling_point_estimate_K"]))) or "none") + ".")
    for col, what in (("electronegativity_pauling", "an electronegativity"),
                      ("electron_affinity_kJ_mol", "an electron affinity"),
                      ("oxidation_states_common", "a common oxidation state"),
                      ("crystal_structure", "a crystal structure")):
        missing = [f"{r['Z']} {r['symbol']}" for r in elements if not r[col]]
        w(f"- Without {what} confirmed by two sources ({len(missing)}): " +
          (", ".join(missing) or "none") + ".")
    w("- Ionisation energies are left empty from rutherfordium (104) on.")
    w("- libelemental's first ionisation energies differ by more than 1 % from pymatgen's (NIST) "
      "for these elements; pymatgen's are kept, libelemental's are older values:")
    for z, a, b in builder.ionisation_checks:
        w(f"  - {z} {names[z]}: libelemental {a:g}, pymatgen {b:.1f} kJ/mol")
    w("")
    return out


def _isotopes(isotopes, builder):
    """The columns of isotopes.csv and the corrections of its rows."""
    out = []
    w = out.append
    w("## Isotopes (isotopes.csv)")
    w("")
    w("| Column | Meaning | Source |")
    w("|---|---|---|")
    w("| `Z`, `symbol`, `mass_number`, `neutrons` | identity of the isotope | periodictable and Kalzium |")
    w("| `isotopic_mass_u` | isotopic mass in u | periodictable, else Kalzium |")
    w("| `abundance_percent` | natural abundance in atom % | periodictable (checked against Kalzium; "
      "differences go to `note`) |")
    w("| `half_life_s` | half-life in seconds; empty for stable isotopes and where none is known | "
      "Kalzium, units repaired |")
    w("| `decay_modes` | decay modes with branch shares where known | Kalzium |")
    w("| `note` | differences between the sources, or `hand: reason` for a row added by hand | - |")
    w("")
    w(f"{len(isotopes)} isotopes; {sum(1 for r in isotopes if r['half_life_s'])} with a half-life, "
      f"{sum(1 for r in isotopes if r['abundance_percent'])} with a natural abundance.")
    w("")
    w("Kalzium's isotopes.xml stores some half-lives that are in years as seconds. Where BODR's "
      "older isotopes.xml holds the same number with the unit 'y', the value is converted from "
      "years (365.2422 days):")
    w("")
    seen = sorted(set(builder.isotope_notes))
    w(", ".join(f"{z}-{a}" for z, a, _v in seen) + f" ({len(seen)} isotopes).")
    w("")
    if builder.bad_half_lives:
        w("Half-life texts that are not numbers are left empty: " +
          ", ".join(f"Z {z} A {a} ('{t}')" for z, a, t in sorted(builder.bad_half_lives)) + ".")
        w("")
    w("Isotope rows corrected by hand:")
    w("")
    fixed = [r for r in isotopes if r["note"].startswith("hand: ") and r["isotopic_mass_u"]]
    for r in fixed:
        w(f"- {r['symbol']}-{r['mass_number']}: {r['note'][6:]}")
    w("")
    hand_rows = [r for r in isotopes if r["note"].startswith("hand: ") and not r["isotopic_mass_u"]]
    w("Isotopes added by hand because neither source lists them (mass number only):")
    w("")
    for r in hand_rows:
        w(f"- {r['symbol']}-{r['mass_number']}: {r['note'][6:]}")
    w("")
    w("Kalzium labels alpha decay '2betaplus' (double beta-plus) for most heavy nuclides "
      "(Pu-244, Cf-252, Ds-270 and 250 more); the label is read as alpha decay. Where an alpha "
      "entry exists as well and the shares would add up to more than 100 %, the smaller share is "
      "the alpha share (Bi-210: alpha 0.000132 %, not 100 %).")
    w("")
    w("Half-lives of the superheavy elements in Kalzium partly come from systematics rather than "
      "measurement; the neutron counts of 110 and 112 to 118 were therefore decided by hand (above).")
    w("")
    return out


def write(path, elements, isotopes, builder):
    out = (_introduction() + _element_columns(elements) + _hand_values(elements, builder)
           + _rules(elements, builder) + _isotopes(isotopes, builder))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out))
