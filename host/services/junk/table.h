#pragma once

// The junk scan's table of categories: the same ten ids in the same order on
// every platform, then each platform's own and "oldDownloads", each with its
// roots and the way its items are listed. Each platform builds its table
// from its own folders (table_win32.h, table_linux.h); one scanner
// (junk_scan.h) walks any table.

#include "../../file_record.h"
#include "junk_ages.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::services {

enum class ListingMode {
    Expand,        // every direct child of a folder root is an item
    Whole,         // each root is one item
    Trash,         // the user's bins, as the one item "recycle:"
    PrefixedFiles, // the entries of one folder whose lower-cased names begin with a prefix
    Collected,     // the items its own rule finds (collect)
};

struct JunkCategory {
    std::string id;
    ListingMode mode = ListingMode::Whole;
    // Scanned in order (Expand, Whole); for the other modes they only take
    // part in the overlap rule.
    std::vector<std::string> roots;
    // PrefixedFiles: the folder listed and the lower-case name prefixes.
    std::string listedFolder;
    std::vector<std::string> namePrefixes;
    // Expand: a child, or a root that is no folder, is offered only when
    // this holds (null: every one).
    std::function<bool(const std::string& path, std::string_view name)> admits;
    // Collected: the items, measured (cancel: stop early).
    std::function<std::vector<FileRecord>()> collect;
    // Only an administrator can remove its items; the scan says so, so that
    // the category does not start selected for a user who would only collect
    // failures.
    bool needsAdmin = false;
};

struct JunkTable {
    // A whole root under this folder is shown as "~" and the rest.
    std::string profile;
    std::vector<JunkCategory> categories;
    // Set: the bins count only the items deleted before this time (seconds
    // since 1970), as the one item "recycle:before:SECONDS".
    std::optional<std::int64_t> binDeletedBefore;
};

// The table of the running system, its bases resolved now, with the user's
// ages (junk_ages.h).
JunkTable systemJunkTable(const JunkAges& ages = JunkAges());

} // namespace orvane::host::services
