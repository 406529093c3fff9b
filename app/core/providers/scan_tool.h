#pragma once

// The scan, select and clean cycle shared by the five tools, over the tool's
// result type R. A tool names its task, its job, its first selection after a
// scan and how a deletion shrinks its result.
//
// Contract: GUI thread only. runScan() and deleteSelected() do nothing while
// the tool is busy (deleteSelected then finishes at once with nothing done).
// A progress listener is attached only while a job runs, and only to the
// tool's own task (or "delete" while cleaning). setState is the one writer.
// A deletion first asks the tool which paths may go (vetDeletion); what it
// holds back is neither sent nor dropped from the selection. Each deletion is
// one run of the host's history, named by the tool's task ("junk", "large",
// "dupes"); with the setting keepInTrash it keeps what it sends to the bin,
// and undoLastDelete() restores that run.

#include "core/native/native_bridge.h"
#include "core/settings/settings_notifier.h"
#include "scan_notifier.h"
#include "system_info_notifier.h"

#include <algorithm>
#include <functional>

namespace orvane::app {

template <typename R> class ScanTool : public ScanNotifier {
  public:
    using Job = std::function<void(QObject* context, Done<R> done)>;

    bool hasResult() const override { return m_state.result.has_value(); }
    const ScanState<R>& state() const { return m_state; }

    void toggle(const QString& path) override {
        auto next = m_state.next();
        if (next.selected.contains(path))
            next.selected.remove(path);
        else
            next.selected.add(path);
        setState(std::move(next));
    }

    void setSelected(const QStringList& paths) override {
        auto next = m_state.next();
        next.selected = PathSelection(paths);
        setState(std::move(next));
    }

    void undoLastDelete() override {
        if (!m_state.canUndo()) {
            emit undoFinished(RestoreResult());
            return;
        }
        auto next = m_state.next();
        next.restoring = true;
        setState(std::move(next));
        m_bridge.restoreItems(
            this, m_state.lastRun, {}, [this](const Outcome<RestoreResult>& outcome) {
                finishUndo(outcome.ok() ? outcome.value()
                                        : RestoreResult::failure(outcome.error()));
            });
    }

    void keepForGood(const QStringList& paths) override {
        if (!m_state.result) return;
        const QSet<QString> kept(paths.begin(), paths.end());
        auto next = m_state.next();
        next.result = afterKeep(*next.result, kept);
        if (next.beforeDelete) next.beforeDelete = afterKeep(*next.beforeDelete, kept);
        next.selected = next.selected.without(kept);
        setState(std::move(next));
    }

    void deleteSelected(bool toTrash) override {
        const QStringList paths = m_state.selected.paths();
        if (paths.isEmpty() || m_state.isBusy()) {
            emit deleteFinished(DeleteResult::nothing());
            return;
        }
        auto next = m_state.next();
        next.status = ScanStatus::Cleaning;
        // The scan's last record says nothing about the clean.
        next.progress.reset();
        setState(std::move(next));
        listen(QStringLiteral("delete"), false);
        vetDeletion(paths, [this, toTrash](const QStringList& cleared) {
            cleared.isEmpty() ? finishWithoutDeleting() : deletePaths(cleared, toTrash);
        });
    }

  protected:
    ScanTool(QString task, NativeBridge& bridge, SettingsNotifier& settings,
             SystemInfoNotifier& systemInfo, QObject* parent)
        : ScanNotifier(std::move(task), bridge, settings, systemInfo, parent) {}

    // Sends the paths to the host; a tool whose paths need more than one
    // call (the junk cleaner's administrator part) answers with their sum.
    virtual void startDeletion(const QStringList& paths, const DeletionMode& mode,
                               Done<DeleteResult> done) {
        m_bridge.deleteItems(this, paths, mode, approvedRoots(), std::move(done));
    }

    // Runs one scan with `job`, the tool's start operation.
    void runScan(Job job) {
        if (m_state.isBusy()) return;
        ScanState<R> next;
        next.status = ScanStatus::Scanning;
        setState(std::move(next));
        listen(task(), true);
        job(this, [this](const Outcome<R>& outcome) { finishScan(outcome); });
    }

    void setState(ScanState<R> next) {
        const ScanCycle previous = m_state;
        const bool resultChanged = next.result != m_state.result;
        m_state = std::move(next);
        announce(previous, resultChanged);
    }

    // Runs while cleaning, before anything is deleted: hands `go` the paths
    // that may go, all of them unless the tool holds some back. A tool may
    // call `go` later, from the event loop, but exactly once.
    virtual void vetDeletion(const QStringList& paths, std::function<void(const QStringList&)> go) {
        go(paths);
    }

    virtual PathSelection defaultSelection(const R&) const { return {}; }
    // The folders a deletion may start from beside the home and the host's
    // own cleaning roots: the folder the tool's scan walked.
    virtual QStringList approvedRoots() const { return {}; }
    virtual R afterDelete(const R& result, const QSet<QString>&) const { return result; }
    // The result once these paths are kept for good: by default they leave
    // it as deleted paths do.
    virtual R afterKeep(const R& result, const QSet<QString>& kept) const {
        return afterDelete(result, kept);
    }

    const ScanCycle& cycle() const override { return m_state; }

  private:
    void finishScan(const Outcome<R>& outcome) {
        auto next = m_state.next();
        if (outcome.ok()) {
            next.status = ScanStatus::Done;
            next.result = outcome.value();
            next.selected = defaultSelection(outcome.value());
        } else {
            next.status = ScanStatus::Error;
            next.error = outcome.error();
        }
        setState(std::move(next));
        stopListening();
        emit scanFinished();
    }

    void deletePaths(const QStringList& paths, bool toTrash) {
        const DeletionMode mode{toTrash, toTrash && m_settings.keepInTrash(), task(),
                                DeletionMode::newRun()};
        startDeletion(paths, mode, [this, paths, mode](const Outcome<DeleteResult>& outcome) {
            outcome.ok() ? finishDelete(paths, mode, outcome.value()) : failDelete(outcome.error());
        });
    }

    // Everything was held back: the disk is as it was, the selection stays.
    void finishWithoutDeleting() {
        auto next = m_state.next();
        next.status = ScanStatus::Done;
        next.lastFreed = 0;
        next.lastFailed = 0;
        next.progress.reset();
        setState(std::move(next));
        stopListening();
        emit deleteFinished(DeleteResult::nothing());
    }

    void finishDelete(const QStringList& sent, const DeletionMode& mode,
                      const DeleteResult& reply) {
        m_settings.recordFreed(reply.freed);
        QSet<QString> removed(sent.begin(), sent.end());
        for (const QString& failed : reply.failed)
            removed.remove(failed);
        auto next = m_state.next();
        next.lastRun = mode.run;
        next.lastKept = mode.keepInTrash ? reply.inTrash.size() : 0;
        next.lastKeptBytes = mode.keepInTrash ? reply.inTrashBytes : 0;
        next.lastRestored = 0;
        next.beforeDelete = next.result;
        next.removed = removed;
        if (next.result) next.result = afterDelete(*next.result, removed);
        next.selected = next.selected.without(removed);
        next.status = ScanStatus::Done;
        next.lastFreed = reply.freed;
        next.lastFailed = reply.failed.size();
        next.error = reply.error;
        next.progress.reset();
        setState(std::move(next));
        m_systemInfo.reload();
        stopListening();
        emit deleteFinished(reply);
    }

    // The items put back return to the result (rebuilt from the one before
    // the deletion) and to the selection.
    void finishUndo(const RestoreResult& reply) {
        auto next = m_state.next();
        next.restoring = false;
        for (const QString& path : reply.restored) {
            next.removed.remove(path);
            next.selected.add(path);
        }
        if (next.beforeDelete) next.result = afterDelete(*next.beforeDelete, next.removed);
        next.lastKept = std::max<qint64>(0, next.lastKept - reply.restored.size());
        next.lastKeptBytes = std::max<qint64>(0, next.lastKeptBytes - reply.restoredBytes);
        next.lastRestored += reply.restored.size();
        // What cannot come back (taken place, gone from the bin) is not offered again.
        if (reply.ok && reply.missedCount() > 0) next.lastKept = 0;
        setState(std::move(next));
        if (!reply.restored.isEmpty()) m_systemInfo.reload();
        emit undoFinished(reply);
    }

    void failDelete(const QString& error) {
        auto next = m_state.next();
        next.status = ScanStatus::Done;
        next.error = error;
        next.progress.reset();
        setState(std::move(next));
        stopListening();
        emit deleteFinished(DeleteResult::failure(error));
    }

    // A new listener always replaces the old one: never two at once.
    void listen(const QString& taskName, bool onlyWhileScanning) {
        stopListening();
        m_listener = connect(&m_bridge, &NativeBridge::progress, this,
                             [this, taskName, onlyWhileScanning](const ScanProgress& event) {
                                 if (event.task != taskName) return;
                                 if (onlyWhileScanning && m_state.status != ScanStatus::Scanning)
                                     return;
                                 auto next = m_state.next();
                                 next.progress = event;
                                 setState(std::move(next));
                             });
    }

    void stopListening() { disconnect(m_listener); }

    ScanState<R> m_state;
    QMetaObject::Connection m_listener;
};

} // namespace orvane::app
