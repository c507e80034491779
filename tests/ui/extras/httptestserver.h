#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A small HTTP server on 127.0.0.1 for the tests: it answers each path with a canned response,
// records the requests it received, can answer after a pause, and can hold a connection open without ever answering.
class HttpTestServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray requestLine;
        QByteArray path;
        // Header names in lower case.
        QHash<QByteArray, QByteArray> headers;
    };

    HttpTestServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &HttpTestServer::accept);
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            qFatal("test server cannot listen");
    }
    ~HttpTestServer() override { stop(); }

    quint16 port() const { return m_server.serverPort(); }
    QString host() const { return QStringLiteral("127.0.0.1:") + QString::number(port()); }

    // The raw response sent for path; paths without one are answered 404.
    void setResponse(const QByteArray &path, const QByteArray &response) { m_responses.insert(path, response); }
    // Requests for path are read but never answered; the connection stays open.
    void setSilent(const QByteArray &path) { m_responses.insert(path, QByteArray()); }
    // Requests for path are answered with response after a pause of delayMs.
    void setDelayed(const QByteArray &path, const QByteArray &response, int delayMs)
    {
        m_responses.insert(path, response);
        m_delays.insert(path, delayMs);
    }

    void stop()
    {
        m_server.close();
        for (const QPointer<QTcpSocket> &socket : std::as_const(m_held))
            if (socket)
                socket->abort();
        m_held.clear();
    }

    QList<Request> requests;

    static QByteArray ok(const QByteArray &body, bool withLength = true)
    {
        QByteArray response = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        if (withLength)
            response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        return response + "\r\n" + body;
    }
    static QByteArray status(int code, const QByteArray &reason, const QByteArray &extraHeaders = {})
    {
        // The reason phrase is the body too.
        return "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason +
               "\r\nContent-Length: " + QByteArray::number(reason.size()) + "\r\nConnection: close\r\n" + extraHeaders +
               "\r\n" + reason;
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            m_held.append(socket);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        buffer.clear();
        Request request;
        request.requestLine = lines.value(0).trimmed();
        request.path = request.requestLine.split(' ').value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        requests.append(request);

        const auto found = m_responses.constFind(request.path);
        if (found != m_responses.constEnd() && found->isEmpty())
            return; // silent: never answers
        const QByteArray response = found != m_responses.constEnd() ? *found : status(404, "Not Found");
        const auto answer = [socket, response] {
            socket->write(response);
            socket->disconnectFromHost();
        };
        if (const int delay = m_delays.value(request.path); delay > 0)
            QTimer::singleShot(delay, socket, answer);
        else
            answer();
    }

    QTcpServer m_server;
    QHash<QByteArray, QByteArray> m_responses;
    QHash<QByteArray, int> m_delays;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_held;
};
