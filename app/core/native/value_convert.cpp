/*
 * Converts values between Qt and the host channel by recursion, so nested lists and maps come
 * across element by element. toHostValue() picks the channel kind from the QVariant's type id, and
 * toVariant() visits the kind the channel value holds.
 */
#include "value_convert.h"

#include <QMetaType>

namespace orvane::app {
namespace {

host::Value fromList(const QVariantList& list) {
    host::ValueList out;
    out.reserve(size_t(list.size()));
    for (const QVariant& element : list)
        out.push_back(toHostValue(element));
    return out;
}

host::Value fromMap(const QVariantMap& map) {
    host::ValueMap out;
    for (auto it = map.begin(); it != map.end(); ++it)
        out[toUtf8(it.key())] = toHostValue(*it);
    return out;
}

} // namespace

host::Value toHostValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
        return std::int32_t(value.toInt());
    // Unsigned 32-bit values go out as 64 bits, since 4294967295 does not fit a signed 32-bit
    // integer.
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
        return std::int64_t(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return toUtf8(value.toString());
    // A QStringList has its own type id, distinct from QVariantList, so it needs its own case to
    // become a list of text.
    case QMetaType::QStringList:
        return toHostList(value.toStringList());
    case QMetaType::QVariantList:
        return fromList(value.toList());
    case QMetaType::QVariantMap:
        return fromMap(value.toMap());
    // An invalid QVariant and types without a case above become null, without an error.
    default:
        return {};
    }
}

QVariant toVariant(const host::Value& value) {
    struct Visitor {
        // A QVariant holding nullptr reaches QML as null; a default-constructed one would be
        // undefined.
        QVariant operator()(std::monostate) const { return QVariant::fromValue(nullptr); }
        QVariant operator()(bool v) const { return v; }
        QVariant operator()(std::int32_t v) const { return int(v); }
        QVariant operator()(std::int64_t v) const { return qint64(v); }
        QVariant operator()(double v) const { return v; }
        QVariant operator()(const std::string& v) const { return fromUtf8(v); }
        QVariant operator()(const host::ValueList& list) const {
            QVariantList out;
            out.reserve(qsizetype(list.size()));
            for (const host::Value& element : list)
                out.append(toVariant(element));
            return out;
        }
        QVariant operator()(const host::ValueMap& map) const {
            QVariantMap out;
            for (const auto& [key, element] : map)
                out.insert(fromUtf8(key), toVariant(element));
            return out;
        }
    };
    return std::visit(Visitor{}, value.storage());
}

host::ValueList toHostList(const QStringList& texts) {
    host::ValueList out;
    out.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        out.emplace_back(toUtf8(text));
    return out;
}

} // namespace orvane::app
