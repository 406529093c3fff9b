/*
 * Reads a JSON translation file into a flat table and answers lookups from it. A lookup first
 * chooses the text, through countedText() and for trPlatform() the platform's key, and then fills
 * in its parameters with substituteParams().
 */
#include "translations.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace orvane::app {
namespace {

// Recurses with the path so far as prefix: {"common": {"kb": "KB"}} is stored under "common.kb",
// as is a top-level key already written "common.kb". Arrays, numbers and other values that are
// neither object nor string are skipped.
void flatten(const QJsonObject& object, const QString& prefix, QHash<QString, QString>& out) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = prefix.isEmpty() ? it.key() : prefix + u'.' + it.key();
        if (it.value().isObject())
            flatten(it.value().toObject(), key, out);
        else if (it.value().isString())
            out.insert(key, it.value().toString());
    }
}

} // namespace

Translations Translations::fromJson(const QByteArray& json, QString language) {
    Translations translations;
    translations.m_language = std::move(language);
    flatten(QJsonDocument::fromJson(json).object(), {}, translations.m_texts);
    return translations;
}

Translations Translations::fromResource(const QString& language) {
    QFile file(QStringLiteral(":/translations/%1.json").arg(language));
    // The language is kept even when the file does not open, so isPersian() and the digits still
    // follow it while lookups return their keys.
    if (!file.open(QIODevice::ReadOnly)) return fromJson({}, language);
    return fromJson(file.readAll(), language);
}

// Nullopt means the key is absent, which differs from a key whose text is empty.
std::optional<QString> Translations::text(const QString& key) const {
    const auto it = m_texts.constFind(key);
    if (it == m_texts.constEnd()) return std::nullopt;
    return *it;
}

QString Translations::tr(const QString& key, const QVariantMap& params) const {
    return substituteParams(countedText(key, params).value_or(key), params);
}

// With a count of "1" on Linux the order tried is key.linux.one, key.linux, key.one, key: the
// platform's plain text wins over the general singular.
QString Translations::trPlatform(const QString& key, const QVariantMap& params) const {
    if (const auto own = countedText(key + platformKeySuffix(), params))
        return substituteParams(*own, params);
    return tr(key, params);
}

// The comparison is with the ASCII digit, so a count already written as the Persian "۱" takes the
// plain key.
std::optional<QString> Translations::countedText(const QString& key,
                                                 const QVariantMap& params) const {
    // Counts arrive formatted for display, so "1" is the one spelling of one.
    if (params.value(QStringLiteral("count")).toString() == QLatin1String("1"))
        if (auto singular = text(key + QStringLiteral(".one"))) return singular;
    return text(key);
}

QString platformKeySuffix() {
#if defined(Q_OS_WIN)
    return QStringLiteral(".windows");
#else
    return QStringLiteral(".linux");
#endif
}

// In "{count} items" with count 5, the name between the braces is looked up, "5" is appended, and
// the search resumes after the brace, leaving " items" for the tail. An unknown name is copied
// with its braces.
QString substituteParams(QString text, const QVariantMap& params) {
    // One pass, so a value that itself contains "{name}" is never substituted again.
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(u'{', from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open + 1);
        // An opening brace that is never closed ends the search, and the rest is copied as it
        // stands.
        if (close < 0) break;
        const QString name = text.mid(open + 1, close - open - 1);
        out += QStringView(text).mid(from, open - from);
        const auto value = params.constFind(name);
        if (value == params.constEnd())
            out += QStringView(text).mid(open, close - open + 1);
        else
            out += value->toString();
        from = close + 1;
    }
    out += QStringView(text).mid(from);
    return out;
}

// Digits, spaces and punctuation are passed over until the first strong letter: "12 Firefox" gets
// the mark because of its F. A text with no strong letter is returned unchanged.
QString rightToLeftLine(const QString& text) {
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL:
            return QChar(0x200F) + text;
        case QChar::DirR:
        case QChar::DirAL:
            return text;
        default:
            break;
        }
    }
    return text;
}

} // namespace orvane::app
