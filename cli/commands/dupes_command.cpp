// orvane-cli dupes: groups of files with identical content; with --keep and
// --delete, every copy of a group but the one kept goes.

#include "cli/commands/command.h"
#include "cli/commands/deletion.h"
#include "cli/commands/exclude_option.h"
#include "cli/commands/host_reply.h"
#include "cli/commands/size_option.h"
#include "cli/duplicate_plan.h"
#include "cli/exit_status.h"
#include "cli/output/human_size.h"
#include "cli/output/local_time.h"

#include <iostream>

namespace orvane::cli {
namespace {

// `keep` without `remove` only marks the listing. `remove` without `keep` cannot occur, because
// the parser ties --delete to --keep.
struct DupesOptions {
    std::string path;
    std::int64_t minSize = 1024 * 1024;
    bool noCache = false;
    std::vector<std::string> exclude;
    std::optional<KeepRule> keep;
    bool remove = false;
    DeletionFlags flags;
};

// Only shows which copy the rule would keep; nothing is checked on the disk or deleted here.
void printGroups(const host::Value& reply, const Output& output,
                 const std::optional<KeepRule>& keep) {
    const auto& groups = listOf(reply["groups"]);
    const auto plural = [](std::size_t n, const char* word) {
        return std::to_string(n) + ' ' + word + (n == 1 ? "" : "s");
    };
    for (const auto& group : groups) {
        const auto& paths = listOf(group["paths"]);
        const auto& modified = listOf(group["modified"]);
        // Empty in two cases: no rule was given, or the rule picks no copy in this group.
        const auto kept = keep ? keptCopy(group, *keep) : std::nullopt;
        std::cout << output.bold(std::to_string(paths.size()) + " copies of " +
                                 output.size(intOf(group["size"])))
                  << ", " << output.size(intOf(group["wasted"])) << " wasted  "
                  << output.dim("sha256 " + textOf(group["hash"]).substr(0, 16)) << '\n';
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // With a rule, the other copies get five blanks to line up under "keep ". An empty
            // `kept` equals no index, so a group without a pick has no mark at all.
            const std::string mark = !keep ? "  " : kept == i ? output.green("keep ") : "     ";
            // `modified` runs parallel to `paths`; a path with no entry there gets time 0.
            const std::int64_t time = i < modified.size() ? intOf(modified[i]) : 0;
            std::cout << "  " << mark << dayText(time) << "  " << textOf(paths[i]) << '\n';
        }
    }
    std::cout << (groups.empty() ? "" : "\n") << plural(groups.size(), "group") << ", "
              << output.bold(output.size(intOf(reply["wasted"]))) << " wasted, among "
              << countText(intOf(reply["scanned"])) << " files scanned.\n";
}

// Asks about every copy but the kept one, then checks each group again on
// the disk (the answer may come much later than the scan) and deletes what
// is still as scanned.
int deleteCopies(HostSession& session, const Output& output, const host::Value& reply,
                 const DupesOptions& options, const std::string& root) {
    // This first plan rests on the scan alone and serves only to word the question; carryOut never
    // sees it. For three copies of 2 MiB each it names two items and 4 MiB.
    DeletionPlan asked;
    asked.toTrash = options.flags.toTrash;
    for (const auto& group : listOf(reply["groups"])) {
        const auto& paths = listOf(group["paths"]);
        const auto kept = keptCopy(group, *options.keep);
        // Testing `kept` in the loop condition skips the whole group when the rule picks no copy,
        // so a group never loses all its copies for want of a match.
        for (std::size_t i = 0; kept && i < paths.size(); ++i) {
            if (i == *kept) continue;
            asked.paths.push_back(textOf(paths[i]));
            asked.bytes += intOf(group["size"]);
        }
    }
    // Also passes for a dry run, which then goes through the same second check as a real deletion.
    if (const auto status = refusal(output, asked, options.flags)) return *status;

    // Built afresh from planGroup's decision for each group, so it can hold fewer paths than the
    // question named.
    DeletionPlan plan;
    plan.toTrash = options.flags.toTrash;
    plan.roots = {root};
    bool changed = false;
    for (const auto& group : listOf(reply["groups"])) {
        GroupPlan decided = planGroup(group, *options.keep);
        for (const auto& note : decided.notes)
            complain(note);
        // One changed group is enough to mark the whole run; the groups after it are still
        // planned.
        changed = changed || decided.changed;
        for (auto& path : decided.doomed) {
            plan.paths.push_back(std::move(path));
            plan.bytes += intOf(group["size"]);
        }
    }
    // Called even when the second check has left no paths, so that carryOut still gives its
    // output.
    const int status = carryOut(session, output, plan, options.flags);
    // A changed group turns success into kExitSomeFailed, since the run did not do all that was
    // asked. Any other status passes through as it is.
    return status == kExitOk && changed ? kExitSomeFailed : status;
}

} // namespace

void addDupesCommand(CLI::App& app, Invocation& invocation) {
    auto* dupes = app.add_subcommand("dupes", "Find files with identical content under a folder");
    auto options = std::make_shared<DupesOptions>();
    dupes->add_option("PATH", options->path, "folder to search (default: your home folder)");
    addSizeOption(*dupes, "--min", options->minSize,
                  "smallest file size compared, such as 100K or 1M (default 1M)");
    addExcludeOption(*dupes, options->exclude);
    dupes->add_flag("--no-cache", options->noCache,
                    "read every file again: neither use nor keep the digests of earlier scans");
    // The function runs while the command line is being parsed, so a bad rule is thrown back as a
    // parser error and no scan starts.
    auto* keep = dupes->add_option_function<std::string>(
        "--keep",
        [options](const std::string& text) {
            options->keep = parseKeepRule(text);
            if (!options->keep)
                throw CLI::ValidationError("--keep takes newest, oldest or in:DIR, not '" + text +
                                           "'");
        },
        "which copy of each group stays: newest, oldest or in:DIR");
    keep->type_name("RULE");
    // The parser rejects --delete without --keep, which is what lets deleteCopies dereference
    // options.keep unchecked.
    auto* remove =
        dupes->add_flag("--delete", options->remove, "delete every copy but the one kept")
            ->needs(keep);
    addDeletionFlags(*dupes, options->flags);
    // Has to come after addDeletionFlags, because get_option throws for a name that is not
    // registered yet.
    for (const char* name : {"--trash", "--dry-run", "--yes"})
        dupes->get_option(name)->needs(remove);

    dupes->callback([&invocation, options] {
        invocation.run = [options](HostSession& session, const Output& output) {
            // Resolved once and used twice: as the folder to scan and, when deleting, as the extra
            // root in which the host is to allow it.
            const auto root = scanRoot(session, options->path);
            if (!root) return kExitUsage;
            host::ValueMap arguments{
                {"root", *root}, {"minSize", options->minSize}, {"useCache", !options->noCache}};
            addExcludes(arguments, options->exclude);
            int failure = kExitOk;
            auto reply = replyOf(session.call("scanDuplicates", std::move(arguments), "dupes"),
                                 "scanDuplicates", failure);
            if (!reply) return failure;
            reportKeepProblems(*reply);
            // An interrupted scan falls back to listing even with --delete, so nothing is deleted
            // on the strength of a partial result.
            if (!options->remove || session.interrupted()) {
                // JSON carries the reply as the host sent it, while the listing and the deletion
                // work on the form withFullPaths returns. The reply is moved into that call and
                // must not be read afterwards.
                if (output.json())
                    output.writeJson(*reply);
                else
                    printGroups(withFullPaths(std::move(*reply)), output, options->keep);
                if (options->remove) complain("cancelled during the scan: nothing deleted");
                return scanStatus(session, kExitOk);
            }
            // The groups are not listed on this path; what the user sees comes from the question,
            // the notes and carryOut.
            return deleteCopies(session, output, withFullPaths(std::move(*reply)), *options, *root);
        };
    });
}

} // namespace orvane::cli
