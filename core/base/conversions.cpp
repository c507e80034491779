/*
 * Turns text into 32-bit integers and doubles, checking the whole text against a grammar before
 * any value is accepted. The integer functions share parseInt(), which reports failure by its
 * result, and strToInt() turns that into an AppError. The floating point path runs from
 * isDecimalText() to strtod_l(), and floatTextToInt() adds the rounding and range check of
 * roundToInt().
 */
#include "core/base/conversions.h"

#include "core/base/errors.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace Conversions {

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// result is written only on success, so a failed tryStrToInt() leaves the caller's value as it
// was.
bool parseInt(const QString &text, int32_t &result)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && (text.at(i) == u'$' || text.at(i) == u'x' || text.at(i) == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == u'0' && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
        base = 16;
        i += 2;
    }
    // Rejects empty text as well as a lone sign or prefix, such as "-" or "0x".
    if (i >= n)
        return false;
    uint64_t magnitude = 0;
    // A negative decimal may go one further than a positive one, to reach -2147483648.
    const uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    for (; i < n; ++i) {
        const int d = hexDigit(text.at(i));
        if (d < 0 || d >= base)
            return false;
        magnitude = magnitude * base + d;
        // Checked after each digit, so magnitude stays below 2^32 before the next multiplication
        // and the 64-bit sum cannot wrap, however long the text.
        if (magnitude > limit)
            return false;
    }
    // Negating as unsigned avoids signed overflow: "-2147483648" keeps the pattern 80000000.
    // "$FFFFFFFF" becomes -1, and "-$FFFFFFFF" becomes 1.
    uint32_t bits = static_cast<uint32_t>(magnitude);
    if (negative)
        bits = 0u - bits;
    result = static_cast<int32_t>(bits);
    return true;
}

bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Checks the decimal grammar; strtod then does the conversion in the C locale.
bool isDecimalText(const QString &t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t.at(i) == u'+' || t.at(i) == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(t.at(i))) {
        ++i;
        ++digits;
    }
    if (i < n && t.at(i) == u'.') {
        ++i;
        while (i < n && isDigit(t.at(i))) {
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, "." does not.
    if (digits == 0)
        return false;
    if (i < n && (t.at(i) == u'e' || t.at(i) == u'E')) {
        ++i;
        if (i < n && (t.at(i) == u'+' || t.at(i) == u'-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < n && isDigit(t.at(i))) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    return i == n;
}

} // namespace

bool tryStrToInt(const QString &text, int32_t &value)
{
    return parseInt(text, value);
}

int32_t strToInt(const QString &text)
{
    int32_t value = 0;
    if (!parseInt(text, value))
        throw AppError(ErrorTexts::notValidInteger(text));
    return value;
}

double strToFloat(const QString &text)
{
    const QString trimmed = text.trimmed();
    // strtod alone would also take "inf", "nan" and hexadecimal text, and would ignore trailing
    // characters.
    if (!isDecimalText(trimmed))
        throw AppError(ErrorTexts::notValidFloat(text));
    // Created once, on the first call, and kept for the whole run.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const QByteArray latin = trimmed.toLatin1();
    const double value = strtod_l(latin.constData(), nullptr, cLocale);
    // Text can fit the grammar and still overflow: "1e999" gives infinity and is refused.
    if (!std::isfinite(value))
        throw AppError(ErrorTexts::notValidFloat(text));
    return value;
}

double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which we keep at the default, to-nearest-even.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    return rounded;
}

int32_t roundToInt(double value, const QString &text)
{
    const double rounded = roundHalfEven(value);
    // The range is tested after rounding and before the cast, which is undefined for values that
    // do not fit: 2147483647.5 rounds up to 2147483648 and is refused. The negated form also
    // catches NaN.
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        throw AppError(ErrorTexts::notValidFloat(text));
    return static_cast<int32_t>(rounded);
}

int32_t floatTextToInt(const QString &text)
{
    return roundToInt(strToFloat(text), text);
}

} // namespace Conversions
