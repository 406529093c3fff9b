#pragma once

// The current destination of the navigation shell. It starts on the
// dashboard at every start (the destination is not stored); setting it is the
// only navigation operation.
//
// Contract: one instance for the run (the QML singleton NavNotifier).

#include "app_section.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class NavNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(
        orvane::app::AppSection::Value section READ section WRITE setSection NOTIFY sectionChanged)

  public:
    explicit NavNotifier(QObject* parent);
    static NavNotifier& instance();
    static NavNotifier* create(QQmlEngine*, QJSEngine*);

    AppSection::Value section() const { return m_section; }
    void setSection(AppSection::Value section);

  signals:
    void sectionChanged();

  private:
    AppSection::Value m_section = AppSection::Dashboard;
};

} // namespace orvane::app
