#pragma once

// The interface's only door to the host: each operation sends one call on
// "orvane/native" with an argument map and reads the reply into a record; the
// progress events of "orvane/events" are read into ScanProgress and broadcast
// through the progress signal to every listener.
//
// Contract: everything runs on the GUI thread. Results are delivered later,
// never during the call, through `done`, and only while `context` is alive
// (a notifier or page that is gone is never called back). A failed call
// (channel error, missing method, reply of the wrong kind) is a failed
// Outcome; nothing is retried or logged. The bridge listens to the event
// channel from its construction: set up the host (or a scripted one) first.
// One shared instance for the run (instance(), also the QML singleton
// NativeBridge); tests build their own over a scripted host's channels.

#include "app_info.h"
#include "delete_result.h"
#include "deletion_mode.h"
#include "disk_node.h"
#include "duplicate_group.h"
#include "file_item.h"
#include "history_records.h"
#include "host/channel.h"
#include "junk_report.h"
#include "junk_scan_ages.h"
#include "keep_list.h"
#include "memory_info.h"
#include "outcome.h"
#include "restore_result.h"
#include "scan_progress.h"
#include "startup_item.h"
#include "system_info.h"
#include "uninstall_plan.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class NativeBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    NativeBridge(host::MethodChannel& methods, host::EventChannel& events, QObject* parent);
    ~NativeBridge() override;
    static NativeBridge& instance();
    static NativeBridge* create(QQmlEngine*, QJSEngine*);

    void systemInfo(QObject* context, Done<SystemInfo> done);
    void memoryInfo(QObject* context, Done<MemoryInfo> done);
    void optimizeMemory(QObject* context, Done<MemoryOptimizeResult> done);
    // Names come in `locale` (the interface's language) where an entry has one.
    void listStartupItems(QObject* context, const QString& locale, Done<QList<StartupItem>> done);
    // Both yield the reply's "ok", false when missing.
    void setStartupItem(QObject* context, const StartupItem& item, bool enabled, Done<bool> done);
    void removeStartupItem(QObject* context, const StartupItem& item, Done<bool> done);
    void scanJunk(QObject* context, const JunkScanAges& ages, Done<JunkReport> done);
    void scanLargeFiles(QObject* context, const QString& root, qint64 minSize,
                        Done<QList<FileItem>> done);
    // useCache: digests of earlier scans are reused and this scan's kept.
    void scanDuplicates(QObject* context, const QString& root, qint64 minSize, bool useCache,
                        Done<QList<DuplicateGroup>> done);
    void analyzeDisk(QObject* context, const QString& path, Done<DiskNode> done);
    void listApps(QObject* context, Done<QList<AppInfo>> done);
    void appLeftovers(QObject* context, const AppInfo& app, Done<QList<FileItem>> done);
    // What removing the program would take besides itself, asked before
    // uninstallApp, which goes on only with exactly those `packages`.
    void planUninstall(QObject* context, const AppInfo& app, Done<UninstallPlan> done);
    // The leftovers go as `mode` says (the host names their tool itself).
    void uninstallApp(QObject* context, const AppInfo& app, const QStringList& packages,
                      const QStringList& paths, const DeletionMode& mode, Done<DeleteResult> done);
    // roots: the folders the paths came from that the host does not know of
    // itself (the folder a scan walked); each path is reached from there.
    void deleteItems(QObject* context, const QStringList& paths, const DeletionMode& mode,
                     const QStringList& roots, Done<DeleteResult> done);
    // The junk items that need an administrator, cleaned in one elevated run
    // of their categories (paths: the chosen items; the host's "cleanAsAdmin").
    void cleanAsAdmin(QObject* context, const QStringList& categories, const QStringList& paths,
                      Done<DeleteResult> done);
    // The deletion history: the runs, newest first; one run's items; a run
    // written as CSV into a new file in `folder`.
    void listHistory(QObject* context, Done<QList<HistoryRunSummary>> done);
    void historyRun(QObject* context, const QString& run, Done<HistoryRunDetail> done);
    void exportHistoryRun(QObject* context, const QString& run, const QString& folder,
                          Done<HistoryExport> done);
    // Puts back from the bin the items of `run` that are there, or only those
    // of them in `paths` when it is not empty.
    void restoreItems(QObject* context, const QString& run, const QStringList& paths,
                      Done<RestoreResult> done);
    // The keep-list, read or changed; each answers with the list as it
    // stands after.
    void keepList(QObject* context, Done<KeepList> done);
    void keepAdd(QObject* context, const QStringList& paths, Done<KeepList> done);
    void keepRemove(QObject* context, const QStringList& rules, Done<KeepList> done);
    // "" when the host answers null.
    void homeDir(QObject* context, Done<QString> done);
    // No value when the user cancelled the dialog.
    void pickFolder(QObject* context, Done<std::optional<QString>> done);

    // Fire and forget: the host's answer carries nothing.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void reveal(const QString& path);
    Q_INVOKABLE void open(const QString& path);
    Q_INVOKABLE void openTrash();

    // For pages: each starts one operation and returns its request number;
    // the outcome arrives once through replied(request, value, error), where
    // error is "" on success.
    Q_INVOKABLE int requestHomeDir();
    Q_INVOKABLE int requestPickFolder();
    Q_INVOKABLE int requestAppLeftovers(const orvane::app::AppInfo& app);
    Q_INVOKABLE int requestOptimizeMemory();

  signals:
    void progress(const orvane::app::ScanProgress& event);
    void replied(int request, const QVariant& value, const QString& error);

  private:
    template <typename T, typename Reader>
    void call(QObject* context, const char* method, host::Value arguments, Reader read,
              Done<T> done);
    void send(const char* method, host::Value arguments);
    void onEvent(const host::Value& event);
    template <typename T> Done<T> replyTo(int request);

    host::MethodChannel& m_methods;
    host::EventChannel& m_events;
    int m_lastRequest = 0;
};

} // namespace orvane::app
