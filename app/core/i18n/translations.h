#pragma once

// The texts of one language: a flat table from dotted keys to texts, read
// from a translation file. Nested JSON objects are flattened into dotted keys,
// so a file may be written flat ("common.kb") or nested ({"common": {"kb"}}).
//
// Contract: immutable once read; lookups never fail (a missing key gives the
// key itself, as the interface shows it).

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace orvane::app {

class Translations {
  public:
    Translations() = default;
    // An unreadable file reads as an empty table.
    static Translations fromJson(const QByteArray& json, QString language);
    static Translations fromResource(const QString& language);

    const QString& language() const { return m_language; }
    bool isPersian() const { return m_language == QLatin1String("fa"); }

    std::optional<QString> text(const QString& key) const;
    // The text with each "{name}" replaced by params[name]; the key when absent.
    // When params["count"] is "1" and the language has a singular form under
    // key + ".one" ("1 item", not "1 items"), that form is used.
    QString tr(const QString& key, const QVariantMap& params = {}) const;
    // This platform's own variant ("<key>.linux", "<key>.windows") first.
    QString trPlatform(const QString& key, const QVariantMap& params = {}) const;

    const QHash<QString, QString>& table() const { return m_texts; }

  private:
    std::optional<QString> countedText(const QString& key, const QVariantMap& params) const;

    QString m_language;
    QHash<QString, QString> m_texts;
};

// The suffix of this platform's variant keys: ".linux" or ".windows".
QString platformKeySuffix();

// Replaces each "{name}" whose name is in params; other braces stay as they are.
QString substituteParams(QString text, const QVariantMap& params);

// A right-to-left text whose first strong letter is Latin (a program's name
// first: "Firefox حذف شد") would be laid out left to right as a whole; a
// right-to-left mark in front keeps the line in its language's direction.
QString rightToLeftLine(const QString& text);

} // namespace orvane::app
