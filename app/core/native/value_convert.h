#pragma once

// Conversions between Qt's values and the channel's values. Text is UTF-8 on
// the channel; integers keep their width (int to 32 bits, qint64 to 64 bits,
// exactly); a null or invalid QVariant is the channel's null.

#include "host/value.h"

#include <QString>
#include <QVariant>

namespace orvane::app {

host::Value toHostValue(const QVariant& value);
QVariant toVariant(const host::Value& value);

inline std::string toUtf8(const QString& text) {
    return text.toStdString();
}
inline QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

host::ValueList toHostList(const QStringList& texts);

} // namespace orvane::app
