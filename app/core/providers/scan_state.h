#pragma once

// The state of one tool's scan cycle. ScanCycle is everything but the result,
// so that the code shared by all tools can read it without knowing R.

#include "core/native/scan_progress.h"
#include "path_selection.h"
#include "scan_status.h"

#include <QSet>
#include <optional>

namespace orvane::app {

struct ScanCycle {
    ScanStatus::Value status = ScanStatus::Idle;
    std::optional<ScanProgress> progress; // the last progress event accepted
    QString error;                        // "" when there is none
    PathSelection selected;
    qint64 lastFreed = 0;  // bytes freed by the last deletion
    qint64 lastFailed = 0; // paths the last deletion could not remove
    // The last deletion that kept what it sent to the bin: its run in the
    // history, the items of it still there to be put back, and those put
    // back so far.
    QString lastRun;
    qint64 lastKept = 0;
    qint64 lastKeptBytes = 0;
    qint64 lastRestored = 0;
    bool restoring = false;

    bool isBusy() const {
        return status == ScanStatus::Scanning || status == ScanStatus::Cleaning || restoring;
    }
    bool canUndo() const { return lastKept > 0 && !isBusy(); }
};

template <typename R> struct ScanState : ScanCycle {
    std::optional<R> result;
    // For the undo of the last kept deletion: the result before it and the
    // paths it removed (a restore puts some of them back).
    std::optional<R> beforeDelete;
    QSet<QString> removed;

    // The start of every change: this state without its error, since an
    // error never outlives the change after it.
    ScanState next() const {
        ScanState changed = *this;
        changed.error.clear();
        return changed;
    }
};

} // namespace orvane::app
