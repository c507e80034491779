"""The facts box at the top of an element page: the numbers a reader looks for first.

Every value comes from the element's row of content/elements.csv; the sources of
each row are cited with the page's source keys (the caller's Refs object), and
estimates are marked. Two columns (label, value) so that the box fits the page
view at its default width; numbers and their units are joined by no-break
spaces and the value cells do not wrap inside a value.

The same rows, as plain text (facts_lines), and the same facts as one JSON
object (info_object) go into the data folder's system/elementinfo.json, which
the program's --info option prints: the terminal sees what the page says.
"""

import decimal
import html
import re

from ptdata import elementfacts, htmlpage

E = htmlpage.escape
NBSP = "&nbsp;"


def _celsius(kelvin_text):
    """The Celsius value of a kelvin text, to the precision of the kelvin text (1811 K is
    1538 °C, not 1537.85 °C), halves to even."""
    kelvin = decimal.Decimal(kelvin_text)
    step = decimal.Decimal(1).scaleb(min(kelvin.as_tuple().exponent, 0))
    celsius = (kelvin - decimal.Decimal("273.15")).quantize(step, rounding=decimal.ROUND_HALF_EVEN)
    if celsius == 0:
        celsius = abs(celsius)
    return str(celsius).replace("-", "&minus;")


def _configuration(conf):
    out = []
    for part in conf.split():
        if part.startswith("["):
            out.append(E(part))
        else:
            out.append(f"{E(part[:2])}<sup>{E(part[2:])}</sup>")
    return NBSP.join(out)


def _states(text):
    return ", ".join(E(s).replace("-", "&minus;") for s in text.split())


def _temperature(row, key):
    """'1811 K (1537.85 °C)', the estimate marked, or '' when neither is known."""
    measured = row[key + "_K"]
    if measured:
        return f"{E(measured)}{NBSP}K ({_celsius(measured)}{NBSP}&deg;C)", row[key + "_src"], False
    estimate = row.get(key + "_estimate_K", "")
    if estimate:
        return (f"about {E(estimate)}{NBSP}K ({_celsius(estimate)}{NBSP}&deg;C), <i>estimated</i>",
                row[key + "_estimate_src"], True)
    return "", "", False


def _identity_rows(add, row):
    z = int(row["Z"])
    add("Atomic number", str(z))
    add("Symbol", E(row["symbol"]))
    add("Name", E(row["name"]))
    mass = row["atomic_mass"]
    if mass and "." in mass:
        add("Atomic weight", f"{E(mass)}{NBSP}u", row["atomic_mass_src"], "atomic_mass",
            E(row.get("atomic_mass_standard", "")))
    elif mass:
        add("Atomic weight", f"[{E(mass)}]{NBSP}u", "", None,
            "mass number of the longest-lived isotope")
    else:
        add("Atomic weight", "")
    add("Category", E(row["category_name"]))
    add("Group", E(row["group"]) if row["group"] else
        ("none (lanthanide row)" if int(row["category"]) == 9 else "none (actinide row)"))
    add("Period", E(row["period"]))
    add("Block", f"{E(row['block'])}-block" if row["block"] else "", row.get("block_src", ""))
    conf = row["configuration"]
    add("Electron configuration", _configuration(conf) if conf else "", row["configuration_src"],
        "configuration", "predicted" if conf and z >= 104 else "")
    add("Electrons per shell", E(row["shells"].replace(",", ", ")) if row["shells"] else "")


def _physical_rows(add, row):
    for key, label in (("melting_point", "Melting point"), ("boiling_point", "Boiling point")):
        value, src, estimated = _temperature(row, key)
        note = E(row.get(key + "_note", "")) if value and not estimated else ""
        add(label, value, src, None if estimated else key + "_K", note)
    if row["density"]:
        unit = "g/L" if row["density_unit"] == "g/L" else "g/cm<sup>3</sup>"
        add("Density", f"{E(row['density'])}{NBSP}{unit}", row["density_src"], "density",
            "gas at 0&nbsp;&deg;C" if row["density_unit"] == "g/L" else "")
    else:
        add("Density", "")
    crystal = row.get("crystal_structure", "")
    if crystal:
        # The picture of the lattice beside its name, linked to the page of all the lattices.
        lattice = elementfacts.lattice_of(crystal)
        picture = (f' <a href="../glossary/crystal_lattices.htm"><img src="../glossary/'
                   f'{elementfacts.lattice_picture(lattice)}" width="48" height="48" align="middle" '
                   f'alt="{E(elementfacts.LATTICE_NAMES[lattice])}"></a>' if lattice else "")
        add("Crystal structure", E(crystal) + picture, row.get("crystal_structure_src", ""), "crystal_structure")


def _chemical_rows(add, row):
    z = int(row["Z"])
    en = row.get("electronegativity_pauling", "")
    add("Electronegativity", f"{E(en)} (Pauling scale)" if en else "",
        row.get("electronegativity_src", ""), "electronegativity_pauling")
    ea = row.get("electron_affinity_kJ_mol", "")
    if ea == "<0":
        ea_text = "none: the negative ion is not stable"
    else:
        ea_text = f"{E(ea)}{NBSP}kJ/mol".replace("-", "&minus;") if ea else ""
    add("Electron affinity", ea_text, row.get("electron_affinity_src", ""),
        "electron_affinity_kJ_mol")
    common, other = row.get("oxidation_states_common", ""), row.get("oxidation_states_other", "")
    if common or other:
        text = _states(common) if common else "none known"
        if other:
            text += f'<br><span class="small">also {_states(other)}</span>'
        add("Oxidation states", text, row.get("oxidation_states_src", ""), "oxidation_states_common")
    else:
        add("Oxidation states", "none known" if z in (2, 10, 18) else "")
    energies = row["ionisation_kJ_mol"].split()
    add("First ionisation energy", f"{E(energies[0])}{NBSP}kJ/mol" if energies else "",
        row["ionisation_src"])


def _discovery_row(add, row, bio_links):
    year = row["discovery_year"]
    persons = [p.strip() for p in row["discoverers"].split(";") if p.strip()]
    insts = [p.strip() for p in row["discovery_institutions"].split(";") if p.strip()]
    names = []
    for p in persons:
        if p in bio_links:
            names.append(f'<a href="../biography/{E(bio_links[p])}.htm">{E(p)}</a>')
        else:
            names.append(E(p))
    if not names:
        names = [E(i) for i in insts]
    if year == "ancient":
        disc = "known since antiquity"
    elif year:
        disc = E(year) + (": " + ", ".join(names) if names else "")
    else:
        disc = ""
    add("Discovery", disc, row["discovery_src"] if year != "ancient" else "", "discovery_year")


def _rows(row, refs, bio_links):
    """The rows of the facts box: (label, value HTML, note HTML, cited source keys)."""
    rows = []

    def add(label, value, src="", column=None, unit_note=""):
        cite = refs.cite(src, column) if (value and src) else ""
        rows.append((label, value if value else "unknown", unit_note, cite))

    _identity_rows(add, row)
    _physical_rows(add, row)
    _chemical_rows(add, row)
    _discovery_row(add, row, bio_links)
    return rows


class _NoCitations:
    def cite(self, src, column=None):
        return ""


def facts_box(row, refs, bio_links):
    """HTML of the facts box of one element row; refs cites the sources (Refs of gen_elements)."""
    cells = []
    for label, value, note, cite in _rows(row, refs, bio_links):
        cell = value
        if note:
            cell += f' <span class="small">{note}</span>'
        if cite:
            cell += f' <span class="small">[{cite}]</span>'
        shade = ' bgcolor="#f4f6fa"' if len(cells) % 2 else ""
        cells.append(f'<tr{shade}><td valign="top" style="white-space:nowrap"><b>{label}</b></td>'
                     f'<td valign="top">{cell}</td></tr>')
    return ('<table class="facts" width="100%" cellspacing="0" cellpadding="3" border="0">\r\n' +
            "\r\n".join(cells) + "\r\n</table>")


def _plain(fragment):
    """The text a reader sees in an HTML fragment of the box: a line break becomes "; ", markup
    and pictures go, entities are decoded and no-break spaces are plain spaces."""
    text = re.sub(r"<br\s*/?>", "; ", fragment)
    # A picture says nothing in words: it goes with the space before it.
    text = re.sub(r"\s*<a [^>]*><img [^>]*></a>", "", text)
    text = re.sub(r"<[^>]*>", "", text)
    return html.unescape(text).replace("\xa0", " ")


def facts_lines(row):
    """The facts box as (label, value) texts, without the source citations: a note that follows a
    value on the page follows it after a comma."""
    lines = []
    for label, value, note, _ in _rows(row, _NoCitations(), {}):
        text = _plain(value)
        if note:
            text += ", " + _plain(note)
        lines.append((_plain(label), text))
    return lines


def _number(text):
    """A number of the table as JSON has it: whole numbers as int, others as float."""
    return int(text) if re.fullmatch(r"-?[0-9]+", text) else float(text)


def _temperature_value(row, key):
    """The temperature the box shows, and whether it is an estimate; None when unknown."""
    if row[key + "_K"]:
        return _number(row[key + "_K"]), False
    if row.get(key + "_estimate_K", ""):
        return _number(row[key + "_estimate_K"]), True
    return None, False


def info_object(row):
    """The facts of the box as one JSON object; unknown values are None. 'estimated' names the keys
    whose value the box marks as estimated (or, for a configuration, predicted)."""
    z = int(row["Z"])
    estimated = []
    melting, melting_estimated = _temperature_value(row, "melting_point")
    boiling, boiling_estimated = _temperature_value(row, "boiling_point")
    if row["configuration"] and z >= 104:
        estimated.append("configuration")
    if melting_estimated:
        estimated.append("melting_point_K")
    if boiling_estimated:
        estimated.append("boiling_point_K")
    density = None
    if row["density"] and row["density_unit"] == "g/cm3":
        density = float(row["density"])
    elif row["density"] and row["density_unit"] == "g/L":
        density = float(decimal.Decimal(row["density"]).scaleb(-3))
    ea = row.get("electron_affinity_kJ_mol", "")
    common, other = row.get("oxidation_states_common", ""), row.get("oxidation_states_other", "")
    if common or other:
        states_common = [int(s) for s in common.split()]
        states_other = [int(s) for s in other.split()]
    else:
        states_common = states_other = [] if z in (2, 10, 18) else None
    energies = row["ionisation_kJ_mol"].split()
    year = row["discovery_year"]
    persons = [p.strip() for p in row["discoverers"].split(";") if p.strip()]
    if not persons:
        persons = [p.strip() for p in row["discovery_institutions"].split(";") if p.strip()]
    if year == "ancient":
        persons = []
    en = row.get("electronegativity_pauling", "")
    return {
        "atomic_number": z,
        "symbol": row["symbol"],
        "name": row["name"],
        "atomic_weight": _number(row["atomic_mass"]) if row["atomic_mass"] else None,
        "category": row["category_name"],
        "group": int(row["group"]) if row["group"] else None,
        "period": int(row["period"]),
        "block": row["block"] or None,
        "configuration": row["configuration"] or None,
        "shells": [int(n) for n in row["shells"].split(",")] if row["shells"] else None,
        "melting_point_K": melting,
        "boiling_point_K": boiling,
        "density_g_cm3": density,
        "electronegativity": _number(en) if en else None,
        # "<0": no stable negative ion, so no electron affinity to give.
        "electron_affinity_kJ_mol": _number(ea) if ea and ea != "<0" else None,
        "oxidation_states_common": states_common,
        "oxidation_states_other": states_other,
        "first_ionisation_kJ_mol": _number(energies[0]) if energies else None,
        # The elements known since antiquity have no year.
        "discovered": int(year) if year and year != "ancient" else None,
        "discoverers": persons,
        "estimated": estimated,
    }
