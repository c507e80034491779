/*
 * Works out the address a link label opens and how its text and drop shadow are shifted, from the
 * arguments alone.
 */
#include "core/extras/aslinktypes.h"

namespace LinkRules {

QString urlPrefix(TURLType type)
{
    switch (type) {
    case TURLType::utFile:
        return QStringLiteral("file://");
    case TURLType::utFtp:
        return QStringLiteral("ftp://");
    case TURLType::utGopher:
        return QStringLiteral("gopher://");
    case TURLType::utHttp:
        return QStringLiteral("http://");
    case TURLType::utHttps:
        return QStringLiteral("https://");
    case TURLType::utMailto:
        return QStringLiteral("mailto:");
    case TURLType::utNews:
        return QStringLiteral("news:");
    case TURLType::utTelnet:
        return QStringLiteral("telnet:");
    case TURLType::utWais:
        return QStringLiteral("wais:");
    }
    // Each enumerator returns above, so only a number cast from outside the enum gets here; it
    // yields an empty prefix.
    return {};
}

QString linkUrl(TURLType type, bool addPrefix, const QString &caption)
{
    return addPrefix ? urlPrefix(type) + caption : caption;
}

ShadowOffsets shadowOffsets(TShadowPosition position, int size)
{
    // With a size of 0 or more no offset is negative: for a shadow to the left or above, the text
    // moves instead. Size 2 with spLeftTop puts the text at (2, 2) and the shadow at (0, 0);
    // spRightTop gives (0, 2) and (2, 0). The pair thus needs size extra pixels each way.
    switch (position) {
    case TShadowPosition::spLeftTop:
        return {QPoint(size, size), QPoint(0, 0)};
    case TShadowPosition::spLeftBottom:
        return {QPoint(size, 0), QPoint(0, size)};
    case TShadowPosition::spRightBottom:
        return {QPoint(0, 0), QPoint(size, size)};
    case TShadowPosition::spRightTop:
        return {QPoint(0, size), QPoint(size, 0)};
    }
    return {};
}

} // namespace LinkRules
