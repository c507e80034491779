/*
 * Reads an HTTP response from a buffer that grows between calls. The header is read once, and its
 * end and the way the body is delimited are kept in members; the body is judged afresh from the
 * whole buffer on each call. m_noBody, m_chunked and m_length are consulted in that order, and
 * with none of them the closing of the connection ends the body. Nothing resets the members, so
 * one parser serves one response.
 */
#include "core/extras/httpresponse.h"

HttpResponseParser::State HttpResponseParser::parse(const QByteArray &data, bool atEnd)
{
    // parseHeader() returns false both for a bad header and for an unfinished one; m_state tells
    // them apart.
    if (!m_headerEnd && !parseHeader(data))
        return m_state == State::Failed ? State::Failed : (atEnd ? fail("connection closed early") : State::NeedMore);
    // m_headerEnd is an offset into data, so each call must pass at least the bytes of the call
    // before, from the same start.
    const QByteArrayView rest = QByteArrayView(data).sliced(*m_headerEnd);
    if (m_noBody) {
        body.clear();
        return State::Complete;
    }
    // Tested before the length: when a response has both headers, the chunks decide where the body
    // ends.
    if (m_chunked)
        return parseChunked(rest, atEnd);
    if (m_length) {
        // Bytes beyond the stated length are left out of body.
        if (rest.size() >= *m_length) {
            body = rest.first(*m_length).toByteArray();
            return State::Complete;
        }
        return atEnd ? fail("connection closed early") : State::NeedMore;
    }
    // No length given: the body ends where the server closes the connection.
    if (rest.size() > m_bodyLimit)
        return fail("too large");
    if (!atEnd)
        return State::NeedMore;
    body = rest.toByteArray();
    return State::Complete;
}

HttpResponseParser::State HttpResponseParser::fail(const char *reason)
{
    error = QString::fromLatin1(reason);
    m_state = State::Failed;
    return State::Failed;
}

bool HttpResponseParser::parseHeader(const QByteArray &data)
{
    for (;;) {
        // Starting at m_blockStart keeps interim answers already passed from being read again on a
        // later call.
        const qsizetype end = data.indexOf("\r\n\r\n", m_blockStart);
        if (end < 0) {
            if (data.size() > HeaderLimit)
                fail("header too large");
            return false;
        }
        // Splitting at the line feed leaves a carriage return on each line, which trimmed()
        // removes.
        const QList<QByteArray> lines = data.mid(m_blockStart, end - m_blockStart).split('\n');
        const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
        bool numeric = false;
        // value(1) is empty when the line has no second word, so the number fails to convert and
        // the response is refused.
        status = statusLine.value(1).toInt(&numeric);
        if (!statusLine.value(0).startsWith("HTTP/1.") || !numeric || status < 100 || status > 999) {
            fail("not an HTTP response");
            return false;
        }
        if (status >= 100 && status < 200) {
            m_blockStart = end + 4; // an interim answer; the real one follows
            continue;
        }
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            // A line without a colon, or without a name before it, is skipped and does not fail
            // the response.
            if (colon <= 0)
                continue;
            // Header names are case-insensitive in HTTP, so they are compared in lower case.
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length") {
                bool ok = false;
                const qint64 length = value.toLongLong(&ok);
                if (!ok || length < 0) {
                    fail("bad length");
                    return false;
                }
                m_length = length;
            } else if (name == "transfer-encoding") {
                m_chunked = value.toLower().contains("chunked");
            } else if (name == "set-cookie") {
                cookies.append(value);
            }
        }
        // Refuses an oversized body by its stated length, before waiting for it to arrive.
        if (m_length && *m_length > m_bodyLimit) {
            fail("too large");
            return false;
        }
        // These two statuses carry no body even if a length is stated; without this flag a 304
        // with a Content-Length would wait for bytes that never come.
        m_noBody = status == 204 || status == 304;
        m_headerEnd = end + 4;
        return true;
    }
}

// Decodes from the first chunk on every call, so no half-read chunk has to be remembered. With
// "4\r\nabcd\r\n0\r\n" the first size line ends at 1, the data starts at 3, and the next chunk at
// 3 + 4 + 2 = 9 has size 0, which completes the body.
HttpResponseParser::State HttpResponseParser::parseChunked(QByteArrayView rest, bool atEnd)
{
    QByteArray decoded;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype lineEnd = rest.indexOf(QByteArrayView("\r\n"), pos);
        if (lineEnd < 0)
            break;
        QByteArray sizeText = rest.sliced(pos, lineEnd - pos).toByteArray();
        // Anything after a semicolon is a chunk extension, not part of the size.
        if (const qsizetype semicolon = sizeText.indexOf(';'); semicolon >= 0)
            sizeText.truncate(semicolon);
        bool ok = false;
        const qint64 size = sizeText.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0)
            return fail("bad chunk");
        // The last chunk completes the body at once; trailer lines after it are not waited for.
        if (size == 0) {
            body = decoded;
            return State::Complete;
        }
        // A chunk size may be anything up to the largest 64-bit number: compare without adding.
        if (size > m_bodyLimit - decoded.size())
            return fail("too large");
        const qsizetype dataStart = lineEnd + 2;
        // The 2 is the line end after the data. The limit test above must come first, as it bounds
        // size before it enters this sum.
        if (rest.size() < dataStart + size + 2)
            break;
        decoded += rest.sliced(dataStart, size);
        pos = dataStart + size + 2;
    }
    // Size lines and extensions do not count towards decoded, so the raw bytes need a bound of
    // their own.
    if (rest.size() > m_bodyLimit + HeaderLimit)
        return fail("too large");
    return atEnd ? fail("connection closed early") : State::NeedMore;
}
