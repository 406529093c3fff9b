#include "cli/commands/deletion.h"

#include "cli/commands/host_reply.h"
#include "cli/exit_status.h"
#include "cli/platform/terminal.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace orvane::cli {
namespace {

host::ValueMap callArguments(const DeletionPlan& plan) {
    host::ValueList paths(plan.paths.begin(), plan.paths.end());
    host::ValueMap arguments{{"paths", std::move(paths)}, {"toTrash", plan.toTrash}};
    if (!plan.roots.empty())
        arguments.emplace("roots", host::ValueList(plan.roots.begin(), plan.roots.end()));
    return arguments;
}

enum class Consent { Given, Declined, Unaskable };

Consent askConsent(const Output& output, const DeletionPlan& plan) {
    if (!isTerminal(Stream::In)) return Consent::Unaskable;
    std::cout << std::flush;
    std::cerr << "Delete " << plan.paths.size() << (plan.paths.size() == 1 ? " item" : " items")
              << " (" << output.size(plan.bytes) << ")"
              << (plan.toTrash ? " through the trash" : " permanently") << "? [y/N] " << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer)) return Consent::Declined;
    return answer == "y" || answer == "Y" || answer == "yes" ? Consent::Given : Consent::Declined;
}

int report(const Output& output, const host::Value& reply) {
    const auto& failed = listOf(reply["failed"]);
    const auto& inTrash = listOf(reply["inTrash"]);
    if (output.json()) {
        output.writeJson(reply);
        return failed.empty() ? kExitOk : kExitSomeFailed;
    }
    std::cout << "Freed " << output.bold(output.size(intOf(reply["freed"]))) << ".\n";
    if (!inTrash.empty()) {
        std::cout << "Left in the trash (" << output.size(intOf(reply["inTrashBytes"])) << "):\n";
        for (const auto& path : inTrash)
            std::cout << "  " << textOf(path) << '\n';
    }
    if (!failed.empty()) {
        std::cout << output.red("Not deleted") << " (" << failed.size() << "):\n";
        for (const auto& path : failed)
            std::cout << "  " << textOf(path) << '\n';
    }
    return failed.empty() ? kExitOk : kExitSomeFailed;
}

} // namespace

void addDeletionFlags(CLI::App& command, DeletionFlags& flags) {
    command.add_flag("--trash", flags.toTrash,
                     "go through the trash (the items are then emptied from it)");
    command.add_flag("--dry-run", flags.dryRun,
                     "print the paths that would be deleted, one a line; delete nothing");
    command.add_flag("-y,--yes", flags.yes, "delete without asking");
}

std::optional<int> refusal(const Output& output, const DeletionPlan& plan,
                           const DeletionFlags& flags) {
    if (flags.dryRun || flags.yes || plan.paths.empty()) return std::nullopt;
    switch (askConsent(output, plan)) {
    case Consent::Given:
        return std::nullopt;
    case Consent::Declined:
        std::cerr << "Nothing deleted.\n";
        return kExitOk;
    case Consent::Unaskable:
        break;
    }
    complain("nothing deleted: there is no terminal to ask on; add --yes to delete without "
             "asking, or --dry-run to see what would go");
    return kExitUsage;
}

int carryOut(HostSession& session, const Output& output, const DeletionPlan& plan,
             const DeletionFlags& flags) {
    if (flags.dryRun) {
        if (output.json()) {
            output.writeJson(callArguments(plan));
        } else {
            for (const auto& path : plan.paths)
                std::cout << path << '\n';
        }
        return kExitOk;
    }
    // An empty list still goes to the host, so that --json prints its reply.
    int failure = kExitOk;
    const auto reply =
        replyOf(session.call("deleteItems", callArguments(plan), "delete"), "deleteItems", failure);
    if (!reply) return failure;
    return report(output, *reply);
}

} // namespace orvane::cli
