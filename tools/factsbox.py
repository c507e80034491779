"""The facts box at the top of an element page: the numbers a reader looks for first.

Every value comes from the element's row of content/elements.csv; the sources of
each row are cited with the page's source keys (the caller's Refs object), and
estimates are marked. Two columns (label, value) so that the box fits the page
view at its default width; numbers and their units are joined by no-break
spaces and the value cells do not wrap inside a value.
"""

import htmlpage

E = htmlpage.escape
NBSP = "&nbsp;"


def _celsius(kelvin_text):
    v = float(kelvin_text) - 273.15
    return f"{v:.2f}".rstrip("0").rstrip(".").replace("-", "&minus;")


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


def facts_box(row, refs, bio_links):
    """HTML of the facts box of one element row; refs cites the sources (Refs of gen_elements)."""
    z = int(row["Z"])
    rows = []

    def add(label, value, src="", column=None, unit_note=""):
        cite = refs.cite(src, column) if (value and src) else ""
        cell = value if value else "unknown"
        if unit_note:
            cell += f' <span class="small">{unit_note}</span>'
        if cite:
            cell += f' <span class="small">[{cite}]</span>'
        shade = ' bgcolor="#f4f6fa"' if len(rows) % 2 else ""
        rows.append(f'<tr{shade}><td valign="top" style="white-space:nowrap"><b>{label}</b></td>'
                    f'<td valign="top">{cell}</td></tr>')

    add("Atomic number", str(z))
    add("Symbol", E(row["symbol"]))
    add("Name", E(row["name"]))
    mass = row["atomic_mass"]
    if mass and "." in mass:
        add("Atomic weight", f"{E(mass)}{NBSP}u", row["atomic_mass_src"], None,
            "IUPAC 2016")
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
        add("Crystal structure", E(crystal), row.get("crystal_structure_src", ""), "crystal_structure")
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
    return ('<table class="facts" width="100%" cellspacing="0" cellpadding="3" border="0">\r\n' +
            "\r\n".join(rows) + "\r\n</table>")
