/*
 * Turns a list of paths into one host call that deletes them, and prints what came of it. refusal
 * has to be consulted first, because carryOut asks nothing itself. carryOut builds the arguments
 * from plan and flags, then either prints them for a dry run or adds a run id, sends them and
 * hands the reply to report, which takes the exit status from the failed paths.
 */
#include "cli/commands/deletion.h"

#include "cli/commands/consent.h"
#include "cli/commands/host_reply.h"
#include "cli/exit_status.h"
#include "host/services/history/history_record.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace orvane::cli {
namespace {

host::ValueMap callArguments(const DeletionPlan& plan, const DeletionFlags& flags) {
    host::ValueList paths(plan.paths.begin(), plan.paths.end());
    // `keep` implies the trash, so --keep-in-trash works without --trash. Only plan.toTrash is
    // read here and in the question, never flags.toTrash, so a command has to copy that flag into
    // its plan.
    host::ValueMap arguments{{"paths", std::move(paths)},
                             {"toTrash", plan.toTrash || flags.keep},
                             {"keepInTrash", flags.keep},
                             {"tool", "cli"}};
    if (!plan.roots.empty())
        arguments.emplace("roots", host::ValueList(plan.roots.begin(), plan.roots.end()));
    return arguments;
}

Question question(const Output& output, const DeletionPlan& plan, const DeletionFlags& flags) {
    // `keep` is tested first because it wins over toTrash, as in the call's arguments. One path
    // with neither set reads "Delete 1 item (SIZE) permanently?".
    const std::string how = flags.keep     ? " to the trash, to stay there"
                            : plan.toTrash ? " through the trash"
                                           : " permanently";
    return {"Delete " + std::to_string(plan.paths.size()) +
                (plan.paths.size() == 1 ? " item" : " items") + " (" + output.size(plan.bytes) +
                ")" + how + "?",
            "deleted", "delete without asking", "see what would go"};
}

// `kept` changes only the wording and the restore hint. The status rests on `failed` alone, so
// items left in the trash do not make the run a failure.
int report(const Output& output, const host::Value& reply, const std::string& run, bool kept) {
    const auto& failed = listOf(reply["failed"]);
    const auto& inTrash = listOf(reply["inTrash"]);
    if (output.json()) {
        output.writeJson(reply);
        return failed.empty() ? kExitOk : kExitSomeFailed;
    }
    std::cout << "Freed " << output.bold(output.size(intOf(reply["freed"]))) << ".\n";
    if (!inTrash.empty()) {
        std::cout << (kept ? "Kept in the trash" : "Left in the trash") << " ("
                  << output.size(intOf(reply["inTrashBytes"])) << "):\n";
        for (const auto& path : inTrash)
            std::cout << "  " << textOf(path) << '\n';
        if (kept) std::cout << "Put them back with: orvane-cli restore " << run << '\n';
    }
    if (!failed.empty()) {
        std::cout << output.red("Not deleted") << " (" << failed.size() << "):\n";
        for (const auto& path : failed)
            std::cout << "  " << textOf(path) << '\n';
    }
    return failed.empty() ? kExitOk : kExitSomeFailed;
}

} // namespace

// The parser writes into `flags` by reference later on, so the object has to outlive the parsing.
void addDeletionFlags(CLI::App& command, DeletionFlags& flags) {
    command.add_flag("--trash", flags.toTrash,
                     "go through the trash (the items are then emptied from it)");
    command.add_flag("--keep-in-trash", flags.keep,
                     "move the items to the trash and leave them there, for 'orvane-cli "
                     "restore'");
    command.add_flag("--dry-run", flags.dryRun,
                     "print the paths that would be deleted, one a line; delete nothing");
    command.add_flag("-y,--yes", flags.yes, "delete without asking");
}

std::optional<int> refusal(const Output& output, const DeletionPlan& plan,
                           const DeletionFlags& flags) {
    if (flags.dryRun || plan.paths.empty()) return std::nullopt;
    return refuseUnlessAgreed(question(output, plan, flags), flags.yes);
}

int carryOut(HostSession& session, const Output& output, const DeletionPlan& plan,
             const DeletionFlags& flags) {
    // Built ahead of the dry-run branch, so that a dry run with --json shows the same arguments a
    // real run sends.
    host::ValueMap arguments = callArguments(plan, flags);
    if (flags.dryRun) {
        if (output.json()) {
            output.writeJson(arguments);
        } else {
            for (const auto& path : plan.paths)
                std::cout << path << '\n';
        }
        return kExitOk;
    }
    // Made once and used twice: the host gets it with the call, and report prints it in the
    // restore command, so both name the same run.
    const std::string run = host::services::newRunId();
    arguments.emplace("run", run);
    // An empty list still goes to the host, so that --json prints its reply.
    int failure = kExitOk;
    const auto reply = replyOf(session.call("deleteItems", std::move(arguments), "delete"),
                               "deleteItems", failure);
    if (!reply) return failure;
    return report(output, *reply, run, flags.keep);
}

} // namespace orvane::cli
