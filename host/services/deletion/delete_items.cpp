#include "delete_items.h"

#include "../../platform/deletion_target.h"
#include "../junk/table.h"
#include "../leftovers/leftovers_platform.h"

namespace orvane::host::services {
namespace {

constexpr std::string_view kRecyclePath = "recycle:";
constexpr std::string_view kTask = "delete";

// The folders the host itself cleans in (the junk table's and the leftover
// search's roots), with the caller's.
platform::ApprovedFolders approvedFolders(const std::vector<std::string>& callerRoots) {
    platform::ApprovedFolders approved{leftoverRoots(), {}, callerRoots};
    for (const auto& category : systemJunkTable().categories) {
        auto& roots =
            category.mode == ListingMode::Whole ? approved.wholeItems : approved.cleaningRoots;
        roots.insert(roots.end(), category.roots.begin(), category.roots.end());
        if (!category.listedFolder.empty()) approved.cleaningRoots.push_back(category.listedFolder);
    }
    return approved;
}

class Deletion {
  public:
    Deletion(ServiceContext& context, Trash& trash, bool toTrash,
             const platform::DeletionScope& scope)
        : m_context(context), m_trash(trash), m_toTrash(toTrash), m_scope(scope) {}

    void run(const std::vector<std::string>& paths) {
        std::uint64_t position = 0;
        for (const auto& path : paths) {
            ++position;
            if (path == kRecyclePath)
                emptyBins();
            else
                remove(path, position);
        }
        m_context.emitProgress(kTask, "", paths.size(), static_cast<std::uint64_t>(m_freed), true);
    }

    ValueMap result() {
        return ValueMap{{"freed", m_freed},
                        {"failed", std::move(m_failed)},
                        {"inTrash", std::move(m_inTrash)},
                        {"inTrashBytes", m_inTrashBytes}};
    }

  private:
    void emptyBins() {
        const std::int64_t size = m_trash.totalBytes().value_or(0);
        if (m_trash.emptyAll())
            m_freed += size;
        else
            m_failed.emplace_back(std::string(kRecyclePath));
    }

    void remove(const std::string& path, std::uint64_t position) {
        const platform::DeletionTarget target = m_scope.resolve(path);
        if (target.state() == platform::TargetState::Refused) m_failed.emplace_back(path);
        if (target.state() == platform::TargetState::Present &&
            (!m_toTrash || !sendToTrash(path, target, position)))
            removePermanently(path, target, position);
        sendProgress(path, position, m_freed);
    }

    // false when the bin did not take the path and it is to be removed
    // permanently instead.
    bool sendToTrash(const std::string& path, const platform::DeletionTarget& target,
                     std::uint64_t position) {
        const platform::TreeSize size = target.measure();
        // Moving would carry a live file system into the bin; permanent
        // removal refuses it too, so nothing is touched.
        if (size.holdsMount) {
            m_failed.emplace_back(path);
            return true;
        }
        const auto during = [&](std::int64_t purged) {
            sendProgress(path, position, m_freed + purged);
        };
        switch (m_trash.recycle(target, during)) {
        case RecycleOutcome::NotMoved:
            return false;
        case RecycleOutcome::Freed:
            m_freed += size.bytes;
            return true;
        case RecycleOutcome::LeftInTrash:
            m_inTrash.emplace_back(path);
            m_inTrashBytes += size.bytes;
            return true;
        }
        return true;
    }

    // The bytes count as each file goes, so the tree is walked once.
    void removePermanently(const std::string& path, const platform::DeletionTarget& target,
                           std::uint64_t position) {
        const auto during = [&](std::int64_t removed) {
            sendProgress(path, position, m_freed + removed);
        };
        const platform::Removal removal = target.remove(during);
        m_freed += removal.bytes;
        if (!removal.complete) m_failed.emplace_back(path);
    }

    // "bytes" is what this call freed so far, what is gone of the path being
    // removed included.
    void sendProgress(const std::string& path, std::uint64_t position, std::int64_t freed) {
        m_context.emitProgress(kTask, path, position, static_cast<std::uint64_t>(freed), false);
    }

    ServiceContext& m_context;
    Trash& m_trash;
    bool m_toTrash;
    const platform::DeletionScope& m_scope;
    std::int64_t m_freed = 0;
    ValueList m_failed;
    ValueList m_inTrash;
    std::int64_t m_inTrashBytes = 0;
};

} // namespace

ValueMap deletePathsWith(ServiceContext& context, const std::vector<std::string>& paths,
                         bool toTrash, const std::vector<std::string>& roots, Trash& trash) {
    const platform::DeletionScope scope(approvedFolders(roots));
    Deletion deletion(context, trash, toTrash, scope);
    deletion.run(paths);
    return deletion.result();
}

ValueMap deletePaths(ServiceContext& context, const std::vector<std::string>& paths, bool toTrash,
                     const std::vector<std::string>& roots) {
    const auto trash = openUserTrash();
    return deletePathsWith(context, paths, toTrash, roots, *trash);
}

ValueMap deleteItems(ServiceContext& context, const Args& args) {
    return deletePaths(context, args.argStringList("paths"), args.argBool("toTrash", false),
                       args.argStringList("roots"));
}

ValueMap emptyTrash(ServiceContext& context, const Args&) {
    return deletePaths(context, {std::string(kRecyclePath)}, false, {});
}

} // namespace orvane::host::services
