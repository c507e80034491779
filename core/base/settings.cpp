#include "core/base/settings.h"

#include "core/base/conversions.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <climits>
#include <utility>

namespace {

enum class Type : quint8 { Integer, Boolean, Text };

// When a key is written: every time, or once its value differs from the default (and from then
// on), so that the file of a user who never changed it keeps the keys it had.
enum class Written : quint8 { Always, OnceChanged, Never };

struct Declaration
{
    Settings::Key key;
    const char *section;
    const char *name;
    Type type;
    int defaultValue;
    int minimum;
    int maximum;
    Written written;
    // The default of a text key.
    const char *defaultText = "";
};

// In the order the keys are appended to a file that lacks them.
constexpr Declaration Declarations[] = {
    {Settings::Key::Language, "Main", "Language", Type::Integer, 0, INT_MIN, INT_MAX, Written::Always},
    {Settings::Key::Top, "Main", "Top", Type::Integer, 0, INT_MIN, INT_MAX, Written::Always},
    {Settings::Key::Left, "Main", "Left", Type::Integer, 0, INT_MIN, INT_MAX, Written::Always},
    {Settings::Key::Width, "Main", "Width", Type::Integer, 0, INT_MIN, INT_MAX, Written::Always},
    {Settings::Key::WordForms, "Main", "WordForms", Type::Boolean, 0, INT_MIN, INT_MAX, Written::OnceChanged},
    // The values printed on the tiles (the table's "Show values").
    {Settings::Key::ShowValues, "Main", "ShowValues", Type::Boolean, 0, INT_MIN, INT_MAX, Written::OnceChanged},
    // The interface's zoom in percent, as InterfaceScale bounds it.
    {Settings::Key::Zoom, "Main", "Zoom", Type::Integer, 100, 80, 200, Written::OnceChanged},
    // An empty build setting means that no update server has been set up.
    {Settings::Key::UpdateServerHost, "Main", "UpdateServerHost", Type::Text, 0, 0, 0, Written::Never,
     PT_UPDATE_SERVER_HOST},
};

const Declaration &declaration(Settings::Key key)
{
    for (const Declaration &d : Declarations) {
        if (d.key == key)
            return d;
    }
    Q_UNREACHABLE();
}

QString sectionOf(const Declaration &d)
{
    return QString::fromLatin1(d.section);
}

QString nameOf(const Declaration &d)
{
    return QString::fromLatin1(d.name);
}

QString written(const Declaration &d, int value)
{
    if (d.type == Type::Boolean)
        return value != 0 ? QStringLiteral("1") : QStringLiteral("0");
    return QString::number(value);
}

} // namespace

QString Settings::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vexa_mini.ini");
}

QString Settings::updateServerHost()
{
    Settings settings;
    settings.load();
    return settings.text(Key::UpdateServerHost);
}

Settings::Settings(QString path) : m_path(std::move(path))
{
}

bool Settings::load()
{
    m_ini = IniFile();
    return m_ini.load(m_path);
}

std::optional<int> Settings::integer(Key key) const
{
    const Declaration &d = declaration(key);
    bool found = false;
    const QString value = m_ini.value(sectionOf(d), nameOf(d), &found);
    int32_t number = 0;
    if (!found || !Conversions::tryStrToInt(value, number) || number < d.minimum || number > d.maximum)
        return std::nullopt;
    return number;
}

int Settings::integerOr(Key key) const
{
    return integer(key).value_or(declaration(key).defaultValue);
}

QString Settings::text(Key key) const
{
    const Declaration &d = declaration(key);
    bool found = false;
    const QString value = m_ini.value(sectionOf(d), nameOf(d), &found).trimmed();
    return found && !value.isEmpty() ? value : QString::fromUtf8(d.defaultText);
}

void Settings::setInteger(Key key, int value)
{
    m_changes.insert(key, value);
}

bool Settings::save() const
{
    IniFile ini;
    if (!ini.load(m_path) && (QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink()))
        return false;
    for (const Declaration &d : Declarations) {
        const auto change = m_changes.constFind(d.key);
        if (change == m_changes.cend() || d.written == Written::Never)
            continue;
        bool present = false;
        ini.value(sectionOf(d), nameOf(d), &present);
        if (d.written == Written::OnceChanged && !present && *change == d.defaultValue)
            continue;
        ini.setValue(sectionOf(d), nameOf(d), written(d, *change));
    }
    return ini.save(m_path);
}
