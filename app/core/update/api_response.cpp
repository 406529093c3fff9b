/*
 * Sorts a response body into three outcomes: a transport error if it is not UTF-8, an ApiException
 * if it is no JSON object or does not report success, and otherwise the object itself. The helpers
 * take the message and code of a failure from the body, with fixed texts to fall back on.
 */
#include "api_response.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringDecoder>

namespace orvane::app {
namespace {

bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(bytes); // the conversion is what runs the decoder
    return !decoder.hasError();
}

// QJsonDocument holds only arrays and objects, so numbers and booleans go through QVariant. An
// array such as ["taken"] is shown as that JSON text, brackets included.
QString asText(const QJsonValue& value) {
    if (value.isString()) return value.toString();
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return value.toVariant().toString();
}

// "message", else the first value of "errors" (QJsonObject keeps keys in
// sorted order, so "first" is the first key in that order), else a fixed text.
QString failureMessage(const QJsonObject& object) {
    const QJsonValue message = object.value(QStringLiteral("message"));
    if (message.isString()) return message.toString();
    // toObject() gives an empty object when "errors" is absent or of another type, which leads to
    // the fixed text.
    const QJsonObject errors = object.value(QStringLiteral("errors")).toObject();
    if (!errors.isEmpty()) return asText(*errors.constBegin());
    return QStringLiteral("Request failed");
}

// A numeric code such as 42 is not converted; it becomes "error".
QString failureCode(const QJsonObject& object) {
    const QJsonValue code = object.value(QStringLiteral("code"));
    return code.isString() ? code.toString() : QStringLiteral("error");
}

} // namespace

ApiResult readApiResponse(int status, const QByteArray& body) {
    if (!isUtf8(body)) return TransportError{QStringLiteral("The response is not UTF-8")};

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // An empty body, an HTML error page and a top-level array all end here; with status 502 the
    // message reads "Unexpected server response (502)".
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        const QString message =
            QStringLiteral("Unexpected server response (%1)").arg(QString::number(status));
        return ApiException{message, QStringLiteral("error"), status};
    }

    const QJsonObject object = document.object();
    // Only the JSON value true counts, not 1 or "true". The HTTP status does not decide: a 200
    // without it is a failure, and a 500 with it returns the object.
    if (object.value(QStringLiteral("ok")) != QJsonValue(true))
        return ApiException{failureMessage(object), failureCode(object), status};
    return object;
}

} // namespace orvane::app
