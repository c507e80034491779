/*
 * Turns a clicked link's URL into a command kind and its arguments. The constructor settles the
 * kind by searching for a known prefix behind the program folder; the accessors then cut their
 * fields from the stored URL by position and convert them on each call. Numbers outside their
 * range raise AppError through outOfRange, except temperatures, which are clamped, and display
 * modes, which are returned unchecked.
 */
#include "core/browser/linkcommand.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/store/elementdata.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

struct PrefixEntry
{
    LinkCommand::Kind kind;
    const char *prefix;
};

// In the order they are looked for.
constexpr std::array<PrefixEntry, 8> Prefixes = {{
    {LinkCommand::Kind::Electron, "electron:"},
    {LinkCommand::Kind::AtomicRadius, "atomicradius:"},
    {LinkCommand::Kind::Flash, "flash:"},
    {LinkCommand::Kind::DisplayMode, "dm:"},
    {LinkCommand::Kind::Temperature, "temp:"},
    {LinkCommand::Kind::Graph, "graph:"},
    {LinkCommand::Kind::Ionisation, "ion:"},
    {LinkCommand::Kind::Check, "check:"},
}};

// Callers mark the text in what with QT_TRANSLATE_NOOP, so it is translated here, when the error
// is raised. Being noreturn, it lets callers go on to their return with a value known to be in
// range.
[[noreturn]] void outOfRange(LinkCommand::Kind kind, const char *what, int first, int last, int value)
{
    throw AppError(QCoreApplication::translate("LinkCommand", "The link command \"%1\" needs %2 from %3 to %4, not %5.")
                       .arg(LinkCommand::prefix(kind), QCoreApplication::translate("LinkCommand", what))
                       .arg(first)
                       .arg(last)
                       .arg(value));
}

// The length of the program folder at the start of url, or 0 when url does not start with it.
qsizetype programFolderLength(const QString &url, const QString &programFolder)
{
    if (programFolder.isEmpty())
        return 0;
    QString folder = programFolder;
    folder.replace(u'\\', u'/');
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const QString forms[] = {folder, QStringLiteral("file://") + folder};
    for (const QString &form : forms) {
        QString head = url.left(form.size());
        // Swapping one character for another keeps the length, so form.size() also counts
        // characters in the original url.
        head.replace(u'\\', u'/');
        if (head == form)
            return form.size();
    }
    return 0;
}

} // namespace

LinkCommand::LinkCommand(const QString &url, const QString &programFolder) : m_url(url)
{
    // The folder is skipped so that a folder name holding text such as "temp:" does not decide the
    // kind.
    const QStringView looked = QStringView(url).sliced(programFolderLength(url, programFolder));
    for (const PrefixEntry &entry : Prefixes) {
        // The first match in table order wins, not the leftmost in the URL: "ion:" is tried before
        // "check:".
        if (looked.contains(QLatin1String(entry.prefix))) {
            m_kind = entry.kind;
            break;
        }
    }
}

QString LinkCommand::prefix(Kind kind)
{
    for (const PrefixEntry &entry : Prefixes) {
        if (entry.kind == kind)
            return QString::fromLatin1(entry.prefix);
    }
    return {};
}

QString LinkCommand::argumentText() const
{
    const qsizetype start = prefix(m_kind).size();
    switch (m_kind) {
    case Kind::None:
    case Kind::Check:
        return {};
    case Kind::DisplayMode:
        return m_url.mid(start, 1);
    case Kind::Graph:
        // The property field is two characters wide: "graph:05,12" gives "05" here and "12" as the
        // second argument, read from position 6 + 3 = 9.
        return m_url.mid(start, 2);
    default:
        return m_url.mid(start);
    }
}

QString LinkCommand::secondArgumentText() const
{
    // After the two-character property field and one separator character.
    return m_kind == Kind::Graph ? m_url.mid(prefix(m_kind).size() + 3, 2) : QString();
}

int LinkCommand::atomicNumber() const
{
    const int z = Conversions::strToInt(argumentText());
    if (!isAtomicNumber(z))
        outOfRange(m_kind, QT_TRANSLATE_NOOP("LinkCommand", "an atomic number"), 1, ElementCount, z);
    return z;
}

int LinkCommand::displayMode() const
{
    return Conversions::strToInt(argumentText());
}

int LinkCommand::temperature() const
{
    // A temperature beyond either limit becomes that limit instead of raising an error.
    return std::clamp(Conversions::strToInt(argumentText()), MinimumTemperature, MaximumTemperature);
}

int LinkCommand::graphProperty() const
{
    const int g = Conversions::strToInt(argumentText());
    if (g < 0 || g >= PropertyCount)
        outOfRange(m_kind, QT_TRANSLATE_NOOP("LinkCommand", "a property number"), 0, PropertyCount - 1, g);
    return g;
}

int LinkCommand::graphGroup() const
{
    const int r = Conversions::strToInt(secondArgumentText());
    if (r < 0 || r >= GroupCount)
        outOfRange(m_kind, QT_TRANSLATE_NOOP("LinkCommand", "a group number"), 0, GroupCount - 1, r);
    return r;
}

void LinkCommand::checkGraphGroupRange() const
{
    int32_t r = 0;
    // Called for its range error alone, with the result dropped. A group field that is missing or
    // not an integer passes silently here, whereas graphGroup() hands it straight to strToInt.
    if (Conversions::tryStrToInt(secondArgumentText(), r))
        graphGroup();
}
