#pragma once

// The junk cleaner's cycle: scans the junk categories with the ages of the
// settings (the same arguments orvane-cli sends), selects every item of
// the default categories, and drops what a deletion removed (a category left
// empty disappears; the sizes are summed again). Chosen items of categories
// that need an administrator go to one elevated run after the rest
// (NativeBridge::cleanAsAdmin), and the clean reports both as one.
//
// Contract: one instance for the run (instance(), also the QML singleton
// JunkNotifier); see ScanNotifier for the shared cycle.

#include "core/native/junk_report.h"
#include "junk_category_model.h"
#include "scan_tool.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class JunkNotifier : public ScanTool<JunkReport> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qint64 total READ total NOTIFY resultChanged)
    Q_PROPERTY(orvane::app::JunkCategoryModel* categories READ categories CONSTANT)
    Q_PROPERTY(qint64 selectedBytes READ selectedBytes NOTIFY selectedBytesChanged)

  public:
    // The categories selected after a scan; all others (the Recycle Bin and
    // the old downloads among them) start unselected.
    static const QStringList kDefaultCategories;

    JunkNotifier(NativeBridge& bridge, SettingsNotifier& settings, SystemInfoNotifier& systemInfo,
                 QObject* parent);
    static JunkNotifier& instance();
    static JunkNotifier* create(QQmlEngine*, QJSEngine*);

    qint64 total() const { return state().result ? state().result->total : 0; }
    JunkCategoryModel* categories() { return &m_categories; }
    // The sizes of the selected items, over all categories; 0 without a result.
    qint64 selectedBytes() const;

    Q_INVOKABLE void scan();
    // Selects every item of the category, or clears them all when every one
    // is selected already (so a category without items changes nothing).
    Q_INVOKABLE void toggleCategory(const QString& categoryId);
    // Every item's path, category by category in report order.
    Q_INVOKABLE QStringList allPaths() const;

  signals:
    void selectedBytesChanged();

  protected:
    PathSelection defaultSelection(const JunkReport& report) const override;
    JunkReport afterDelete(const JunkReport& report, const QSet<QString>& removed) const override;
    void onResultChanged() override;
    void onSelectionChanged() override;
    void startDeletion(const QStringList& paths, const DeletionMode& mode,
                       Done<DeleteResult> done) override;

  private:
    JunkCategoryModel m_categories{this};
};

} // namespace orvane::app
