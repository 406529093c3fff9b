/*
 * Answers HTTP requests on the loopback address with one prepared response. Each new connection
 * gets its own buffer, which collects bytes until a request head is complete; then the head is
 * kept and the answer written.
 */
#include "canned_http_server.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <memory>

namespace orvane::app::test {

CannedHttpServer::CannedHttpServer(std::optional<Response> response,
                                   std::chrono::milliseconds lifetime)
    : m_response(std::move(response)) {
    connect(&m_server, &QTcpServer::newConnection, this, &CannedHttpServer::accept);
    // Port 0 lets the system pick a free port, which root() asks for afterwards.
    m_server.listen(QHostAddress::LocalHost, 0);
    m_lifetime.setSingleShot(true);
    connect(&m_lifetime, &QTimer::timeout, this, &CannedHttpServer::stop);
    m_lifetime.start(lifetime);
}

QUrl CannedHttpServer::root() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void CannedHttpServer::accept() {
    // One signal may stand for several waiting connections, so all are taken.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            received->append(socket->readAll());
            // A head may arrive in pieces; the blank line ends it. Keeping end + 2 bytes leaves
            // the last header its own line end.
            const qsizetype end = received->indexOf("\r\n\r\n");
            if (end < 0) return;
            m_lastRequestHead = received->left(end + 2);
            received->clear();
            answer(socket);
        });
    }
}

void CannedHttpServer::answer(QTcpSocket* socket) {
    if (!m_response) return;
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(m_response->status) +
                            " Canned\r\nContent-Type: " + m_response->contentType +
                            "\r\nContent-Length: " + QByteArray::number(m_response->body.size()) +
                            "\r\nConnection: close\r\n\r\n";
    socket->write(head + m_response->body);
    socket->disconnectFromHost();
}

void CannedHttpServer::stop() {
    m_server.close();
    // Accepted sockets are children of the server, and closing it does not end them.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->abort();
}

} // namespace orvane::app::test
