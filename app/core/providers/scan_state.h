#pragma once

// The state of one tool's scan cycle. ScanCycle is everything but the result,
// so that the code shared by all tools can read it without knowing R.

#include "core/native/scan_progress.h"
#include "path_selection.h"
#include "scan_status.h"

#include <optional>

namespace orvane::app {

struct ScanCycle {
    ScanStatus::Value status = ScanStatus::Idle;
    std::optional<ScanProgress> progress; // the last progress event accepted
    QString error;                        // "" when there is none
    PathSelection selected;
    qint64 lastFreed = 0;  // bytes freed by the last deletion
    qint64 lastFailed = 0; // paths the last deletion could not remove

    bool isBusy() const { return status == ScanStatus::Scanning || status == ScanStatus::Cleaning; }
};

template <typename R> struct ScanState : ScanCycle {
    std::optional<R> result;

    // The start of every change: this state without its error, since an
    // error never outlives the change after it.
    ScanState next() const {
        ScanState changed = *this;
        changed.error.clear();
        return changed;
    }
};

} // namespace orvane::app
