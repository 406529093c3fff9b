#pragma once

// CannedHttpServer: an HTTP server on 127.0.0.1 for tests. It listens on a
// free port, answers every request with one canned response (or, without
// one, reads requests and never answers), and keeps the head of the last
// request. It stops by itself after `lifetime`, and when destroyed.

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>

class QTcpSocket;

namespace orvane::app::test {

class CannedHttpServer : public QObject {
  public:
    struct Response {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
    };

    explicit CannedHttpServer(std::optional<Response> response,
                              std::chrono::milliseconds lifetime = std::chrono::seconds(10));

    bool isListening() const { return m_server.isListening(); }
    // "http://127.0.0.1:PORT"
    QUrl root() const;
    // Request line and headers, each line ending in "\r\n".
    QByteArray lastRequestHead() const { return m_lastRequestHead; }

  private:
    void accept();
    void answer(QTcpSocket* socket);
    void stop();

    std::optional<Response> m_response;
    QTcpServer m_server;
    QTimer m_lifetime;
    QByteArray m_lastRequestHead;
};

} // namespace orvane::app::test
