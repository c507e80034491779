#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Number conversions with the rules of the data files and link commands.
namespace Conversions {

// Integer text: leading blanks, one optional sign, then decimal digits, or hexadecimal digits after
// "$", "x", "X", "0x" or "0X". Nothing may follow. Decimal values must fit 32 bits; hexadecimal
// values up to FFFFFFFF are taken as the 32-bit pattern they spell. Anything else raises
// AppError "'<text>' is not a valid integer value".
int32_t strToInt(const QString &text);
// Like strToInt but returns false instead of raising.
bool tryStrToInt(const QString &text, int32_t &value);

// Decimal text with '.' as separator whatever the locale: blanks around it, an optional sign,
// digits with an optional fraction, an optional exponent. Anything else raises AppError
// "'<text>' is not a valid floating point value".
double strToFloat(const QString &text);

// Rounds to the nearest integer, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);
// roundHalfEven into 32 bits; a value outside the range raises the floating point error for text.
int32_t roundToInt(double value, const QString &text);

// strToFloat then roundToInt.
int32_t floatTextToInt(const QString &text);

} // namespace Conversions
