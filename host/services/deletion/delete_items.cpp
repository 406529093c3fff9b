#include "delete_items.h"

#include "../../platform/platform.h"
#include "../../platform/remove_tree.h"

#include <algorithm>
#include <atomic>

namespace orvane::host::services {
namespace {

constexpr std::string_view kRecyclePath = "recycle:";
constexpr std::string_view kTask = "delete";

// A cancel meant for a scan must not cut a measurement short here: the
// deletion processes every path, and a partial "what is left" would count
// bytes as freed that are still on the disk.
const std::atomic<bool> kNeverCancelled{false};

std::int64_t measure(const std::string& path) {
    return platform::pathSize(path, kNeverCancelled);
}

class Deletion {
  public:
    Deletion(ServiceContext& context, Trash& trash, bool toTrash)
        : m_context(context), m_trash(trash), m_toTrash(toTrash) {}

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
        std::int64_t size = measure(path);
        if (m_toTrash) {
            const RecycleOutcome outcome = m_trash.recycle(path);
            if (outcome == RecycleOutcome::LeftInTrash) {
                m_inTrash.emplace_back(path);
                m_inTrashBytes += size;
            } else if (outcome == RecycleOutcome::Freed) {
                m_freed += size;
            }
            if (outcome != RecycleOutcome::NotMoved) return sendProgress(path, position);
        }
        if (!platform::removeTree(path) && !platform::isAbsent(path)) {
            m_failed.emplace_back(path);
            size = std::max<std::int64_t>(0, size - measure(path));
        }
        m_freed += size;
        sendProgress(path, position);
    }

    void sendProgress(const std::string& path, std::uint64_t position) {
        m_context.emitProgress(kTask, path, position, static_cast<std::uint64_t>(m_freed), false);
    }

    ServiceContext& m_context;
    Trash& m_trash;
    bool m_toTrash;
    std::int64_t m_freed = 0;
    ValueList m_failed;
    ValueList m_inTrash;
    std::int64_t m_inTrashBytes = 0;
};

} // namespace

ValueMap deletePathsWith(ServiceContext& context, const std::vector<std::string>& paths,
                         bool toTrash, Trash& trash) {
    Deletion deletion(context, trash, toTrash);
    deletion.run(paths);
    return deletion.result();
}

ValueMap deletePaths(ServiceContext& context, const std::vector<std::string>& paths, bool toTrash) {
    const auto trash = openUserTrash();
    return deletePathsWith(context, paths, toTrash, *trash);
}

ValueMap deleteItems(ServiceContext& context, const Args& args) {
    return deletePaths(context, args.argStringList("paths"), args.argBool("toTrash", false));
}

ValueMap emptyTrash(ServiceContext& context, const Args&) {
    return deletePaths(context, {std::string(kRecyclePath)}, false);
}

} // namespace orvane::host::services
