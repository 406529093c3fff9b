#pragma once

// What every tool's scan cycle shows to QML: status, progress, error,
// selection and the last deletion's figures. The cycle itself (scan, select,
// delete) is ScanTool<R>; each tool derives from it.
//
// Contract: GUI thread only. Actions never open dialogs: a page asks for
// confirmation before deleteSelected(). One-shot outcomes arrive as signals:
// scanFinished() after every scan, deleteFinished(result) after every
// deleteSelected() (an empty or busy call finishes at once with nothing done),
// undoFinished(result) after every undoLastDelete() (likewise). A deletion
// that keeps what it sends to the bin (the setting keepInTrash) can be undone
// while its items are there: the restore puts them back on the disk and into
// the result and the selection.

#include "core/native/delete_result.h"
#include "core/native/restore_result.h"
#include "core/native/scan_progress.h"
#include "scan_state.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace orvane::app {

class NativeBridge;
class SettingsNotifier;
class SystemInfoNotifier;

class ScanNotifier : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(orvane::app::ScanStatus::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY statusChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    Q_PROPERTY(bool hasProgress READ hasProgress NOTIFY progressChanged)
    Q_PROPERTY(orvane::app::ScanProgress progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(QStringList selected READ selectedPaths NOTIFY selectedChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedChanged)
    Q_PROPERTY(qint64 lastFreed READ lastFreed NOTIFY lastFreedChanged)
    Q_PROPERTY(qint64 lastFailed READ lastFailed NOTIFY lastFailedChanged)
    Q_PROPERTY(qint64 lastKept READ lastKept NOTIFY undoChanged)
    Q_PROPERTY(qint64 lastKeptBytes READ lastKeptBytes NOTIFY undoChanged)
    Q_PROPERTY(qint64 lastRestored READ lastRestored NOTIFY undoChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoChanged)
    Q_PROPERTY(bool restoring READ restoring NOTIFY undoChanged)

  public:
    ScanStatus::Value status() const { return cycle().status; }
    bool isBusy() const { return cycle().isBusy(); }
    virtual bool hasResult() const = 0;
    bool hasProgress() const { return cycle().progress.has_value(); }
    ScanProgress progress() const { return cycle().progress.value_or(ScanProgress()); }
    QString error() const { return cycle().error; }
    QStringList selectedPaths() const { return cycle().selected.paths(); }
    int selectedCount() const { return int(cycle().selected.size()); }
    qint64 lastFreed() const { return cycle().lastFreed; }
    qint64 lastFailed() const { return cycle().lastFailed; }
    qint64 lastKept() const { return cycle().lastKept; }
    qint64 lastKeptBytes() const { return cycle().lastKeptBytes; }
    qint64 lastRestored() const { return cycle().lastRestored; }
    bool canUndo() const { return cycle().canUndo(); }
    bool restoring() const { return cycle().restoring; }
    const QString& task() const { return m_task; }

    // Asks the host to stop its running job; the state moves on when the
    // job's reply comes.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE bool isSelected(const QString& path) const;
    Q_INVOKABLE virtual void toggle(const QString& path) = 0;
    Q_INVOKABLE virtual void setSelected(const QStringList& paths) = 0;
    Q_INVOKABLE virtual void deleteSelected(bool toTrash) = 0;
    // Puts back from the bin what the last kept deletion left there.
    Q_INVOKABLE virtual void undoLastDelete() = 0;
    // Shows paths the user keeps from now on as kept: out of the selection,
    // and out of the results (the disk map marks them instead); the disk is
    // not touched.
    Q_INVOKABLE virtual void keepForGood(const QStringList& paths) = 0;

  signals:
    void statusChanged();
    void resultChanged();
    void progressChanged();
    void errorChanged();
    void selectedChanged();
    void lastFreedChanged();
    void lastFailedChanged();
    void scanFinished();
    void deleteFinished(const orvane::app::DeleteResult& result);
    void undoChanged();
    void undoFinished(const orvane::app::RestoreResult& result);

  protected:
    ScanNotifier(QString task, NativeBridge& bridge, SettingsNotifier& settings,
                 SystemInfoNotifier& systemInfo, QObject* parent);

    virtual const ScanCycle& cycle() const = 0;
    // Emits the signals of what differs from `previous`; the hooks run first,
    // so models are current when QML hears of the change.
    void announce(const ScanCycle& previous, bool resultChanged);
    virtual void onResultChanged() {}
    virtual void onSelectionChanged() {}

    NativeBridge& m_bridge;
    SettingsNotifier& m_settings;
    SystemInfoNotifier& m_systemInfo;

  private:
    QString m_task;
};

} // namespace orvane::app
