#pragma once

// ApiCall: one request to the update server in flight, with a network client
// of its own that is closed when the call ends, whatever the outcome.
//
// Contract: start() sends at once and calls `done` exactly once, later, on the
// calling thread's event loop, then deletes the call. If the owner is
// destroyed first, the call goes with it and `done` is never called.
// Two limits apply: `connect` from the start until the request has been
// written (name lookup, TCP and TLS set-up), and `response` from then until
// the response begins. The body that follows has no limit of its own.

#include "api_response.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <chrono>
#include <functional>

class QNetworkReply;
class QTimer;

namespace orvane::app {

struct ApiLimits {
    std::chrono::milliseconds connect{15000};
    std::chrono::milliseconds response{30000};
};

class ApiCall : public QObject {
  public:
    using Done = std::function<void(const ApiResult&)>;

    static void start(QObject* owner, const QNetworkRequest& request, const QByteArray& method,
                      ApiLimits limits, Done done);

  private:
    ApiCall(QObject* owner, Done done);
    void send(const QNetworkRequest& request, const QByteArray& method, ApiLimits limits);
    void onRequestSent();
    void onResponseBegan();
    void onTimeLimit();
    void onFinished();

    Done m_done;
    QNetworkReply* m_reply = nullptr;
    QTimer* m_connectTimer = nullptr;
    QTimer* m_responseTimer = nullptr;
    bool m_timedOut = false;
};

} // namespace orvane::app
