/*
 * Turns the server's JSON reply into an UpdateInfo, or into nothing when its shape is wrong. Each
 * text is read on its own as an optional, and one check at the end rejects the reply if any of
 * them failed. Missing texts and unusable addresses are milder cases: they read as "" and the rest
 * of the record stands.
 */
#include "update_info.h"

#include "update_endpoint.h"

#include <QJsonValue>

namespace orvane::app {
namespace {

bool isAbsent(const QJsonValue& value) {
    return value.isUndefined() || value.isNull();
}

// A missing or null text reads as ""; a value of another kind is a fault of
// the reply.
std::optional<QString> textOf(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (isAbsent(value)) return QString();
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

bool isTrue(const QJsonObject& object, const QString& key) {
    // Just the JSON boolean true counts. The text "true", the number 1 or a missing key reads as
    // false and does not reject the reply.
    return object.value(key) == QJsonValue(true);
}

// "mandatory_url" of the reply, when present, wins over "url" of "latest".
std::optional<QString> downloadAddress(const QJsonObject& reply, const QJsonObject& latest) {
    const QString mandatoryKey = QStringLiteral("mandatory_url");
    // Presence decides, not content: a "mandatory_url" of "" still hides the "url" of "latest",
    // and one that is a number rejects the whole reply.
    const std::optional<QString> address = isAbsent(reply.value(mandatoryKey))
                                               ? textOf(latest, QStringLiteral("url"))
                                               : textOf(reply, mandatoryKey);
    if (!address) return std::nullopt;
    return isWebAddress(*address) ? *address : QString();
}

} // namespace

std::optional<UpdateInfo> UpdateInfo::fromReply(const QJsonObject& reply) {
    const QJsonValue latestValue = reply.value(QStringLiteral("latest"));
    if (!latestValue.isObject()) return std::nullopt;
    const QJsonObject latest = latestValue.toObject();

    const auto version = textOf(latest, QStringLiteral("version"));
    const auto url = downloadAddress(reply, latest);
    const auto changelog = textOf(latest, QStringLiteral("changelog"));
    const auto changelogEn = textOf(latest, QStringLiteral("changelog_en"));
    const auto size = textOf(latest, QStringLiteral("size"));
    if (!version || !url || !changelog || !changelogEn || !size) return std::nullopt;

    return UpdateInfo{.available = isTrue(reply, QStringLiteral("update_available")),
                      .mandatory = isTrue(reply, QStringLiteral("mandatory")),
                      .version = *version,
                      .url = *url,
                      .changelog = *changelog,
                      .changelogEn = *changelogEn,
                      .size = *size};
}

} // namespace orvane::app
