/*
 * Writes a GET request by hand to a TCP socket and keeps the caller waiting in a local event loop.
 * In get(), the socket's signals feed the received bytes to an HttpResponseParser until it reaches
 * a verdict, the connection ends or the deadline passes. While the loop runs, m_wait points to the
 * Wait on the stack of get(), which is how cancel() and the destructor end it from inside.
 * Afterwards the outcome is sorted in a fixed order: cancelled, incomplete, a status outside 2xx,
 * success.
 */
#include "ui/extras/httpclient.h"

#include <QEventLoop>
#include <QNetworkCookie>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

#include <optional>

namespace {

QByteArray hostHeader(const QUrl &url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // Only an IPv6 address has a colon here, and QUrl returns it without brackets: ::1 with port
    // 8080 becomes [::1]:8080. The port is added only if the URL names one.
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return host;
}

} // namespace

// The state of a request's wait that cancel() reaches; it lives on the waiting request's stack.
struct HttpClient::Wait
{
    QEventLoop loop;
    bool cancelled = false;
    // Set when the client is destroyed while its request still waits.
    bool clientGone = false;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient()
{
    if (m_wait) {
        // Set before the loop is left, so that get() does not write to m_wait of a client that no
        // longer exists.
        m_wait->clientGone = true;
        cancel();
    }
}

void HttpClient::cancel()
{
    if (!m_wait)
        return;
    m_wait->cancelled = true;
    m_wait->loop.quit();
}

// m_wait has room for one request, so get() must not be called again on the same client while it
// waits.
HttpClient::Result HttpClient::get(const QUrl &url)
{
    Result result;
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty()) {
        result.error = QStringLiteral("Invalid URL");
        return result;
    }

    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    // A request line needs a path: a URL with only a host and the query a=1 asks for /?a=1.
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray request = "GET " + target + " HTTP/1.1\r\n";
    request += "Host: " + hostHeader(url) + "\r\n";
    request += "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n";
    request += "Accept: text/html, */*\r\n";
    request += "Content-Type: text/html\r\n";
    // The body is counted as it arrives; a compressed transfer would hide its real size.
    request += "Accept-Encoding: identity\r\n";
    const QList<QNetworkCookie> cookies = m_cookies.cookiesForUrl(url);
    if (!cookies.isEmpty()) {
        QByteArrayList pairs;
        for (const QNetworkCookie &cookie : cookies)
            pairs.append(cookie.toRawForm(QNetworkCookie::NameAndValueOnly));
        request += "Cookie: " + pairs.join("; ") + "\r\n";
    }
    // Asks the server to close the connection after the answer, so its closing can mark the end of
    // the data.
    request += "Connection: close\r\n\r\n";

    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    HttpResponseParser parser(BodyLimit);
    QByteArray received;
    Wait wait;
    QEventLoop &loop = wait.loop;
    bool done = false;
    const auto finish = [&] {
        done = true;
        loop.quit();
    };
    QTimer deadline;
    deadline.setSingleShot(true);
    HttpResponseParser::State state = HttpResponseParser::State::NeedMore;
    bool timedOut = false;
    bool failed = false;
    const qint64 receiveLimit = HeaderLimit + BodyLimit + HeaderLimit;

    const auto take = [&](bool atEnd) {
        // A closing server can raise both an error and a disconnect; once there is a verdict,
        // later calls change nothing.
        if (state != HttpResponseParser::State::NeedMore)
            return;
        // Reading one byte past the limit is enough to notice an answer that is too long, and
        // keeps the buffer bounded.
        received += socket.read(receiveLimit + 1 - received.size());
        state = parser.parse(received, atEnd);
        if (state == HttpResponseParser::State::NeedMore && received.size() > receiveLimit)
            state = HttpResponseParser::State::Failed;
        if (state != HttpResponseParser::State::NeedMore)
            finish();
    };
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] { take(false); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, [&] {
        take(true);
        finish();
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        // The server closing the connection is a normal end here, so the parser gets a last look
        // at the data. Other errors keep the socket's own message.
        if (error == QAbstractSocket::RemoteHostClosedError) {
            take(true);
        } else {
            failed = true;
            result.error = socket.errorString();
        }
        finish();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        finish();
    });

    deadline.start(m_timeout);
    socket.connectToHost(url.host(), quint16(url.port(80)));
    // quit() has no effect on a loop that is not yet running. If the request already ended inside
    // connectToHost(), entering the loop would leave nothing to end it.
    if (!done) {
        m_wait = &wait;
        loop.exec(m_userInputAllowed ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        // A client destroyed meanwhile is not touched again.
        if (!wait.clientGone)
            m_wait = nullptr;
    }
    deadline.stop();
    // The handlers use local variables, and abort() can emit signals itself; disconnecting first
    // keeps it from altering the outcome.
    QObject::disconnect(&socket, nullptr, &loop, nullptr);
    socket.abort();

    // A destroyed client has this set too, so get() returns before it touches m_cookies.
    if (wait.cancelled) {
        result.cancelled = true;
        result.error = QStringLiteral("Cancelled");
        return result;
    }

    if (state != HttpResponseParser::State::Complete) {
        // A timeout comes first, then the socket error already stored, then the parser's reason.
        if (timedOut)
            result.error = QStringLiteral("The server did not answer in time");
        else if (!failed)
            result.error = parser.error.isEmpty() ? QStringLiteral("Incomplete answer") : parser.error;
        return result;
    }
    // Cookies are kept from any complete answer, whatever its status.
    for (const QByteArray &header : std::as_const(parser.cookies))
        m_cookies.setCookiesFromUrl(QNetworkCookie::parseCookies(header), url);
    result.status = parser.status;
    if (parser.status < 200 || parser.status > 299) {
        result.error = QStringLiteral("HTTP status %1").arg(parser.status);
        return result;
    }
    result.ok = true;
    result.body = parser.body;
    return result;
}
