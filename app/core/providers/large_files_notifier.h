#pragma once

// The large-file finder's cycle: the largest files under a folder, nothing
// selected after a scan, removed files dropped after a deletion.
//
// Contract: one instance for the run (instance(), also the QML singleton
// LargeFilesNotifier); see ScanNotifier for the shared cycle.

#include "file_item_model.h"
#include "scan_tool.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class LargeFilesNotifier : public ScanTool<QList<FileItem>> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvane::app::FileItemModel* items READ items CONSTANT)
    Q_PROPERTY(QString lastRoot READ lastRoot NOTIFY lastRootChanged)

  public:
    LargeFilesNotifier(NativeBridge& bridge, SettingsNotifier& settings,
                       SystemInfoNotifier& systemInfo, QObject* parent);
    static LargeFilesNotifier& instance();
    static LargeFilesNotifier* create(QQmlEngine*, QJSEngine*);

    FileItemModel* items() { return &m_items; }
    // The folder of the last scan; "" until the first.
    const QString& lastRoot() const { return m_lastRoot; }

    Q_INVOKABLE void scan(const QString& root, qint64 minSize);

  signals:
    void lastRootChanged();

  protected:
    QStringList approvedRoots() const override {
        return m_lastRoot.isEmpty() ? QStringList{} : QStringList{m_lastRoot};
    }
    QList<FileItem> afterDelete(const QList<FileItem>& items,
                                const QSet<QString>& removed) const override;
    void onResultChanged() override;
    void onSelectionChanged() override;

  private:
    FileItemModel m_items{this};
    QString m_lastRoot;
};

} // namespace orvane::app
