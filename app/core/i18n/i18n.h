#pragma once

// The interface's languages: English "en" and Persian "fa", texts looked up by
// dotted key with named "{param}" parameters. The chosen language is kept in
// the preferences store under "locale"; a first run follows the system's
// language when it is English or Persian, otherwise English.
//
// Contract: one instance for the run (instance(), also the QML singleton
// I18n), created on the GUI thread before the first frame. QML bindings that
// show texts read `revision` so that they follow a change of language, for
// example `text: I18n.revision, I18n.tr("junk.title")`.

#include "translations.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QSettings>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class I18n : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(bool isRtl READ isRtl NOTIFY localeChanged)
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection NOTIFY localeChanged)
    Q_PROPERTY(int revision READ revision NOTIFY localeChanged)

  public:
    explicit I18n(QObject* parent);
    static I18n& instance();
    static I18n* create(QQmlEngine*, QJSEngine*);

    // C++ callers pass a QString: a string literal would pick Q_OBJECT's static tr.
    Q_INVOKABLE QString tr(const QString& key, const QVariantMap& params = {}) const;
    Q_INVOKABLE QString trPlatform(const QString& key, const QVariantMap& params = {}) const;

    QString locale() const { return m_texts.language(); }
    // Anything but "en" or "fa" is ignored.
    void setLocale(const QString& locale);
    bool isRtl() const { return m_texts.isPersian(); }
    Qt::LayoutDirection layoutDirection() const;
    int revision() const { return m_revision; }

    const Translations& texts() const { return m_texts; }

  signals:
    void localeChanged();

  private:
    void apply(const QString& locale);

    QSettings m_store{QStringLiteral("Orvane"), QStringLiteral("Orvane")};
    Translations m_texts;
    int m_revision = 0;
};

// The language of a first run for a system locale: "fa" or "en".
QString firstRunLanguage(const QLocale& system);

} // namespace orvane::app
