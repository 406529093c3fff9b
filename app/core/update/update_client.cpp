/*
 * Sends the update check as a GET below a base address that the constructor works out once.
 * checkUpdate builds the query, and request joins it to the base, sets the headers and hands
 * `done` on to ApiCall::start, so nothing here looks at the reply.
 */
#include "update_client.h"

#include "update_endpoint.h"

#include <QNetworkRequest>

namespace orvane::app {
namespace {

QUrl baseAddress(QUrl root) {
    QString path = root.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    root.setPath(path + QStringLiteral("/api/orvane/v1"));
    return root;
}

} // namespace

UpdateClient::UpdateClient(const QUrl& serverRoot, ApiLimits limits, QObject* parent)
    : QObject(parent), m_base(baseAddress(serverRoot)), m_limits(limits) {}

void UpdateClient::checkUpdate(const QString& version, ApiCall::Done done) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("platform"), updatePlatform());
    query.addQueryItem(QStringLiteral("version"), version);
    request("GET", QStringLiteral("check-update"), query, std::move(done));
}

void UpdateClient::request(const QByteArray& method, const QString& path, const QUrlQuery& query,
                           ApiCall::Done done) {
    QUrl address = m_base;
    address.setPath(m_base.path() + QLatin1Char('/') + path);
    if (!query.isEmpty()) address.setQuery(query);

    QNetworkRequest request(address);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("User-Agent", "Orvane/" + updatePlatform().toUtf8());
    ApiCall::start(this, request, method, m_limits, std::move(done));
}

} // namespace orvane::app
