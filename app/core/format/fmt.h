#pragma once

// The formatting functions for QML, in the current language of I18n. A
// binding that must follow a change of language also reads I18n.revision:
// `text: I18n.revision, Fmt.fmtBytes(size)`.
//
// Contract: one instance for the run (the QML singleton Fmt); stateless.

#include <QtQml/qqmlregistration.h>

#include <QObject>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class I18n;

class Fmt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    explicit Fmt(const I18n& languages, QObject* parent = nullptr);
    static Fmt* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE QString fmtBytes(qint64 bytes) const;
    Q_INVOKABLE QString fmtPercent(double fraction) const;
    Q_INVOKABLE QString fmtCount(qint64 count) const;
    Q_INVOKABLE QString fmtDate(qint64 seconds) const;
    Q_INVOKABLE QString fmtUptime(qint64 seconds) const;
    Q_INVOKABLE QString localizeDigits(const QString& text) const;
    Q_INVOKABLE QString localizeVersion(const QString& version) const;
    Q_INVOKABLE QString listSeparator() const;
    Q_INVOKABLE QString shortPath(const QString& path, int maximum) const;
    Q_INVOKABLE QString platformPermissionHint() const;

  private:
    const I18n& m_languages;
};

} // namespace orvane::app
