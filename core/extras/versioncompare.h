#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The version file of the update server and how its release is compared with the installed one.
namespace VersionCompare {

// Splits text into lines at CR LF, CR or LF. A break at the very end starts no further line, and
// an empty text has no lines.
QStringList splitLines(const QString &text);

struct Release
{
    QString date;
    QString version;
};

// Line 1 is the latest release date and line 2 its version; further lines are ignored. Nothing
// when the text has fewer than two lines.
std::optional<Release> parseVersionFile(const QString &text);

// Whether the server offers exactly the installed release (exact, case-sensitive comparison of
// both texts). An older release on the server counts as a different one.
bool isSameRelease(const Release &installed, const Release &latest);

} // namespace VersionCompare
