/*
 * Turns a junk table into the result map of one scan: the items and size of each category, plus
 * totals. scanJunk opens the bin, reads the keep rules and the ages, and passes them through
 * scanJunkTable to a JunkScan that lives for one run. Each category is listed in the way its mode
 * calls for, and every item goes through add, which keeps the count, the byte total and the
 * progress events in step. Cancelling ends the loops early, and what was found so far is still
 * returned.
 */
#include "junk_scan.h"

#include "../../file_record.h"
#include "../../platform/platform.h"
#include "../../text_case.h"
#include "../keep/keep.h"
#include "../trash/bin_item.h"
#include "junk_fs.h"

#include <algorithm>

namespace orvane::host::services {
namespace {

constexpr std::string_view kTask = "junk";
constexpr std::string_view kTrashName = "Recycle Bin";

// Junk items carry no extension.
FileRecord junkItem(std::string path, std::string name, std::int64_t size, bool isDir,
                    std::int64_t modified) {
    return {std::move(path), std::move(name), size, isDir, modified, ""};
}

// The separator test makes "/tmp/a" an ancestor of "/tmp/a/b" but not of "/tmp/ab". The size test
// has to come first, so that the index is in range.
bool isProperAncestor(std::string_view ancestor, std::string_view path) {
    return path.size() > ancestor.size() && path.starts_with(ancestor) &&
           (path[ancestor.size()] == '\\' || path[ancestor.size()] == '/');
}

// Holds references to the context, table, bin and keep rules, so these must outlive it. The
// counters are not reset, so one object serves one run.
class JunkScan {
  public:
    JunkScan(ServiceContext& context, const JunkTable& table, Trash& trash, const KeepRules& keep)
        : m_context(context), m_table(table), m_trash(trash), m_keep(keep) {
        // The roots of all categories are gathered before the first scan, because a child found in
        // one category may be, or hold, a root of a later one.
        for (const auto& category : table.categories)
            for (const auto& root : category.roots)
                m_overlap.push_back(toLowerText(root));
    }

    ValueMap run() {
        ValueList categories;
        for (const auto& category : m_table.categories) {
            if (m_context.cancelRequested()) break;
            categories.emplace_back(scanCategory(category));
        }
        m_context.emitProgress(kTask, "", m_count, static_cast<std::uint64_t>(m_bytes), true);
        return ValueMap{{"categories", std::move(categories)},
                        {"total", m_bytes},
                        {"count", static_cast<std::int64_t>(m_count)},
                        {"cancelled", m_context.cancelRequested()}};
    }

  private:
    ValueMap scanCategory(const JunkCategory& category) {
        std::vector<FileRecord> items;
        if (category.mode == ListingMode::Trash)
            addTrashItem(items);
        else if (category.mode == ListingMode::PrefixedFiles)
            addPrefixedFiles(category, items);
        else if (category.mode == ListingMode::Collected)
            for (auto& item : category.collect())
                add(items, std::move(item), true);
        else
            scanRoots(category, items);
        // Largest first; items of equal size stay in the order they were found.
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return a.size > b.size; });
        std::int64_t size = 0;
        ValueList maps;
        for (const auto& item : items) {
            size += item.size;
            maps.emplace_back(toFileItemMap(item));
        }
        return ValueMap{{"id", category.id},
                        {"size", size},
                        {"items", std::move(maps)},
                        {"needsAdmin", category.needsAdmin}};
    }

    void addTrashItem(std::vector<FileRecord>& items) {
        const auto& before = m_table.binDeletedBefore;
        // The size and the item's path are made from the same cutoff, so they speak of the same
        // part of the bin. An unknown total or one of 0 bytes adds no item.
        const auto total = before ? m_trash.bytesDeletedBefore(*before) : m_trash.totalBytes();
        if (total && *total >= 1)
            add(items, junkItem(binItemPath(before), std::string(kTrashName), *total, true, 0),
                false);
    }

    void addPrefixedFiles(const JunkCategory& category, std::vector<FileRecord>& items) {
        for (const auto& name : childNames(category.listedFolder)) {
            // The name is lowered but the prefixes are not, so the table must give them in lower
            // case: "thumb" matches "Thumbs.db", while "Thumb" would match nothing.
            const std::string lower = toLowerText(name);
            if (std::none_of(category.namePrefixes.begin(), category.namePrefixes.end(),
                             [&](const auto& prefix) { return lower.starts_with(prefix); }))
                continue;
            const std::string path = childPath(category.listedFolder, name);
            if (isKept(path)) continue;
            const std::int64_t size = platform::pathSize(path, m_context.cancelFlag());
            if (size > 0)
                add(items, junkItem(path, name, size, false, platform::modifiedTime(path)), false);
        }
    }

    void scanRoots(const JunkCategory& category, std::vector<FileRecord>& items) {
        std::vector<std::string> scanned;
        for (const auto& root : category.roots) {
            if (m_context.cancelRequested()) return;
            // A root named twice (TEMP inside the Windows folder's Temp, say)
            // is listed once.
            const std::string lowerRoot = toLowerText(root);
            if (std::find(scanned.begin(), scanned.end(), lowerRoot) != scanned.end()) continue;
            scanned.push_back(lowerRoot);
            const EntryKind kind = entryKind(root);
            if (kind == EntryKind::Missing) continue;
            // An Expand root that turns out to be a file has no children to list, so it is offered
            // whole if the category admits it.
            if (category.mode == ListingMode::Expand && kind == EntryKind::Folder)
                expandRoot(category, root, lowerRoot, items);
            else if (admitsRoot(category, root))
                addWholeRoot(root, kind == EntryKind::Folder, items);
        }
    }

    // An Expand root that is a file (a log, say) is judged as a child is.
    static bool admitsRoot(const JunkCategory& category, const std::string& root) {
        if (category.mode != ListingMode::Expand || !category.admits) return true;
        // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole root
        // serves as the name.
        const auto slash = root.find_last_of("/\\");
        return category.admits(root, std::string_view(root).substr(slash + 1));
    }

    void expandRoot(const JunkCategory& category, const std::string& root,
                    const std::string& lowerRoot, std::vector<FileRecord>& items) {
        for (const auto& name : childNames(root)) {
            if (m_context.cancelRequested()) return;
            const std::string path = childPath(root, name);
            // The tests that can refuse an entry come before the size is measured, so a refused
            // one costs no measuring.
            if (belongsToAnotherRoot(toLowerText(path), lowerRoot)) continue;
            if (category.admits && !category.admits(path, name)) continue;
            if (isKept(path)) continue;
            const std::int64_t size = platform::pathSize(path, m_context.cancelFlag());
            // An entry of size 0 would free nothing, so it is not offered.
            if (size <= 0) continue;
            const bool isFolder = entryKind(path) == EntryKind::Folder;
            add(items, junkItem(path, name, size, isFolder, platform::modifiedTime(path)), true);
        }
    }

    void addWholeRoot(const std::string& root, bool isFolder, std::vector<FileRecord>& items) {
        if (isKept(root)) return;
        const std::int64_t size = platform::pathSize(root, m_context.cancelFlag());
        if (size > 0)
            add(items, junkItem(root, junkRootName(root, m_table.profile), size, isFolder, 0),
                true);
    }

    // An item that holds a kept path goes too: cleaning it would take that
    // path with it.
    bool isKept(const std::string& path) const {
        return m_keep.keeps(path) || m_keep.holdsKept(path);
    }

    // With the roots "/tmp" and "/tmp/a/b", the child "/tmp/a" is left out of "/tmp" altogether:
    // offering it would count "/tmp/a/b" twice, and cleaning it would take the other root along.
    bool belongsToAnotherRoot(const std::string& lowerChild, const std::string& lowerRoot) const {
        return std::any_of(m_overlap.begin(), m_overlap.end(), [&](const std::string& other) {
            return other != lowerRoot &&
                   (other == lowerChild || isProperAncestor(lowerChild, other));
        });
    }

    // The counters go up before the event is sent, so its figures include this item. The move has
    // to stay last, because the event still reads the item's path.
    void add(std::vector<FileRecord>& items, FileRecord item, bool sendProgress) {
        ++m_count;
        m_bytes += item.size;
        if (sendProgress)
            m_context.emitProgress(kTask, item.path, m_count, static_cast<std::uint64_t>(m_bytes),
                                   false);
        items.push_back(std::move(item));
    }

    ServiceContext& m_context;
    const JunkTable& m_table;
    Trash& m_trash;
    const KeepRules& m_keep;
    std::vector<std::string> m_overlap;
    std::uint64_t m_count = 0;
    std::int64_t m_bytes = 0;
};

} // namespace

// With the profile "/home/u/", the root "/home/u/.cache" becomes "~/.cache" and "/home/u" becomes
// "~". A root outside the profile keeps its full path.
std::string junkRootName(const std::string& root, const std::string& profile) {
    std::string_view home = profile;
    // Trailing separators have to go, since isProperAncestor expects the separator just after the
    // ancestor. The size test leaves a lone "/" as it is, so the view does not become empty.
    while (home.size() > 1 && (home.back() == '/' || home.back() == '\\'))
        home.remove_suffix(1);
    // "C:\Users\Bob" is no part of "C:\Users\Bobby".
    if (home.empty() || (root != home && !isProperAncestor(home, root))) return root;
    return "~" + root.substr(home.size());
}

ValueMap scanJunkTable(ServiceContext& context, const JunkTable& table, Trash& trash,
                       const KeepRules& keep) {
    // The scan finishes within this statement, so the references JunkScan holds stay valid
    // throughout.
    return JunkScan(context, table, trash, keep).run();
}

ValueMap scanJunk(ServiceContext& context, const Args& args) {
    const auto trash = openUserTrash();
    const KeepRules keep = userKeepRules(args);
    // The table is a temporary that lives until the end of this statement, by which time the scan
    // has built its result.
    ValueMap result = scanJunkTable(context, systemJunkTable(junkAgesFrom(args)), *trash, keep);
    result.emplace("keepProblems", keepProblemsValue(keep));
    return result;
}

} // namespace orvane::host::services
