#pragma once

// The uninstaller's side panel for one program: its leftovers (loaded once
// the panel sets `app`), which of them are chosen (the strong matches at
// first), the uninstall and what it leaves in the panel.
//
// An uninstall that succeeds records the freed bytes, drops the program from
// AppsNotifier's list and reloads the system summary even when the panel has
// closed meanwhile: the program is gone either way. What the page shows of
// it (toasts, the Recycle Bin warning, closing the panel) arrives once
// through `uninstalled`, only while the panel lives; a failure stays in
// `error` and the panel stays open.
//
// Contract: created by the panel (QML_ELEMENT) and gone with it; `app` is
// set once.

#include "core/native/app_info.h"
#include "core/native/delete_result.h"
#include "core/native/file_item.h"
#include "core/native/outcome.h"
#include "core/native/uninstall_plan.h"
#include "core/providers/file_item_model.h"
#include "core/providers/path_selection.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantMap>

namespace orvane::app {

class AppDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::app::AppInfo app READ app WRITE setApp NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    // The path, or the bundleId when the program has none.
    Q_PROPERTY(QString location READ location NOTIFY changed)
    Q_PROPERTY(bool canReveal READ canReveal NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(orvane::app::FileItemModel* leftovers READ leftovers CONSTANT)
    Q_PROPERTY(bool hasLeftovers READ hasLeftovers NOTIFY changed)
    Q_PROPERTY(int chosenCount READ chosenCount NOTIFY changed)
    // The program's size plus the chosen leftovers'.
    Q_PROPERTY(qint64 total READ total NOTIFY changed)
    Q_PROPERTY(QString uninstallLabel READ uninstallLabel NOTIFY changed)
    // A system program cannot be uninstalled from here.
    Q_PROPERTY(bool canUninstall READ canUninstall NOTIFY changed)
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY changed)
    Q_PROPERTY(QString confirmBody READ confirmBody NOTIFY changed)
    // The other packages the planned removal takes, and their heading.
    Q_PROPERTY(QStringList alsoRemoved READ alsoRemoved NOTIFY changed)
    Q_PROPERTY(QString alsoRemovedTitle READ alsoRemovedTitle NOTIFY changed)
    // While the removal is being planned, before anything is asked.
    Q_PROPERTY(bool planning READ planning NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // "" when there is nothing to report.
    Q_PROPERTY(QString error READ error NOTIFY changed)

  public:
    explicit AppDetailModel(QObject* parent = nullptr);

    const AppInfo& app() const { return m_app; }
    void setApp(const AppInfo& app);
    QString headline() const;
    QString location() const;
    bool canReveal() const { return !m_app.path.isEmpty(); }
    bool loading() const { return !m_loaded; }
    FileItemModel* leftovers() { return &m_leftovers; }
    bool hasLeftovers() const { return m_leftovers.rowCount() > 0; }
    int chosenCount() const { return int(m_chosen.size()); }
    qint64 total() const;
    QString uninstallLabel() const;
    bool canUninstall() const { return !m_app.isApple; }
    QString confirmTitle() const;
    QString confirmBody() const;
    const QStringList& alsoRemoved() const { return m_plan.packages; }
    QString alsoRemovedTitle() const;
    bool planning() const { return m_planning; }
    bool busy() const { return m_busy; }
    const QString& error() const { return m_error; }

    Q_INVOKABLE void toggle(const QString& path);
    Q_INVOKABLE void reveal(const QString& path);
    // Keeps the leftover from now on (the keep-list) and takes it off the list.
    Q_INVOKABLE void alwaysKeep(const QString& path);
    // Asks the host what the removal would take: `planReady` when it may go
    // on (the page then asks the user, showing alsoRemoved), else the
    // refusal's reason in `error`.
    Q_INVOKABLE void planUninstall();
    // Runs the uninstall of the program, and of exactly the planned packages,
    // with the chosen leftovers; asking the user first is the page's job.
    Q_INVOKABLE void uninstall(bool toTrash);

  signals:
    void changed();
    // A DeleteResult as a map (DeleteResult::toVariant) with toast and
    // failedToast ("" when nothing failed).
    void uninstalled(const QVariantMap& outcome);
    void planReady();

  private:
    void loadLeftovers();
    void setLeftovers(const QList<FileItem>& items);
    void setChosen(PathSelection chosen);
    void finishUninstall(const Outcome<DeleteResult>& outcome);
    void finishPlan(const UninstallPlan& plan);

    AppInfo m_app;
    bool m_loaded = false;
    FileItemModel m_leftovers{this};
    PathSelection m_chosen;
    UninstallPlan m_plan;
    bool m_planning = false;
    bool m_busy = false;
    // The running uninstall keeps what goes to the bin there.
    bool m_keptInTrash = false;
    QString m_error;
};

} // namespace orvane::app
