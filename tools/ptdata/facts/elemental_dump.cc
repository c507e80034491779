// Writes the values of libelemental's compiled-in element table as
// tab-separated lines: Z, property key, qualifier, value [, extra].
// Qualifiers: neutral, unk, na, est, ca, iso.
#include <libelemental/table.hh>

#include <cstdio>
#include <string>

namespace {

// Walks the library's element table once and prints the chosen properties to standard output, one
// line for each value found. main() initializes the library first, then passes float and message
// properties to putFloat() and putMessage(), which leave out a property without a value; the other
// kinds of value are tested and printed in place. Qualifiers become words here, and free text goes
// through clean() so that it can't split a line or add a field.
const char *qualifierName(Elemental::Qualifier q)
{
    switch (q) {
    case Elemental::Q_NEUTRAL: return "neutral";
    case Elemental::Q_UNK: return "unk";
    case Elemental::Q_NA: return "na";
    case Elemental::Q_EST: return "est";
    case Elemental::Q_CA: return "ca";
    case Elemental::Q_ISO: return "iso";
    }
    // Reached only for a qualifier outside the six cases; the column still gets a text, so the
    // later fields keep their places.
    return "?";
}

// Works on its own copy and swaps one character for one space, so the length stays the same:
// "a\r\nb" becomes "a", two spaces, "b".
std::string clean(std::string s)
{
    for (char &c : s)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return s;
}

void putFloat(unsigned z, const char *key, const Elemental::Element &e,
              const Elemental::Property<Elemental::Float> &p)
{
    const Elemental::Float &v = e.get_property(p);
    // A property without a value gives no line at all, rather than a line with an empty or zero
    // value.
    if (!v.has_value())
        return;
    // Seventeen significant digits are enough to read the same double back; 0.1 comes out as
    // 0.10000000000000001.
    std::printf("%u\t%s\t%s\t%.17g\n", z, key, qualifierName(v.qualifier), v.value);
}

void putMessage(unsigned z, const char *key, const Elemental::Element &e,
                const Elemental::Property<Elemental::Message> &p)
{
    const Elemental::Message &v = e.get_property(p);
    if (!v.has_value())
        return;
    // The string clean() returns is a temporary that lives until printf has returned, so its
    // c_str() stays valid for the call.
    std::printf("%u\t%s\t%s\t%s\n", z, key, qualifierName(v.qualifier),
                clean(v.value.raw()).c_str());
}

} // namespace

int main()
{
    Elemental::initialize();
    for (const Elemental::Element *e : Elemental::get_table()) {
        const unsigned z = e->number;
        // Printed without a test and with a fixed qualifier, so each element has at least this
        // line.
        std::printf("%u\tsymbol\tneutral\t%s\n", z, e->symbol.c_str());
        putMessage(z, "name", *e, Elemental::P_NAME);
        putFloat(z, "melting_point_K", *e, Elemental::P_MELTING_POINT);
        putFloat(z, "boiling_point_K", *e, Elemental::P_BOILING_POINT);
        putFloat(z, "density_solid", *e, Elemental::P_DENSITY_SOLID);
        putFloat(z, "density_liquid", *e, Elemental::P_DENSITY_LIQUID);
        putFloat(z, "density_gas", *e, Elemental::P_DENSITY_GAS);
        putFloat(z, "fusion_heat", *e, Elemental::P_FUSION_HEAT);
        putFloat(z, "vaporization_heat", *e, Elemental::P_VAPORIZATION_HEAT);
        putFloat(z, "specific_heat", *e, Elemental::P_SPECIFIC_HEAT);
        putFloat(z, "thermal_conductivity", *e, Elemental::P_THERMAL_CONDUCTIVITY);
        putMessage(z, "appearance", *e, Elemental::P_APPEARANCE);
        putFloat(z, "atomic_radius", *e, Elemental::P_ATOMIC_RADIUS);
        putFloat(z, "covalent_radius", *e, Elemental::P_COVALENT_RADIUS);
        putFloat(z, "vdw_radius", *e, Elemental::P_VAN_DER_WAALS_RADIUS);
        putFloat(z, "first_energy", *e, Elemental::P_FIRST_ENERGY);
        putFloat(z, "electronegativity", *e, Elemental::P_ELECTRONEGATIVITY);
        putFloat(z, "electron_affinity", *e, Elemental::P_ELECTRON_AFFINITY);
        putFloat(z, "atomic_mass", *e, Elemental::P_ATOMIC_MASS);
        const Elemental::IntList &ox = e->get_property(Elemental::P_OXIDATION_STATES);
        if (ox.has_value()) {
            // The line is put together from several calls: this one ends in a tab, the loop adds
            // the states with a space before all but the first, and the newline closes it. States
            // 2 and 3 give the single field "2 3".
            std::printf("%u\toxidation_states\t%s\t", z, qualifierName(ox.qualifier));
            for (std::size_t i = 0; i < ox.values.size(); ++i)
                std::printf(i ? " %ld" : "%ld", ox.values[i]);
            std::printf("\n");
        }
        // Lattice type and block go out as the bare numbers of the library's enumerations, so a
        // reader of the output has to know that numbering.
        const Elemental::LatticeType &lt = e->get_property(Elemental::P_LATTICE_TYPE);
        if (lt.has_value())
            std::printf("%u\tlattice_type\t%s\t%d\n", z, qualifierName(lt.qualifier),
                        static_cast<int>(lt.value));
        const Elemental::Block &bl = e->get_property(Elemental::P_BLOCK);
        if (bl.has_value())
            std::printf("%u\tblock\t%s\t%d\n", z, qualifierName(bl.qualifier),
                        static_cast<int>(bl.value));
        // The one property with a fifth field: the number in "when", then the cleaned text of
        // "where".
        const Elemental::Event &d = e->get_property(Elemental::P_DISCOVERY);
        if (d.has_value())
            std::printf("%u\tdiscovery\t%s\t%d\t%s\n", z, qualifierName(d.qualifier), d.when,
                        clean(d.where.raw()).c_str());
        putMessage(z, "discovered_by", *e, Elemental::P_DISCOVERED_BY);
        putMessage(z, "etymology", *e, Elemental::P_ETYMOLOGY);
        const Elemental::String &c = e->get_property(Elemental::P_CONFIGURATION);
        if (c.has_value())
            std::printf("%u\tconfiguration\t%s\t%s\n", z, qualifierName(c.qualifier),
                        clean(c.value.raw()).c_str());
    }
    return 0;
}
