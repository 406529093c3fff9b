/*
 * Picks the update server's address and decides, by scheme and host, which addresses the updater
 * may use.
 */
#include "update_endpoint.h"

#include <QtGlobal>

namespace orvane::app {

QString updatePlatform() {
    return QStringLiteral(ORVANE_UPDATE_PLATFORM);
}

QUrl updateServerRoot() {
    const QString fromEnvironment = qEnvironmentVariable("ORVANE_UPDATE_URL");
    return QUrl(fromEnvironment.isEmpty() ? QStringLiteral(ORVANE_UPDATE_URL) : fromEnvironment);
}

bool isAcceptedServerRoot(const QUrl& root) {
    if (!root.isValid() || root.host().isEmpty()) return false;
    if (root.scheme() == QLatin1String("https")) return true;
    const bool local =
        root.host() == QLatin1String("127.0.0.1") || root.host() == QLatin1String("localhost");
    return root.scheme() == QLatin1String("http") && local;
}

bool isWebAddress(const QString& text) {
    // Strict parsing makes malformed text invalid, where the default mode would try to repair it.
    const QUrl address(text, QUrl::StrictMode);
    const bool web =
        address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http");
    return address.isValid() && web && !address.host().isEmpty();
}

} // namespace orvane::app
