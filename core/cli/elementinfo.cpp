/*
 * Turns the element data file into a checked table, and prints or searches element data for the
 * command line. load() reads the file and hands its bytes to parse(), which has readFacts() and
 * readInfo() test each element and throws at the first fault, so a Table that comes back is
 * complete. factsText() and infoJson() format one entry without testing it again. Apart from that
 * path, loadNames() gathers the name lists in which findElement() looks up typed text. infoKeys()
 * serves both the key check and the printed order, so a key changed there must change in the data
 * file too.
 */
#include "core/cli/elementinfo.h"

#include "core/base/boundedfile.h"
#include "core/base/errors.h"
#include "core/base/utility.h"
#include "core/language/codepage.h"
#include "core/language/languagetexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>

namespace ElementInfo {

namespace {

// Builds the exception and leaves the throw to the caller. The number is filled in before the
// text, so a percent sign inside what is not taken for a placeholder.
AppError elementError(int z, const QString &what)
{
    return AppError(QStringLiteral("element %1: %2").arg(z).arg(what));
}

QList<std::pair<QString, QString>> readFacts(int z, const QJsonValue &value)
{
    // A missing "facts" key arrives as an undefined value, which is no array either, so it is
    // refused here too.
    if (!value.isArray())
        throw elementError(z, QStringLiteral("\"facts\" is not an array"));
    QList<std::pair<QString, QString>> facts;
    for (const auto &line : value.toArray()) {
        const QJsonArray pair = line.toArray();
        // toArray() gives an empty array for a line of any other type, so at(0) and at(1) are
        // reached only with exactly two items.
        if (!line.isArray() || pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString())
            throw elementError(z, QStringLiteral("a line of \"facts\" is not a pair of texts"));
        facts.append({pair.at(0).toString(), pair.at(1).toString()});
    }
    return facts;
}

QJsonObject readInfo(int z, const QJsonValue &value)
{
    if (!value.isObject())
        throw elementError(z, QStringLiteral("\"info\" is not an object"));
    QJsonObject info = value.toObject();
    const QStringList keys = info.keys();
    // Compared as sets because QJsonObject returns its keys sorted while infoKeys() is in printing
    // order. A missing key and an extra one are both refused.
    if (QSet<QString>(keys.begin(), keys.end()) != QSet<QString>(infoKeys().begin(), infoKeys().end()))
        throw elementError(z, QStringLiteral("\"info\" does not hold the keys %1").arg(infoKeys().join(u", ")));
    // Catches entries that are swapped or shifted: the object read for z = 26 must itself say 26.
    // A value that is not a whole number becomes -1, which matches no element.
    if (info.value(QStringLiteral("atomic_number")).toInteger(-1) != z)
        throw elementError(z, QStringLiteral("\"info\" is of another element"));
    return info;
}

// One JSON value as compact text.
QByteArray jsonText(const QJsonValue &value)
{
    // QJsonDocument takes an array or an object at the top level, so a single value travels in an
    // array and loses the brackets afterwards: ["Fe"] is 6 bytes, and the 4 from offset 1 are "Fe"
    // with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

const QStringList &infoKeys()
{
    // Built once and returned by reference, so the begin() and end() that readInfo() takes from
    // two separate calls belong to the same list.
    static const QStringList keys{
        QStringLiteral("atomic_number"),
        QStringLiteral("symbol"),
        QStringLiteral("name"),
        QStringLiteral("atomic_weight"),
        QStringLiteral("category"),
        QStringLiteral("group"),
        QStringLiteral("period"),
        QStringLiteral("block"),
        QStringLiteral("configuration"),
        QStringLiteral("shells"),
        QStringLiteral("melting_point_K"),
        QStringLiteral("boiling_point_K"),
        QStringLiteral("density_g_cm3"),
        QStringLiteral("electronegativity"),
        QStringLiteral("electron_affinity_kJ_mol"),
        QStringLiteral("oxidation_states_common"),
        QStringLiteral("oxidation_states_other"),
        QStringLiteral("first_ionisation_kJ_mol"),
        QStringLiteral("discovered"),
        QStringLiteral("discoverers"),
        QStringLiteral("estimated"),
    };
    return keys;
}

Table parse(const QByteArray &content)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        throw AppError(
            QStringLiteral("not valid JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString()));
    }
    // array() is empty when the top level is an object. The size test also guarantees that every
    // at(z - 1) below is in range.
    const QJsonArray elements = document.array();
    if (!document.isArray() || elements.size() != ElementCount)
        throw AppError(QStringLiteral("not an array of %1 elements").arg(ElementCount));
    Table table;
    for (int z = 1; z <= ElementCount; ++z) {
        // The JSON array counts from 0 and the table from 1: element 26 is read from index 25 and
        // stored in table[26].
        const QJsonValue element = elements.at(z - 1);
        if (!element.isObject())
            throw elementError(z, QStringLiteral("not an object"));
        table[z].facts = readFacts(z, element[QStringLiteral("facts")]);
        table[z].info = readInfo(z, element[QStringLiteral("info")]);
    }
    return table;
}

Table load(const QString &programFolder)
{
    // The parts are joined as they are, so programFolder has to end with a separator.
    const QString path = Utility::nativePath(programFolder + QStringLiteral("data\\system\\elementinfo.json"));
    try {
        // What parse() throws speaks of the content alone, so the handler puts the path in front.
        // A message that already contains the path passes unchanged and does not name it twice.
        return parse(BoundedFile::readOrThrow(path, ReadLimit::DataFile));
    } catch (const AppError &error) {
        // A terminal has no page to show the error beside: say which file it is.
        throw AppError(error.message().contains(path) ? error.message()
                                                      : path + QStringLiteral(": ") + error.message());
    }
}

QString factsText(const Entry &entry)
{
    QString text;
    for (const auto &[label, value] : entry.facts)
        text += label + QStringLiteral(": ") + value + u'\n';
    return text;
}

QString infoJson(const Entry &entry)
{
    QByteArray text = "{";
    // Assembled by hand in the order of infoKeys(), since serialising entry.info directly would
    // sort the keys.
    for (const QString &key : infoKeys()) {
        // A size above 1 means that a pair already follows the opening brace, so a comma is due.
        if (text.size() > 1)
            text += ',';
        text += jsonText(key) + ':' + jsonText(entry.info.value(key));
    }
    return QString::fromUtf8(text + "}\n");
}

QList<QList<QString>> loadNames(const QString &programFolder)
{
    QList<QList<QString>> names;
    for (int n = 0; n < LanguageTexts::LanguageCount; ++n) {
        const QString code = Utility::LanguageCode(n);
        QByteArray content;
        // A file that cannot be read adds no list, so later languages move up: a position in names
        // is not a language number.
        if (BoundedFile::read(Utility::nativePath(programFolder + QStringLiteral("data\\language\\language_") + code +
                                                  QStringLiteral(".txt")),
                              ReadLimit::DataFile, content))
            names.append(LanguageTexts::parseNames(content, CodePage::forLanguage(code)));
    }
    return names;
}

int findElement(const QString &typed, const QList<QList<QString>> &names)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return 0;
    // Text made of the digits 0 to 9 is settled here and never tried as a symbol or name. "026"
    // gives 26; "119" and a number too large for int both give 0.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        bool ok = false;
        const int z = text.toInt(&ok);
        return ok && isAtomicNumber(z) ? z : 0;
    }
    // Symbols are tried before the names of any language, so a text that is both counts as the
    // symbol.
    for (int z = 1; z <= ElementCount; ++z) {
        if (text.compare(ElementSymbol(z), Qt::CaseInsensitive) == 0)
            return z;
    }
    for (const QList<QString> &language : names) {
        // Entries beyond ElementCount are ignored, so a names file with extra lines cannot yield a
        // number outside the table. Index 25 stands for element 26.
        for (qsizetype i = 0; i < language.size() && i < ElementCount; ++i) {
            if (text.compare(language.at(i), Qt::CaseInsensitive) == 0)
                return int(i) + 1;
        }
    }
    return 0;
}

} // namespace ElementInfo
