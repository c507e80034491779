/*
 * Fills the element tables from two data files whose fields end in colons. loadElementData() reads
 * each file and passes its bytes to a line reader, and both readers walk the lines through
 * forEachField(), which calls back with the number and text of each field. Field 1 selects the row
 * z, and the callback keeps z between calls because the later fields of the line are stored under
 * it. Values go straight into the caller's store.
 */
#include "core/store/elementdata.h"

#include "core/base/boundedfile.h"
#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/utility.h"
#include "core/language/codepage.h"

#include "elementfacts.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

// The symbols come from the facts tables under content/ (generated header).
static_assert(ElementFacts::ElementCount == ElementCount);
constexpr const auto &symbols = ElementFacts::Symbols;

QString fieldText(const QByteArray &bytes)
{
    return CodePage::decode(bytes, CodePage::Encoding::Windows1252);
}

// Walks the fields of every line: the first character is skipped, each ':' ends a field, and
// whatever follows the last ':' is dropped. handler(fieldNumber, text) returns false to skip
// the rest of the line.
void forEachField(const QByteArray &content, const std::function<bool(int, const QByteArray &)> &handler)
{
    const QList<QByteArray> lines = splitLines(content);
    for (const QByteArray &line : lines) {
        if (line.size() <= 1)
            continue;
        // The line "x26:abc:7" gives field 1 "26" and field 2 "abc". The 7 is dropped because no
        // colon ends it.
        int field = 1;
        qsizetype start = 1;
        for (qsizetype i = 1; i < line.size(); ++i) {
            if (line.at(i) != ':')
                continue;
            // Leaves only the current line, and the walk goes on with the next one.
            if (!handler(field, line.mid(start, i - start)))
                break;
            ++field;
            start = i + 1;
        }
    }
}

// Field 1 of a line: the atomic number, which must name a row of the tables.
int rowOf(const QByteArray &text)
{
    // The number is not checked here. The callers test it with isAtomicNumber() and skip the line
    // if it fails.
    return Conversions::strToInt(fieldText(text));
}

int32_t temperatureField(const QByteArray &text)
{
    if (text == "unknown")
        return 0;
    // The last character is cut off before the conversion, so "1538K" is converted as "1538".
    return Conversions::floatTextToInt(fieldText(text.left(text.size() - 1)));
}

// "n/a" becomes 0, which cannot be told apart from a stored 0. Otherwise what follows the first
// space is ignored, so "5.3 x" is read as "5.3".
int32_t optionalValueField(const QByteArray &text)
{
    if (text == "n/a")
        return 0;
    return Conversions::floatTextToInt(TextBeforeSpace(fieldText(text)));
}

} // namespace

QString ElementSymbol(int z)
{
    return isAtomicNumber(z) ? QString::fromLatin1(symbols[z]) : QString();
}

QString TextBeforeSpace(const QString &text)
{
    const qsizetype space = text.indexOf(u' ');
    return space < 0 ? text : text.left(space);
}

QList<QByteArray> splitLines(const QByteArray &content)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = content.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = content.at(i);
        if (c != '\n' && c != '\r')
            continue;
        lines.append(content.mid(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise count as a second line end and
        // add an empty line.
        if (c == '\r' && i + 1 < n && content.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    // A last line without a line end is kept, and a final line end adds no empty line: "a\nb" and
    // "a\nb\n" both give two. Blank lines in between stay.
    if (start < n)
        lines.append(content.mid(start));
    return lines;
}

QByteArray readDataFile(const QString &nativeFilePath)
{
    return BoundedFile::readOrThrow(nativeFilePath, ReadLimit::DataFile);
}

void readElementDataLines(const QByteArray &content, ElementDataTable &t)
{
    int z = 0;
    forEachField(content, [&](int field, const QByteArray &text) {
        switch (field) {
        case 1:
            z = rowOf(text);
            // Returning false skips the rest of the line, so the cases below never index the
            // tables with a z outside 1 to 118. Such a line is passed over without an error.
            return isAtomicNumber(z);
        case 2:
            // The comma is added before the cut to 18 bytes, so a text of up to 17 bytes keeps it
            // and a longer one loses it.
            t.ShellConfiguration[z] = QByteArray(text + ',').left(ShellTextLimit);
            break;
        case 3:
            t.NeutronCount[z] = Conversions::strToInt(fieldText(text));
            break;
        case 4:
            t.MeltingPoint[z] = temperatureField(text);
            break;
        case 5:
            t.BoilingPoint[z] = temperatureField(text);
            break;
        case 6:
        case 7:
        case 8:
        case 9:
            // Fields 6 to 9 become rows 0 to 3, so their order in the file must match RadiusKind.
            t.Radius[field - 6][z] = Conversions::strToInt(fieldText(text));
            break;
        case 10:
            t.Density[z] = Conversions::floatTextToInt(fieldText(text));
            break;
        case 11:
            t.ExtraValue1[z] = optionalValueField(text);
            break;
        case 12:
            t.ExtraValue2[z] = optionalValueField(text);
            break;
        default:
            break;
        }
        return true;
    });
}

void readIonisationLines(const QByteArray &content, IonisationTable &t)
{
    int z = 0;
    forEachField(content, [&](int field, const QByteArray &text) {
        if (field == 1) {
            z = rowOf(text);
            return isAtomicNumber(z);
        }
        // Fields 2 to 11 hold energies 1 to 10 at index 0 to 9. Stopping at field 12 keeps the
        // index inside the row.
        if (field > IonisationEnergyCount + 1)
            return false;
        // An empty field means no value and is stored as 0 without being converted.
        t[z][field - 2] = text.isEmpty() ? 0 : Conversions::floatTextToInt(TextBeforeSpace(fieldText(text)));
        return true;
    });
}

void loadElementData(const QString &programFolder, ElementStore &store)
{
    using Utility::nativePath;
    // An error in this file leaves the function before the second one is read, and the rows filled
    // so far stay in the store.
    readElementDataLines(readDataFile(nativePath(programFolder + QStringLiteral("data\\system\\elementdata.data"))),
                         store.ElementData);
    readIonisationLines(readDataFile(nativePath(programFolder + QStringLiteral("data\\system\\ionenergies.data"))),
                        store.IonisationEnergies);
}
