#pragma once

// What the uninstaller shows, read from AppsNotifier and written out in the
// current language: the body (UninstallerPageModel.Body), the header's
// subtitle, the programs that the search and the system filter leave, and
// which program is open in the side panel. The query, the filter and the
// open program are the page's own: they go with the model.
//
// Contract: created by the page (QML_ELEMENT) and gone with it.

#include "core/native/app_info.h"
#include "visible_apps_model.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariant>
#include <optional>

namespace orvane::app {

class UninstallerPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(bool hasResults READ hasResults NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // A ScanProgress as a map (task, path, count, bytes), or null.
    Q_PROPERTY(QVariant progress READ progress NOTIFY changed)
    // The loading view's headline: the count of programs found so far, or
    // null before the first.
    Q_PROPERTY(QVariant headline READ headline NOTIFY changed)
    // The failed load's text; "" in every other state.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // For a screen reader: the scan's stage (a UiRules.TaskStage value) and
    // what it found or why it failed.
    Q_PROPERTY(int taskStage READ taskStage NOTIFY changed)
    Q_PROPERTY(QString taskDetail READ taskDetail NOTIFY changed)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool hideSystem READ hideSystem WRITE setHideSystem NOTIFY hideSystemChanged)
    Q_PROPERTY(orvane::app::VisibleAppsModel* apps READ apps CONSTANT)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(orvane::app::AppInfo selected READ selected NOTIFY selectionChanged)
    // The open program's identity (path and bundleId), "" when none: a new
    // key is a new panel.
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY selectionChanged)

  public:
    enum Body { Invitation, Loading, List };
    Q_ENUM(Body)

    explicit UninstallerPageModel(QObject* parent = nullptr);

    Body body() const;
    bool hasResults() const;
    QString subtitle() const;
    QVariant progress() const;
    QVariant headline() const;
    QString error() const;
    int taskStage() const;
    QString taskDetail() const;
    const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    bool hideSystem() const { return m_hideSystem; }
    void setHideSystem(bool hide);
    VisibleAppsModel* apps() { return &m_apps; }
    bool hasSelection() const { return m_selected.has_value(); }
    AppInfo selected() const { return m_selected.value_or(AppInfo()); }
    QString selectedKey() const;

    // The row's second line: version (in the current language's digits),
    // publisher or else bundleId, joined with the
    // language's list separator.
    Q_INVOKABLE QString rowDetail(const QString& version, const QString& publisher,
                                  const QString& bundleId) const;
    Q_INVOKABLE bool isSelected(const QString& path, const QString& bundleId) const;

    Q_INVOKABLE void scan();
    // The page's first showing: loads the list unless it is there or loading.
    Q_INVOKABLE void loadOnFirstShow();
    // Opens the program in the side panel, or closes the panel when it is
    // the open one.
    Q_INVOKABLE void tap(const orvane::app::AppInfo& app);
    Q_INVOKABLE void closePanel();
    // Opens the first listed program with this bundleId; nothing when none.
    Q_INVOKABLE void openByBundleId(const QString& bundleId);

  signals:
    void changed();
    void queryChanged();
    void hideSystemChanged();
    void selectionChanged();

  private:
    QString m_query;
    bool m_hideSystem = true;
    std::optional<AppInfo> m_selected;
    VisibleAppsModel m_apps{this};
};

} // namespace orvane::app
