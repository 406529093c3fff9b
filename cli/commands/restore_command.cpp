// orvane-cli restore RUN|PATH: puts back from the trash what a deletion
// left there, a whole run or one path (its newest item in the trash), to
// where it was. It asks first, as a deletion does; nothing that stands at a
// path now is ever replaced.

#include "cli/commands/command.h"
#include "cli/commands/consent.h"
#include "cli/commands/host_reply.h"
#include "cli/exit_status.h"
#include "cli/output/human_size.h"
#include "cli/platform/full_path.h"
#include "host/services/history/history_record.h"

#include <iostream>

namespace orvane::cli {
namespace {

// What the parser fills in from the command line; restore() reads it later, once a host session
// exists.
struct RestoreOptions {
    std::string target;
    bool dryRun = false;
    bool yes = false;
};

// The arguments of "restoreItems" for what was typed: a run when the history
// has one of that id (or starting so), else a path.
std::optional<host::ValueMap> restoreArguments(HostSession& session, const std::string& typed,
                                               int& failure) {
    // Text shaped like a run id is tried as a run first. When the host answers without "ok", the
    // text falls through and is taken as a path, so a file whose name merely looks like an id can
    // still be named. Only a call that gives no reply ends here, with `failure` holding the exit
    // status.
    if (host::services::isRunId(typed)) {
        const auto run =
            replyOf(session.call("historyRun", {{"run", typed}}), "historyRun", failure);
        if (!run) return std::nullopt;
        // The id is taken from the host's reply and not from what was typed, which may be just the
        // start of one.
        if (boolOf((*run)["ok"])) return host::ValueMap{{"run", (*run)["run"]}};
    }
    return host::ValueMap{{"paths", host::ValueList{fullPath(typed)}}};
}

// Prints nothing for an empty list. reasons[i] belongs to paths[i]; a path beyond the end of
// `reasons`, as when the caller gives none, is printed without brackets.
void printPaths(const char* heading, const host::ValueList& paths, const Output& output,
                const host::ValueList& reasons = {}) {
    if (paths.empty()) return;
    std::cout << output.red(heading) << " (" << paths.size() << "):\n";
    for (std::size_t i = 0; i < paths.size(); ++i)
        std::cout << "  " << textOf(paths[i])
                  << (i < reasons.size() ? " (" + textOf(reasons[i]) + ")" : std::string()) << '\n';
}

// The reply for people; 0 when everything asked came back.
int report(const host::Value& reply, const Output& output, bool dryRun) {
    const auto& restored = listOf(reply["restored"]);
    // `whole` looks at the three lists of what did not come back, not at how much did: 3 restored
    // with 1 conflict gives kExitSomeFailed, and nothing restored with the three lists empty gives
    // kExitOk. A dry run that gets this far exits with kExitOk either way, since it only had to
    // tell.
    const bool whole = listOf(reply["conflict"]).empty() && listOf(reply["gone"]).empty() &&
                       listOf(reply["failed"]).empty();
    if (output.json()) {
        output.writeJson(reply);
        return whole || dryRun ? kExitOk : kExitSomeFailed;
    }
    if (dryRun) {
        std::cout << "Would restore " << countText(static_cast<std::int64_t>(restored.size()))
                  << (restored.size() == 1 ? " item" : " items") << " ("
                  << output.size(intOf(reply["restoredBytes"])) << "):\n";
        for (const auto& path : restored)
            std::cout << "  " << textOf(path) << '\n';
    } else {
        std::cout << "Restored " << countText(static_cast<std::int64_t>(restored.size()))
                  << (restored.size() == 1 ? " item" : " items") << " ("
                  << output.size(intOf(reply["restoredBytes"])) << ").\n";
    }
    printPaths("Something stands at the path now", listOf(reply["conflict"]), output);
    printPaths("No longer in the trash", listOf(reply["gone"]), output);
    printPaths("Could not be restored", listOf(reply["failed"]), output, listOf(reply["reasons"]));
    return whole || dryRun ? kExitOk : kExitSomeFailed;
}

// Calls "restoreItems" twice: first as a dry run, to learn what to ask about, then for real once
// the user agrees.
int restore(HostSession& session, const Output& output, const RestoreOptions& options) {
    int failure = kExitOk;
    auto arguments = restoreArguments(session, options.target, failure);
    if (!arguments) return failure;
    // A copy, so that "dryRun" stays out of the arguments that the real call below sends.
    host::ValueMap planArguments = *arguments;
    planArguments.insert_or_assign("dryRun", true);
    const auto plan =
        replyOf(session.call("restoreItems", std::move(planArguments)), "restoreItems", failure);
    if (!plan) return failure;
    const auto& coming = listOf((*plan)["restored"]);
    // With nothing to bring back there is nothing to ask, so the plan itself is reported. Without
    // --dry-run it reads as a finished restore of 0 items, and any conflict or missing item still
    // makes the exit status kExitSomeFailed.
    if (options.dryRun || coming.empty()) return report(*plan, output, options.dryRun);
    const bool one = coming.size() == 1;
    const Question question{"Restore " + countText(static_cast<std::int64_t>(coming.size())) +
                                (one ? " item (" : " items (") +
                                output.size(intOf((*plan)["restoredBytes"])) +
                                (one ? ") to where it was?" : ") to where they were?"),
                            "restored", "restore without asking", "see what would come back"};
    // A status here means the user did not agree; returning it now keeps the second call from
    // being made.
    if (const auto status = refuseUnlessAgreed(question, options.yes)) return *status;
    // The report comes from this reply and not from the plan, because files may have changed while
    // the question was waiting for its answer.
    const auto reply = replyOf(session.call("restoreItems", std::move(*arguments), "restore"),
                               "restoreItems", failure);
    return reply ? report(*reply, output, false) : failure;
}

} // namespace

void addRestoreCommand(CLI::App& app, Invocation& invocation) {
    auto* command = app.add_subcommand(
        "restore", "Put back from the trash what a deletion left there: a run, or one path");
    // Shared, because the parser writes into it and the stored lambda reads it after this function
    // has returned.
    auto options = std::make_shared<RestoreOptions>();
    command
        ->add_option("RUN|PATH", options->target,
                     "a run's id (or its start) as 'history' lists it, or a path it deleted")
        ->required();
    command->add_flag("--dry-run", options->dryRun,
                      "print what would come back and what would not; restore nothing");
    command->add_flag("-y,--yes", options->yes, "restore without asking");
    // Parsing only stores the work in `invocation`, which is held by reference and so must outlive
    // the parse.
    command->callback([&invocation, options] {
        invocation.run = [options](HostSession& session, const Output& output) {
            return restore(session, output, *options);
        };
    });
}

} // namespace orvane::cli
