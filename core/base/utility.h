#pragma once

#include <QString>

#include <array>

// Small routines shared by every pane.
namespace Utility {

inline const QString VersionText = QStringLiteral("v2.6");
inline const QString VersionDate = QStringLiteral("July 15th 2006");

// Two-letter code of an interface language, used in file and folder names; any other number "uk".
QString LanguageCode(int languageNumber);

// A radius as "<n> pm", or "unknown" for 0.
QString RadiusText(int radius);

// Sine and cosine of the whole degrees 0 to 359.
const std::array<double, 360> &SineTable();
const std::array<double, 360> &CosineTable();

// Data paths are written with backslashes, as the data formats give them; this turns one into a
// native path.
QString nativePath(const QString &dataPath);

// The folder of the running executable, with a trailing separator.
QString executableFolder();

// Hands a file to the desktop to open with its default program. Each text is cut to 254
// characters, as the shell call takes; the result is not checked.
void ExecuteFile(const QString &file, const QString &parameters = {}, const QString &folder = {});

// text as one field of a CSV line: in double quotes, its quotes doubled, where it holds a comma,
// a quote or a line break; as it is otherwise.
QString csvField(const QString &text);

} // namespace Utility
