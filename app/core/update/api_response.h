#pragma once

// The update server's answer rules: every response body is a JSON object
// whose "ok" is true; anything else is an ApiException.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <variant>

namespace orvane::app {

// The server answered, but not with a usable object.
struct ApiException {
    QString message;
    QString code;
    int status = 0; // the HTTP status

    bool operator==(const ApiException&) const = default;
};

// No usable answer arrived: no connection, a time limit passed, the exchange
// broke off, or the body was not UTF-8.
struct TransportError {
    QString message;

    bool operator==(const TransportError&) const = default;
};

using ApiResult = std::variant<QJsonObject, ApiException, TransportError>;

// Reads a whole response body that arrived with the given HTTP status.
ApiResult readApiResponse(int status, const QByteArray& body);

} // namespace orvane::app
