/*
 * Turns the rule the user typed and a scanDuplicates reply into a plan for each group; it deletes
 * nothing itself. withFullPaths has to run before planGroup, because the copies are opened by path
 * and an in:DIR rule compares them with a full folder path. planGroup then picks one copy through
 * keptCopy, checks it on the disk, and only after that checks the others.
 */
#include "cli/duplicate_plan.h"

#include "cli/output/output.h"
#include "cli/platform/file_facts.h"
#include "cli/platform/full_path.h"
#include "host/platform/folder_listing.h"
#include "host/scan/digest_text.h"
#include "host/scan/file_digests.h"

namespace orvane::cli {

std::optional<KeepRule> parseKeepRule(std::string_view text) {
    if (text == "newest") return KeepRule{KeepRule::Kind::Newest, {}};
    if (text == "oldest") return KeepRule{KeepRule::Kind::Oldest, {}};
    constexpr std::string_view kIn = "in:";
    // The text must be longer than the prefix, so "in:" alone is refused instead of standing for
    // some default folder.
    if (text.substr(0, kIn.size()) == kIn && text.size() > kIn.size())
        return KeepRule{KeepRule::Kind::InFolder, fullPath(std::string(text.substr(kIn.size())))};
    return std::nullopt;
}

// Works on its own copy of the reply and edits the paths in place. Whatever has another shape than
// expected, such as a missing root or a group that is not a map, is passed over unchanged.
host::Value withFullPaths(host::Value reply) {
    auto* map = reply.getIf<host::ValueMap>();
    if (!map) return reply;
    const std::string root = textOf((*map)["root"]);
    if (root.empty()) return reply;
    auto found = map->find("groups");
    auto* groups = found == map->end() ? nullptr : found->second.getIf<host::ValueList>();
    for (std::size_t g = 0; groups && g < groups->size(); ++g) {
        auto* group = (*groups)[g].getIf<host::ValueMap>();
        // map->end() only fills the other branch of the expression; the next line tests `group`
        // before it looks at `at`.
        auto at = group ? group->find("paths") : map->end();
        auto* paths = group && at != group->end() ? at->second.getIf<host::ValueList>() : nullptr;
        for (std::size_t i = 0; paths && i < paths->size(); ++i)
            if (auto* path = (*paths)[i].getIf<std::string>())
                *path = host::platform::joinPath(root, *path);
    }
    return reply;
}

std::optional<std::size_t> keptCopy(const host::Value& group, const KeepRule& rule) {
    const auto& paths = listOf(group["paths"]);
    const auto& times = listOf(group["modified"]);
    // A copy with no entry in "modified" counts as time 0.
    const auto modified = [&times](std::size_t i) {
        return i < times.size() ? intOf(times[i]) : std::int64_t{0};
    };
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        switch (rule.kind) {
        case KeepRule::Kind::InFolder:
            if (isInside(textOf(paths[i]), rule.folder)) return i;
            break;
        case KeepRule::Kind::Newest:
            // The strict comparison is what keeps the first copy on a tie: times 5, 9, 9 choose
            // index 1, as the second 9 is not greater than the first.
            if (!best || modified(i) > modified(*best)) best = i;
            break;
        case KeepRule::Kind::Oldest:
            if (!best || modified(i) < modified(*best)) best = i;
            break;
        }
    }
    return best;
}

CopyState checkCopy(const std::string& path, std::int64_t size, const std::string& sha256) {
    const FileFacts facts = fileFacts(path);
    if (facts.type == FileType::Missing) return CopyState::Missing;
    if (facts.type != FileType::RegularFile) return CopyState::NotAFile;
    // Type and size come first because they are cheap; a file of another size is never read.
    if (facts.size != size) return CopyState::Changed;
    std::vector<std::uint8_t> buffer;
    const auto digest = host::scan::digestOfFile(path, -1, buffer);
    // The length is compared again because the file can grow or shrink between the look at its
    // facts and the end of the reading.
    if (!digest || digest->length != size) return CopyState::Changed;
    return host::scan::digestText(digest->sha256) == sha256 ? CopyState::AsScanned
                                                            : CopyState::Changed;
}

std::string_view describe(CopyState state) {
    switch (state) {
    case CopyState::AsScanned:
        return "as scanned";
    case CopyState::Changed:
        return "changed since the scan";
    case CopyState::Missing:
        return "gone since the scan";
    case CopyState::NotAFile:
        return "no longer a plain file";
    }
    return "";
}

GroupPlan planGroup(const host::Value& group, const KeepRule& rule) {
    GroupPlan plan;
    const auto& paths = listOf(group["paths"]);
    const std::int64_t size = intOf(group["size"]);
    const std::string sha256 = textOf(group["hash"]);
    const auto kept = keptCopy(group, rule);
    // `changed` stays false here: the rule matched no copy, which says nothing about the disk.
    if (!kept) {
        plan.notes.push_back("no copy in " + rule.folder + ": the group is left alone");
        return plan;
    }
    const std::string keptPath = textOf(paths[*kept]);
    // Checked before any other copy, so that an early return leaves `doomed` and `kept` empty. A
    // copy to keep that is missing does set `changed`, unlike a missing copy to delete further
    // down.
    if (const CopyState state = checkCopy(keptPath, size, sha256); state != CopyState::AsScanned) {
        plan.changed = true;
        plan.notes.push_back("the copy to keep, " + keptPath + ", is " +
                             std::string(describe(state)) + ": the group is left alone");
        return plan;
    }
    plan.kept = keptPath;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (i == *kept) continue;
        const std::string path = textOf(paths[i]);
        if (const CopyState state = checkCopy(path, size, sha256); state == CopyState::AsScanned)
            plan.doomed.push_back(path);
        else {
            // A missing copy needs no deleting, so it gets a note but does not set `changed`; a
            // true from an earlier copy is kept.
            plan.changed = plan.changed || state != CopyState::Missing;
            plan.notes.push_back(path + " is " + std::string(describe(state)) + ": left alone");
        }
    }
    return plan;
}

} // namespace orvane::cli
