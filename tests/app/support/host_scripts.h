#pragma once

// Scripts for the scripted host, written the short way, and the paths of a
// reply's items: what the notifier tests say over and over.

#include "core/native/file_item.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace orvane::test {

// A script answering `method` with `answer`, an answer object as the
// scripted host reads it.
inline QByteArray script(const QByteArray& method, const QByteArray& answer) {
    return "{\"methods\": {\"" + method + "\": " + answer + "}}";
}

// A script answering `method` with the success `value`.
inline QByteArray reply(const QByteArray& method, const QByteArray& value) {
    return script(method, "{\"reply\": " + value + "}");
}

inline QStringList paths(const QList<app::FileItem>& items) {
    QStringList out;
    for (const app::FileItem& item : items)
        out << item.path;
    return out;
}

} // namespace orvane::test
