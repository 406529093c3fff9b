/*
 * Deletes a list of paths, into the trash or permanently, and reports the bytes freed, the bytes
 * left in the trash and the paths that failed. The public functions fill a DeletionRequest and end
 * in deletePathsWith, which builds the scope of approved folders and the history writer and runs
 * one Deletion over them. That treats each path as a bin item, else as a system cleaner, else as a
 * file path, which has to get past the keep rules and the scope before it is removed. Totals build
 * up in the members from path to path, so the result is taken after the run.
 */
#include "delete_items.h"

#include "../../platform/deletion_target.h"
#include "../history/history.h"
#include "../junk/system_cleaners.h"
#include "../junk/table.h"
#include "../keep/keep.h"
#include "../leftovers/leftovers_platform.h"
#include "../trash/bin_item.h"

namespace orvane::host::services {
namespace {

constexpr std::string_view kTask = "delete";

// The folders the host itself cleans in (the junk table's and the leftover
// search's roots), with the caller's.
platform::ApprovedFolders approvedFolders(const std::vector<std::string>& callerRoots) {
    platform::ApprovedFolders approved{leftoverRoots(), {}, callerRoots};
    for (const auto& category : systemJunkTable().categories) {
        // The category's mode decides which list its roots join, while a listed folder goes to
        // cleaningRoots in either mode.
        auto& roots =
            category.mode == ListingMode::Whole ? approved.wholeItems : approved.cleaningRoots;
        roots.insert(roots.end(), category.roots.begin(), category.roots.end());
        if (!category.listedFolder.empty()) approved.cleaningRoots.push_back(category.listedFolder);
    }
    return approved;
}

// An incomplete removal always gets a reason: one that names no fault is recorded as kOther, like
// the unclassified ones.
std::string_view reasonOf(platform::RemovalFault fault) {
    switch (fault) {
    case platform::RemovalFault::Denied:
        return history_reason::kDenied;
    case platform::RemovalFault::InUse:
        return history_reason::kInUse;
    case platform::RemovalFault::ReadOnly:
        return history_reason::kReadOnly;
    case platform::RemovalFault::MountInside:
        return history_reason::kMountInside;
    case platform::RemovalFault::None:
    case platform::RemovalFault::Other:
        break;
    }
    return history_reason::kOther;
}

// Serves a single run, since the totals are never reset. Its reference members mean that the
// context, trash, scope, keep rules and history must all outlive it.
class Deletion {
  public:
    Deletion(ServiceContext& context, Trash& trash, const DeletionRequest& request,
             const platform::DeletionScope& scope, const KeepRules& keep, HistoryWriter& history)
        : m_context(context), m_trash(trash), m_toTrash(request.toTrash),
          m_keepInTrash(request.keepInTrash), m_scope(scope), m_keep(keep), m_history(history) {}

    void run(const std::vector<std::string>& paths) {
        // Counts from 1, so the third of five paths reports position 3 whatever became of the
        // first two.
        std::uint64_t position = 0;
        for (const auto& path : paths) {
            ++position;
            // The order matters: bin items and cleaners are also given as path strings and must be
            // caught before remove takes them for files. runSystemCleaner both recognises and runs
            // a cleaner; only an empty answer passes the path on to remove.
            if (const auto bin = parseBinItem(path))
                emptyBins(path, bin->deletedBefore);
            else if (const auto outcome = runSystemCleaner(path))
                recordCleaner(path, *outcome);
            else
                remove(path, position);
        }
        // The closing event has no path, the full count as its position and true as its last
        // argument, where sendProgress passes false.
        m_context.emitProgress(kTask, "", paths.size(), static_cast<std::uint64_t>(m_freed), true);
    }

    // Moves the two lists out, so it can be called only once, after run.
    ValueMap result() {
        return ValueMap{{"freed", m_freed},
                        {"failed", std::move(m_failed)},
                        {"inTrash", std::move(m_inTrash)},
                        {"inTrashBytes", m_inTrashBytes}};
    }

  private:
    void emptyBins(const std::string& path, std::optional<std::int64_t> deletedBefore) {
        // The size is taken before emptying, because afterwards there is nothing left to measure.
        // A whole bin whose size is unknown counts as 0 bytes.
        const std::int64_t size = deletedBefore ? m_trash.bytesDeletedBefore(*deletedBefore)
                                                : m_trash.totalBytes().value_or(0);
        const bool emptied =
            deletedBefore ? m_trash.emptyDeletedBefore(*deletedBefore) : m_trash.emptyAll();
        if (emptied) {
            m_freed += size;
            m_history.add(history_outcome::kRemoved, path, size);
        } else {
            m_failed.emplace_back(path);
            m_history.add(history_outcome::kFailed, path, 0, {}, {}, history_reason::kNotEmptied);
        }
    }

    // The system's own tool did the cleaning; what it freed was measured
    // before and after.
    void recordCleaner(const std::string& path, const CleanerOutcome& outcome) {
        m_freed += outcome.freed;
        if (outcome.ok) {
            m_history.add(history_outcome::kRemoved, path, outcome.freed);
        } else {
            m_failed.emplace_back(path);
            m_history.add(history_outcome::kFailed, path, 0, {}, {}, history_reason::kOther);
        }
    }

    // Whatever the outcome, progress is sent once the path has been dealt with, so the count moves
    // on for refused, kept and absent paths too.
    void remove(const std::string& path, std::uint64_t position) {
        // The keep-list holds whoever asks: a path it keeps, or a folder that
        // holds one, is never touched.
        if (m_keep.keeps(path) || m_keep.holdsKept(path)) {
            // A kept path is reported as failed, so the caller learns that it is still there.
            m_failed.emplace_back(path);
            m_history.add(history_outcome::kFailed, path, 0, {}, {}, history_reason::kKept);
            sendProgress(path, position, m_freed);
            return;
        }
        // From here on the work is done on the resolved target; the path string serves only for
        // reports and history.
        const platform::DeletionTarget target = m_scope.resolve(path);
        switch (target.state()) {
        case platform::TargetState::Refused:
            m_failed.emplace_back(path);
            m_history.add(history_outcome::kFailed, path, 0, {}, {}, history_reason::kRefused);
            break;
        case platform::TargetState::Absent:
            // A path that is already gone counts as removed with 0 bytes, so asking for the same
            // deletion twice is not a failure.
            m_history.add(history_outcome::kRemoved, path, 0);
            break;
        case platform::TargetState::Present:
            // With toTrash unset, sendToTrash is not called at all. With it set, permanent removal
            // follows only when sendToTrash returns false.
            if (!m_toTrash || !sendToTrash(path, target, position))
                removePermanently(path, target, position);
            break;
        }
        sendProgress(path, position, m_freed);
    }

    // false when the bin did not take the path and it is to be removed
    // permanently instead.
    bool sendToTrash(const std::string& path, const platform::DeletionTarget& target,
                     std::uint64_t position) {
        // Measured before the move, since the tree may no longer be at its place afterwards.
        const platform::TreeSize size = target.measure();
        // Moving would carry a live file system into the bin; permanent
        // removal refuses it too, so nothing is touched.
        if (size.holdsMount) {
            m_failed.emplace_back(path);
            m_history.add(history_outcome::kFailed, path, 0, {}, {}, history_reason::kMountInside);
            return true;
        }
        // The running amount is added for display only and m_freed stays as it was: with 300 bytes
        // freed before and 50 purged so far, 350 is reported.
        const auto during = [&](std::int64_t purged) {
            sendProgress(path, position, m_freed + purged);
        };
        const Recycled recycled = m_trash.recycle(target, m_keepInTrash, during);
        switch (recycled.outcome) {
        case RecycleOutcome::NotMoved:
            // Nothing is recorded here, because removePermanently will write the path's history
            // entry; recording it twice would count one path as two.
            return false;
        case RecycleOutcome::Freed:
            m_freed += size.bytes;
            m_history.add(history_outcome::kRemoved, path, size.bytes);
            return true;
        case RecycleOutcome::LeftInTrash:
            m_inTrash.emplace_back(path);
            // Bytes left in the trash still take up space, so they are kept apart from m_freed.
            // This is the one outcome whose history entry also carries where the item went and its
            // origin.
            m_inTrashBytes += size.bytes;
            m_history.add(history_outcome::kInTrash, path, size.bytes, recycled.where,
                          recycled.origin);
            return true;
        }
        // An outcome outside the cases above must not lead to permanent removal, so the answer is
        // true here as well.
        return true;
    }

    // The bytes count as each file goes, so the tree is walked once.
    void removePermanently(const std::string& path, const platform::DeletionTarget& target,
                           std::uint64_t position) {
        const auto during = [&](std::int64_t removed) {
            sendProgress(path, position, m_freed + removed);
        };
        const platform::Removal removal = target.remove(during);
        // Added before the completeness check, because a removal that stops halfway has still
        // freed space: if 70 of 100 bytes went, 70 is added and the failed entry records 70.
        m_freed += removal.bytes;
        if (removal.complete) {
            m_history.add(history_outcome::kRemoved, path, removal.bytes);
            return;
        }
        m_failed.emplace_back(path);
        m_history.add(history_outcome::kFailed, path, removal.bytes, {}, {},
                      reasonOf(removal.fault));
    }

    // "bytes" is what this call freed so far, what is gone of the path being
    // removed included.
    void sendProgress(const std::string& path, std::uint64_t position, std::int64_t freed) {
        m_context.emitProgress(kTask, path, position, static_cast<std::uint64_t>(freed), false);
    }

    ServiceContext& m_context;
    Trash& m_trash;
    bool m_toTrash;
    bool m_keepInTrash;
    const platform::DeletionScope& m_scope;
    const KeepRules& m_keep;
    HistoryWriter& m_history;
    // Grows only when a path is finished; amounts still in progress reach sendProgress as a sum
    // instead.
    std::int64_t m_freed = 0;
    ValueList m_failed;
    ValueList m_inTrash;
    std::int64_t m_inTrashBytes = 0;
};

} // namespace

ValueMap deletePathsWith(ServiceContext& context, const DeletionRequest& request, Trash& trash,
                         const std::string& historyFolder, const KeepRules& keep) {
    // The scope and the history are declared before the Deletion that refers to them, so they are
    // destroyed after it.
    const platform::DeletionScope scope(approvedFolders(request.roots));
    // A valid run id from the caller is reused, which lets several calls share one run in the
    // history; otherwise this call gets a new one.
    HistoryWriter history(historyFolder, isRunId(request.run) ? request.run : newRunId(),
                          std::string(knownTool(request.tool)));
    Deletion deletion(context, trash, request, scope, keep, history);
    deletion.run(request.paths);
    return deletion.result();
}

ValueMap deletePaths(ServiceContext& context, const DeletionRequest& request) {
    // The pointer owns the trash and must stay in scope until deletePathsWith returns, as that
    // works on a reference to it.
    const auto trash = openUserTrash();
    return deletePathsWith(context, request, *trash, userHistoryFolder(), userKeepRules(Args()));
}

// The short form for callers in the host: keepInTrash, tool and run keep the defaults of
// DeletionRequest.
ValueMap deletePaths(ServiceContext& context, const std::vector<std::string>& paths, bool toTrash,
                     const std::vector<std::string>& roots) {
    DeletionRequest request;
    request.paths = paths;
    request.toTrash = toTrash;
    request.roots = roots;
    return deletePaths(context, request);
}

ValueMap deleteItems(ServiceContext& context, const Args& args) {
    DeletionRequest request;
    request.paths = args.argStringList("paths");
    // A call that does not name toTrash gets false and therefore removes permanently. keepInTrash
    // matters only when toTrash is set, since only sendToTrash reads it.
    request.toTrash = args.argBool("toTrash", false);
    request.keepInTrash = args.argBool("keepInTrash", false);
    request.roots = args.argStringList("roots");
    request.tool = args.argString("tool", std::string(history_tool::kOther));
    request.run = args.argString("run", "");
    return deletePaths(context, request);
}

ValueMap emptyTrash(ServiceContext& context, const Args&) {
    // The whole bin is passed as a path like any other, so emptying it goes through the same run,
    // with the same progress events, totals and result.
    return deletePaths(context, {std::string(kWholeBinPath)}, false, {});
}

} // namespace orvane::host::services
