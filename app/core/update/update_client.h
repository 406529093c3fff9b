#pragma once

// UpdateClient: the HTTP client of the update server.
//
// Contract: built with the server's root address; every request goes to
// root + "/api/orvane/v1/" + path with the headers "Accept: application/json"
// and "User-Agent: Orvane/<platform>". `done` is called exactly once, on the
// event loop of the client's thread, with the server's object (its "ok" was
// true), an ApiException or a TransportError (see api_response.h), unless the
// client is destroyed first. Requests run concurrently, each on a network
// client of its own (api_call.h), under the time limits given here.

#include "api_call.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

namespace orvane::app {

class UpdateClient : public QObject {
  public:
    UpdateClient(const QUrl& serverRoot, ApiLimits limits, QObject* parent = nullptr);

    // GET "check-update" with "platform" and "version".
    void checkUpdate(const QString& version, ApiCall::Done done);

  private:
    void request(const QByteArray& method, const QString& path, const QUrlQuery& query,
                 ApiCall::Done done);

    QUrl m_base;
    ApiLimits m_limits;
};

} // namespace orvane::app
