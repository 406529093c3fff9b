#pragma once

// The page each sidebar destination shows, from the table the build generates
// from the page modules it adds (see cmake/OrvaneQmlModules.cmake): the page
// area asks it for the current destination's document.
//
// Contract: GUI thread; the table is fixed at build time.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantMap>

namespace orvane::app {

class PageRegistry : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Pages)
    QML_SINGLETON

  public:
    using QObject::QObject;

    // {document, name} of the section's page: its document's address and the
    // object name its item is made with ("junkPage"); empty when the section
    // has no page.
    Q_INVOKABLE QVariantMap page(int section) const;
};

} // namespace orvane::app
