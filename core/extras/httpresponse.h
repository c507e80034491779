#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The answer of an HTTP/1.1 server as it arrives: the status line, the headers it needs (length,
// chunked transfer, cookies) and the body, within a size limit. Whatever the server sends, the
// parser ends in Complete or Failed, never reads outside what it was given, and keeps the body
// within the limit.
class HttpResponseParser
{
public:
    enum class State { NeedMore, Complete, Failed };

    // The status line and headers may take this much at most.
    static constexpr qint64 HeaderLimit = qint64(64) * 1024;

    explicit HttpResponseParser(qint64 bodyLimit) : m_bodyLimit(bodyLimit) {}

    // Takes the bytes received so far (all of them, from the start of the response); atEnd when
    // the server has closed the connection.
    State parse(const QByteArray &data, bool atEnd);

    int status = 0;
    QByteArray body;
    QList<QByteArray> cookies;
    QString error;

private:
    State fail(const char *reason);

    // True once a final (non-1xx) status line and its headers are read.
    bool parseHeader(const QByteArray &data);

    State parseChunked(QByteArrayView rest, bool atEnd);

    qint64 m_bodyLimit;
    State m_state = State::NeedMore;
    qsizetype m_blockStart = 0;
    std::optional<qsizetype> m_headerEnd;
    std::optional<qint64> m_length;
    bool m_chunked = false;
    bool m_noBody = false;
};
