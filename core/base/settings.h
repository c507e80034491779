#pragma once

#include "core/base/inifile.h"

#include <QMap>
#include <QString>

#include <optional>

// The settings file vexa_mini.ini in the per-user config folder (XDG_CONFIG_HOME honoured), read
// and written through typed keys. Each key is declared once (section, name, type, default, range);
// a value that is missing, not of its type or outside its range reads as the key's default (or as
// none, see integer()). Saving reads the file again and changes only the keys set, so other
// sections, unknown keys and comments are kept in their place.
class Settings
{
public:
    enum class Key {
        Language,
        Top,
        Left,
        Width,
        WordForms,
        ShowValues,
        Zoom,
        UpdateServerHost,
    };

    // The settings file's path.
    static QString filePath();
    // The update server's host (optionally with ":port"): the key UpdateServerHost when present,
    // otherwise the build setting; empty when none is set up. Read, never written.
    static QString updateServerHost();

    explicit Settings(QString path = filePath());

    // Reads the file; false (and every key at its default) when it is missing or unreadable.
    bool load();

    // An integer or boolean key as the file holds it; none when it is missing, not an integer or
    // outside the key's range.
    std::optional<int> integer(Key key) const;
    // The same, or the key's default.
    int integerOr(Key key) const;
    bool boolean(Key key) const { return integerOr(key) != 0; }
    // A text key with the blanks around it removed, or its default when missing or blank.
    QString text(Key key) const;

    // The value written by the next save().
    void setInteger(Key key, int value);
    void setBoolean(Key key, bool value) { setInteger(key, value ? 1 : 0); }

    // Writes the keys set into the file as it is now. Something there that cannot be read as a
    // file (no read rights, a pipe, a device) is left alone: writing would replace what it holds.
    // A key declared "written once changed" is left out while the file lacks it and its value is
    // the default. False when nothing was written.
    bool save() const;

private:
    QString m_path;
    IniFile m_ini;
    QMap<Key, int> m_changes;
};
