#pragma once

#include "app/mainwindow.h"
#include "support/testsupport.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// A program folder for the views: every element 1 to 118 with simple, recognisable values, the
// English names, empty title lists and a start page. Element z by default:
//   shell text "2", z neutrons, melting point 1000 + z K, boiling point 2000 + z K,
//   radii 100 + z, 50 + z, 30 + z and 150 + z pm, density z / 10, ionisation energies 1000 and 2000.
// Element 7 has an unknown melting point. Lines given in elementLines / ionLines replace the default
// line of their element.
inline QByteArray viewElementLine(int z)
{
    const QByteArray n = QByteArray::number(z);
    const QByteArray melt = z == 7 ? QByteArray("unknown") : QByteArray::number(1000 + z) + 'K';
    return ':' + n + ":2:" + n + ':' + melt + ':' + QByteArray::number(2000 + z) + "K:" + QByteArray::number(100 + z) +
           ':' + QByteArray::number(50 + z) + ':' + QByteArray::number(30 + z) + ':' + QByteArray::number(150 + z) +
           ':' + QByteArray::number(z / 10.0) + ":n/a:n/a:";
}

inline QString viewElementName(int z)
{
    static const char *const names[] = {"",       "Hydrogen", "Helium", "Lithium",  "Beryllium", "Boron",
                                        "Carbon", "Nitrogen", "Oxygen", "Fluorine", "Neon",      "Sodium"};
    return z <= 11 ? QString::fromLatin1(names[z]) : QStringLiteral("Element%1").arg(z);
}

inline void writeViewData(const FixtureFolder &fixture, const QMap<int, QByteArray> &elementLines = {},
                          const QMap<int, QByteArray> &ionLines = {})
{
    QByteArray elements;
    QByteArray energies;
    QByteArray names;
    for (int z = 1; z <= 118; ++z) {
        elements += elementLines.value(z, viewElementLine(z)) + "\r\n";
        energies += ionLines.value(z, ':' + QByteArray::number(z) + ":1000.0:2000.0::") + "\r\n";
        names += viewElementName(z).toLatin1() + ':';
    }
    fixture.write("data\\system\\elementdata.data", elements);
    fixture.write("data\\system\\ionenergies.data", energies);
    fixture.write("data\\language\\language_uk.txt", names);
    fixture.write("data\\language\\glossarytext.txt", "");
    fixture.write("data\\language\\biographytext.txt", "");
    fixture.write("data\\idx_main_mini.htm", "<html><body><p>Start</p></body></html>");
}
