#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>

// The kinds a hyperlink label is configured with, and the small rules built on them.

// Scheme put in front of the caption when a link is opened.
enum class TURLType : std::uint8_t { utFile, utFtp, utGopher, utHttp, utHttps, utMailto, utNews, utTelnet, utWais };

// Where the drop shadow lies relative to the text.
enum class TShadowPosition : std::uint8_t { spLeftTop, spLeftBottom, spRightBottom, spRightTop };

// Vertical placement of the caption in the control.
enum class TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

// Horizontal alignment of the caption.
enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

namespace LinkRules {

// "http://", "mailto:", ... for a URL type.
QString urlPrefix(TURLType type);

// The URL a click opens: the prefix followed by the caption, or the caption alone. Never cut.
QString linkUrl(TURLType type, bool addPrefix, const QString &caption);

// How far the text and its shadow are moved from the caption's rectangle.
struct ShadowOffsets
{
    QPoint text;
    QPoint shadow;
};
ShadowOffsets shadowOffsets(TShadowPosition position, int size);

} // namespace LinkRules
