#pragma once

#include <QString>

// A link command in a page: "electron:26", "graph:02-07", ... Every navigation target is looked at
// for the eight prefixes in a fixed order, as case-sensitive substrings anywhere in the target (below
// the program folder for a path inside it); the
// first one found is the command. Its arguments are then cut at fixed positions counted from the
// start of the target, so a prefix further in still reads its argument from those positions.
class LinkCommand
{
public:
    enum class Kind { None, Electron, AtomicRadius, Flash, DisplayMode, Temperature, Graph, Ionisation, Check };

    static constexpr int PropertyCount = 10;
    static constexpr int GroupCount = 22;
    static constexpr int DisplayModeCount = 10;
    static constexpr int MinimumTemperature = 0;
    static constexpr int MaximumTemperature = 6000;

    // A target that is a path inside programFolder (as given, with slashes, or as a file: URL) is
    // looked at only below that folder: the folder's own name may hold a prefix ("my:elements-ion:x").
    explicit LinkCommand(const QString &url, const QString &programFolder = QString());

    Kind kind() const { return m_kind; }
    bool isCommand() const { return m_kind != Kind::None; }
    // The prefix of kind ("electron:", ...), empty for None.
    static QString prefix(Kind kind);

    // The argument text: from the end of the prefix to the end of the target; for "dm:" the one
    // character after it; for "graph:" the two characters after it (the property field).
    QString argumentText() const;
    // "graph:" only: the two characters after the separator (the group field).
    QString secondArgumentText() const;

    // The conversions raise AppError with the integer conversion message of the text; the range
    // checks raise AppError naming the command and the number.
    // An atomic number 1 to 118 ("electron:", "atomicradius:", "flash:", "ion:").
    int atomicNumber() const;
    // The display-mode digit, any integer (only 0 to 9 choose a mode).
    int displayMode() const;
    static bool isDisplayMode(int mode) { return mode >= 0 && mode < DisplayModeCount; }
    // The temperature in kelvin, clamped into 0 to 6000.
    int temperature() const;
    // "graph:": the property number 0 to 9 and the group number 0 to 21.
    int graphProperty() const;
    int graphGroup() const;
    // "graph:": raises the range error when the group field is a number outside its list. A field
    // that does not convert is left for graphGroup() to report.
    void checkGraphGroupRange() const;

private:
    Kind m_kind = Kind::None;
    QString m_url;
};
