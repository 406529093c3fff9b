#pragma once

// What the dashboard shows, read from the notifiers and written out in the
// current language: the greeting, the smart clean card, the storage, memory
// and system cards, and the quick actions. Each card is one map, so a page
// binds `dashboard.memory.pressureText` and so on; a card's map changes when
// its notifier does, and every map when the language does.
//
// Contract: created by the page (QML_ELEMENT) and gone with it. Reads
// SystemInfoNotifier, MemoryNotifier, JunkNotifier and SettingsNotifier;
// writes nothing but the destination (NavNotifier) and, through smartClean,
// the start of a junk scan.

#include "core/providers/app_section.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace orvane::app {

class DashboardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString greeting READ greeting NOTIFY systemChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY systemChanged)
    // label, busy, lastCleaned, totalFreed
    Q_PROPERTY(QVariantMap smart READ smart NOTIFY smartChanged)
    // ready, name, share, nearlyFull, shareText, freeText, usedText, totalText,
    // others (name, share, freeText)
    Q_PROPERTY(QVariantMap storage READ storage NOTIFY systemChanged)
    // ready, usedText, ofText, segments (value, color), legend (label, color),
    // pressureText, pressureHigh
    Q_PROPERTY(QVariantMap memory READ memory NOTIFY memoryChanged)
    // ready, host, line, cpu, memTotal, uptime
    Q_PROPERTY(QVariantMap system READ system NOTIFY systemChanged)
    // key, section, icon, color, title, description
    Q_PROPERTY(QVariantList quickActions READ quickActions NOTIFY languageChanged)

  public:
    explicit DashboardModel(QObject* parent = nullptr);

    QString greeting() const;
    QString subtitle() const;
    QVariantMap smart() const;
    QVariantMap storage() const;
    QVariantMap memory() const;
    QVariantMap system() const;
    QVariantList quickActions() const;

    Q_INVOKABLE bool machineCardsInRow(double width) const;
    Q_INVOKABLE int quickActionColumns(double width) const;
    Q_INVOKABLE double quickActionWidth(double width, int columns) const;

    // Leads to the junk screen; starts a scan there unless one runs or a
    // result is already on show.
    Q_INVOKABLE void smartClean();
    Q_INVOKABLE void open(orvane::app::AppSection::Value section);

  signals:
    void systemChanged();
    void memoryChanged();
    void smartChanged();
    void languageChanged();
};

} // namespace orvane::app
