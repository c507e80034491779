#pragma once

#include "core/base/errors.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A finding: print what broke and abort, so libFuzzer saves the input.
[[noreturn]] inline void fuzzFailure(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            fuzzFailure(#condition);                                                                                   \
    } while (false)

// text with every surrogate that is not half of a pair replaced.
inline QString withoutLoneSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// Every error a reader of outside text may raise is one of the documented messages.
inline bool isDocumentedConversionError(const QString &message)
{
    static const QRegularExpression documented(QStringLiteral("^'.*' is not a valid (integer|floating point) value$"),
                                               QRegularExpression::DotMatchesEverythingOption);
    // The offending text may hold half a surrogate pair, which a pattern cannot be matched on.
    return documented.match(withoutLoneSurrogates(message)).hasMatch();
}

inline QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}
