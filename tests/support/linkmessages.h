#pragma once

#include <QString>

// The messages a link command with a bad argument shows, as the user reads them.
inline QString rangeError(const char *prefix, const char *what, int first, int last, int value)
{
    return QStringLiteral("The link command \"%1\" needs %2 from %3 to %4, not %5.")
        .arg(QLatin1String(prefix), QLatin1String(what))
        .arg(first)
        .arg(last)
        .arg(value);
}

inline QString conversionError(const char *text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(text));
}
