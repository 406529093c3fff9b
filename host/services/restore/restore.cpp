/*
 * Folds the deletion history into runs, chooses the items to bring back, and asks the trash for
 * them one at a time. choose settles the whole list first, so that a path without an item in the
 * bin still has its place in the progress and the reply. Restore then sorts each path into a list
 * by its outcome and notes real restorals in the history. The chosen entries point into the runs
 * that restoreItemsIn holds, so those must stay unchanged until the restore has ended.
 */
#include "restore.h"

#include "../history/history.h"
#include "../history/history_runs.h"

#include <algorithm>

namespace orvane::host::services {
namespace {

constexpr std::string_view kTask = "restore";

struct Chosen {
    // Set together with item, so restoreOne may follow it once it has seen that item is not null.
    const HistoryRun* run = nullptr;
    const HistoryItem* item = nullptr; // null: the path has no item in the bin
    std::string path;
};

bool inBin(const HistoryItem& item) {
    // Without a recorded place in the bin there is nothing to hand to the trash, whatever the
    // outcome says.
    return item.outcome == history_outcome::kInTrash && !item.where.empty();
}

std::vector<Chosen> choose(const std::vector<HistoryRun>& runs, const HistoryRun* run,
                           const std::vector<std::string>& paths) {
    std::vector<Chosen> chosen;
    if (run && paths.empty()) {
        for (const HistoryItem& item : run->items)
            if (inBin(item)) chosen.push_back({run, &item, item.path});
        return chosen;
    }
    for (const std::string& path : paths) {
        // Starts without an item; if the search finds none, the path is still added and restoreOne
        // lists it as gone.
        Chosen pick{nullptr, nullptr, path};
        // The newest item of the path that is in the bin.
        for (const HistoryRun& candidate : runs) {
            if (run && &candidate != run) continue;
            // A later match overwrites an earlier one, so the newest wins only as long as runs and
            // their items come oldest first. If the second and fourth run both hold the path in
            // the bin, the pick ends on the fourth.
            for (const HistoryItem& item : candidate.items)
                if (item.path == path && inBin(item)) pick = {&candidate, &item, path};
        }
        chosen.push_back(std::move(pick));
    }
    return chosen;
}

class Restore {
  public:
    Restore(ServiceContext& context, Trash& trash, bool dryRun)
        : m_context(context), m_trash(trash), m_dryRun(dryRun) {}

    void run(const std::vector<Chosen>& chosen, const std::string& folder) {
        std::uint64_t done = 0;
        for (const Chosen& each : chosen) {
            restoreOne(each, folder);
            // The count rises whatever the outcome, the bytes only for restored items: after a
            // 100-byte item and a conflict the record reads 2 and 100.
            m_context.emitProgress(kTask, each.path, ++done,
                                   static_cast<std::uint64_t>(m_restoredBytes), false);
        }
        m_context.emitProgress(kTask, "", chosen.size(),
                               static_cast<std::uint64_t>(m_restoredBytes), true);
    }

    ValueMap result() {
        // The lists are moved out, so this is to be called once, after run.
        return ValueMap{{"restored", std::move(m_restored)}, {"conflict", std::move(m_conflict)},
                        {"gone", std::move(m_gone)},         {"failed", std::move(m_failed)},
                        {"reasons", std::move(m_reasons)},   {"restoredBytes", m_restoredBytes}};
    }

  private:
    void restoreOne(const Chosen& each, const std::string& folder) {
        if (!each.item) {
            m_gone.emplace_back(each.path);
            return;
        }
        const Restoral restoral = m_trash.restore(each.item->where, each.item->origin, m_dryRun);
        switch (restoral.outcome) {
        case RestoreOutcome::Restored:
            m_restored.emplace_back(each.path);
            // A dry run adds up the bytes too, but writes nothing to the history.
            m_restoredBytes += each.item->bytes;
            if (!m_dryRun) record(*each.run, *each.item, folder);
            return;
        case RestoreOutcome::Conflict:
            m_conflict.emplace_back(each.path);
            return;
        case RestoreOutcome::Gone:
            m_gone.emplace_back(each.path);
            return;
        case RestoreOutcome::Failed:
            m_failed.emplace_back(each.path);
            m_reasons.emplace_back(restoral.reason);
            return;
        }
    }

    // One writer per run, made as the run's first item comes back.
    void record(const HistoryRun& run, const HistoryItem& item, const std::string& folder) {
        // One call can bring back items of several runs, and each record must go to the run its
        // item came from.
        auto writer = std::find_if(m_writers.begin(), m_writers.end(),
                                   [&](const auto& each) { return each->run() == run.id; });
        if (writer == m_writers.end())
            writer = m_writers.insert(m_writers.end(),
                                      std::make_unique<HistoryWriter>(folder, run.id, run.tool));
        (*writer)->add(history_outcome::kRestored, item.path, item.bytes, item.where, item.origin);
    }

    ServiceContext& m_context;
    Trash& m_trash;
    bool m_dryRun;
    std::vector<std::unique_ptr<HistoryWriter>> m_writers;
    ValueList m_restored, m_conflict, m_gone, m_failed, m_reasons;
    std::int64_t m_restoredBytes = 0;
};

} // namespace

ValueMap restoreItemsIn(ServiceContext& context, const Args& args, const std::string& folder,
                        Trash& trash) {
    const std::vector<HistoryRun> runs = foldHistory(parseHistory(readHistoryText(folder)));
    const std::string id = args.argString("run", "");
    const HistoryRun* run = id.empty() ? nullptr : findRun(runs, id);
    // An unknown run ends here, before any progress is sent; going on with a null run would search
    // every run instead.
    if (!id.empty() && !run) return ValueMap{{"ok", false}, {"error", "no such run"}};
    Restore restore(context, trash, args.argBool("dryRun", false));
    restore.run(choose(runs, run, args.argStringList("paths")), folder);
    return restore.result();
}

ValueMap restoreItems(ServiceContext& context, const Args& args) {
    const auto trash = openUserTrash();
    return restoreItemsIn(context, args, userHistoryFolder(), *trash);
}

} // namespace orvane::host::services
