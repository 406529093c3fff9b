#pragma once

// A list of records as QML reads it inside a record: a list of values.

#include <QList>
#include <QVariantList>

namespace orvane::app {

template <typename T> QVariantList toVariantList(const QList<T>& records) {
    QVariantList out;
    out.reserve(records.size());
    for (const T& record : records)
        out.append(QVariant::fromValue(record));
    return out;
}

} // namespace orvane::app
