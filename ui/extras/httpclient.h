#pragma once

#include "core/extras/httpresponse.h"

#include <QByteArray>
#include <QNetworkCookieJar>
#include <QString>
#include <QUrl>

#include <chrono>

// A small HTTP/1.1 client that GETs one URL at a time and returns when the answer is complete, like
// a blocking call: while it waits, a local event loop keeps the windows painting and, unless the
// caller lets it through, takes no user input. A wait can be cancelled from inside that loop (for
// example by a window that is closed meanwhile). Each request is sent exactly once over a connection of its own,
// straight to the server (never through a proxy), and ends after a bounded wait; a body over the size limit is refused
// and redirects are not followed. Cookies set by the server are kept for the client's later
// requests, in memory only.
class HttpClient
{
public:
    struct Result
    {
        bool ok = false;
        int status = 0;
        QByteArray body;
        QString error;
        // The wait was ended by cancel().
        bool cancelled = false;
    };

    static constexpr std::chrono::milliseconds DefaultTimeout{10000};
    // The largest body accepted, in bytes.
    static constexpr qint64 BodyLimit = qint64(1024) * 1024;
    // The status line and headers may take this much at most.
    static constexpr qint64 HeaderLimit = HttpResponseParser::HeaderLimit;

    HttpClient();
    ~HttpClient();

    // The longest a request may take, connecting included.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    std::chrono::milliseconds timeout() const { return m_timeout; }
    // Whether user input is handled while a request waits (off: it waits until the request ends).
    // Only for a caller that is ready for its own windows to be used, or closed, meanwhile.
    void setUserInputAllowed(bool allowed) { m_userInputAllowed = allowed; }
    // Ends the request now waiting, if any, at once; its result is marked cancelled.
    void cancel();

    // Fetches an http URL; ok only for a complete answer with a success status (2xx) and a body
    // within the limit.
    Result get(const QUrl &url);

private:
    struct Wait;

    std::chrono::milliseconds m_timeout = DefaultTimeout;
    bool m_userInputAllowed = false;
    Wait *m_wait = nullptr;
    QNetworkCookieJar m_cookies;
};
