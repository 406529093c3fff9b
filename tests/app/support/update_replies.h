#pragma once

// Answers of the update server shared by the tests of the check and of the
// banner.

#include "canned_http_server.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace orvane::app::test {

inline CannedHttpServer::Response jsonResponse(const QJsonObject& object) {
    return {200, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

// An optional update to 1.2.0, with notes in both languages and a size.
inline QJsonObject newerOptionalReply() {
    return {{"ok", true},
            {"update_available", true},
            {"mandatory", false},
            {"latest", QJsonObject{{"version", "1.2.0"},
                                   {"url", "https://orvane.example/download/1.2.0"},
                                   {"changelog", QString::fromUtf8("رفع اشکال")},
                                   {"changelog_en", "Fixes"},
                                   {"size", "48 MB"}}}};
}

} // namespace orvane::app::test
