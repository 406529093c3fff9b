/*
 * Sends one HTTP request and turns its outcome into a single ApiResult. Two timers guard
 * successive phases: onRequestSent() hands over from the first to the second, and
 * onResponseBegan() stops the second. Success, failure and time-out all meet in onFinished(),
 * which reports the result and schedules the call's deletion.
 */
#include "api_call.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace orvane::app {
namespace {

// The exchange broke off (connection, TLS, proxy, time-out, malformed HTTP),
// as opposed to a server that answered with an error status.
bool brokeOff(QNetworkReply::NetworkError error) {
    // Qt numbers connection and proxy errors below ContentAccessDenied.
    // ProtocolInvalidOperationError is left out on purpose, because Qt reports it for a 400, whose
    // body is still worth reading.
    return error != QNetworkReply::NoError && (error < QNetworkReply::ContentAccessDenied ||
                                               error == QNetworkReply::ProtocolUnknownError ||
                                               error == QNetworkReply::ProtocolFailure);
}

QTimer* singleShotTimer(QObject* parent, std::chrono::milliseconds interval) {
    auto* timer = new QTimer(parent);
    timer->setSingleShot(true);
    timer->setInterval(interval);
    return timer;
}

} // namespace

void ApiCall::start(QObject* owner, const QNetworkRequest& request, const QByteArray& method,
                    ApiLimits limits, Done done) {
    // No pointer is kept here: the owner holds the call as its QObject parent until onFinished()
    // schedules the deletion.
    auto* call = new ApiCall(owner, std::move(done));
    call->send(request, method, limits);
}

ApiCall::ApiCall(QObject* owner, Done done) : QObject(owner), m_done(std::move(done)) {}

void ApiCall::send(const QNetworkRequest& request, const QByteArray& method, ApiLimits limits) {
    // Children of the call: they go when the call is deleted, which closes the client.
    auto* network = new QNetworkAccessManager(this);
    m_connectTimer = singleShotTimer(this, limits.connect);
    m_responseTimer = singleShotTimer(this, limits.response);
    connect(m_connectTimer, &QTimer::timeout, this, &ApiCall::onTimeLimit);
    connect(m_responseTimer, &QTimer::timeout, this, &ApiCall::onTimeLimit);

    m_connectTimer->start();
    m_reply = network->sendCustomRequest(request, method);
    connect(m_reply, &QNetworkReply::requestSent, this, &ApiCall::onRequestSent);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &ApiCall::onResponseBegan);
    connect(m_reply, &QNetworkReply::finished, this, &ApiCall::onFinished);
}

void ApiCall::onRequestSent() {
    m_connectTimer->stop();
    m_responseTimer->start();
}

void ApiCall::onResponseBegan() {
    m_responseTimer->stop();
}

void ApiCall::onTimeLimit() {
    // The flag must be set before abort(), which can run onFinished() before it returns.
    m_timedOut = true;
    m_reply->abort(); // finishes the reply, which hands back the failure
}

void ApiCall::onFinished() {
    // A timer left running could fire before the deferred deletion and abort a finished reply.
    m_connectTimer->stop();
    m_responseTimer->stop();
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The time-out is tested first because the aborted reply would only report a cancelled
    // operation. A 404 with a body goes to readApiResponse(), but a connection lost midway stays a
    // transport error even if a status had arrived.
    ApiResult result = TransportError{m_reply->errorString()};
    if (m_timedOut)
        result = TransportError{QStringLiteral("The update server did not answer in time")};
    else if (status.isValid() && !brokeOff(m_reply->error()))
        result = readApiResponse(status.toInt(), m_reply->readAll());
    // Deletion is only queued, so the callback and the reply still exist when `m_done` is called.
    deleteLater();
    m_done(result);
}

} // namespace orvane::app
