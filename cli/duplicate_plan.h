#pragma once

// Which copies of a duplicate group go, and which one stays. One copy of
// every group always stays, and nothing of a group goes unless the copy
// that stays is still on the disk as it was scanned: a regular file, not a
// link, of the group's size and SHA-256. A copy to delete that no longer
// matches is left alone too, since its content is no longer a duplicate.

#include "host/value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::cli {

struct KeepRule {
    enum class Kind { Newest, Oldest, InFolder };
    Kind kind = Kind::Newest;
    std::string folder; // InFolder: a full path
};

// "newest", "oldest" or "in:DIR" (DIR made full); nothing for other text.
std::optional<KeepRule> parseKeepRule(std::string_view text);

// The scanDuplicates reply with every group's "paths" made full: the host
// gives them below the reply's "root".
host::Value withFullPaths(host::Value reply);

// The index of the copy to keep among a group's "paths" (in the host's path
// order): the latest or earliest "modified", the first in path order on a
// tie; for in:DIR the first copy inside DIR, nothing when none is.
std::optional<std::size_t> keptCopy(const host::Value& group, const KeepRule& rule);

enum class CopyState { AsScanned, Changed, Missing, NotAFile };

// The copy's state against the group's size and digest text; reads the
// whole file when its type and size still match.
CopyState checkCopy(const std::string& path, std::int64_t size, const std::string& sha256);

struct GroupPlan {
    std::string kept;                // "" when the group is left alone
    std::vector<std::string> doomed; // copies to delete, all still as scanned
    // Why the group is left alone, or which copies are, for the user.
    std::vector<std::string> notes;
    // The copy to keep, or a copy to delete, is no longer as scanned (a copy
    // that is merely gone does not count).
    bool changed = false;
};

GroupPlan planGroup(const host::Value& group, const KeepRule& rule);

std::string_view describe(CopyState state);

} // namespace orvane::cli
