// orvane-cli memory: how the memory is used and by which processes;
// memory free: trims the processes' memory as the app's optimizer does.

#include "cli/commands/command.h"
#include "cli/commands/host_reply.h"
#include "cli/exit_status.h"
#include "cli/output/table.h"

#include <iostream>

namespace orvane::cli {
namespace {

// Prints the reply as JSON, or the totals followed by the processes in the host's order, without
// sorting them here. Both forms end with kExitOk.
int showMemory(const host::Value& info, const Output& output) {
    if (output.json()) {
        output.writeJson(info);
        return kExitOk;
    }
    // Pressure is printed as a percentage exactly as the reply gives it; it is not worked out from
    // used and total here.
    std::cout << "Total      " << output.size(intOf(info["total"])) << '\n'
              << "Used       " << output.bold(output.size(intOf(info["used"]))) << " ("
              << intOf(info["pressure"]) << "%)\n"
              << "Available  " << output.size(intOf(info["free"])) << '\n'
              << "Cached     " << output.size(intOf(info["cached"])) << '\n'
              << "Wired      " << output.size(intOf(info["wired"])) << '\n'
              << "Compressed " << output.size(intOf(info["compressed"])) << "\n\n";
    Table table({{"MEMORY", Table::Align::Right}, {"PID", Table::Align::Right}, {"NAME"}});
    for (const auto& process : listOf(info["topProcesses"]))
        table.add({output.size(intOf(process["mem"])), std::to_string(intOf(process["pid"])),
                   textOf(process["name"])});
    table.print(std::cout, output);
    return kExitOk;
}

// Reports a trim that the host has already made. The freed amount is the reply's own figure and
// not the difference of before and after.
int showFreed(const host::Value& result, const Output& output) {
    if (output.json()) {
        output.writeJson(result);
    } else {
        std::cout << "Freed " << output.bold(output.size(intOf(result["freed"])))
                  << " (used before " << output.size(intOf(result["before"])) << ", after "
                  << output.size(intOf(result["after"])) << "); " << intOf(result["trimmed"])
                  << " processes trimmed.\n";
    }
    // Decided after the output and for both forms: "ok" false still prints the figures, but a
    // script sees kExitSomeFailed, with --json too.
    return boolOf(result["ok"]) ? kExitOk : kExitSomeFailed;
}

} // namespace

void addMemoryCommand(CLI::App& app, Invocation& invocation) {
    auto* memory = app.add_subcommand("memory", "Show how the memory is used");
    // A subcommand of `memory` and not required, so plain `memory` stays valid and shows the
    // usage.
    auto* free = memory->add_subcommand("free", "Release memory the processes can do without");
    memory->callback([&invocation, free] {
        // The callback of `memory` runs for `memory free` as well. Without this return its run
        // would replace the stored trim, and the command would only show the usage.
        if (free->parsed()) return;
        invocation.run = [](HostSession& session, const Output& output) {
            int failure = kExitOk;
            const auto info = replyOf(session.call("memoryInfo", {}), "memoryInfo", failure);
            return info ? showMemory(*info, output) : failure;
        };
    });
    // Nothing is trimmed while parsing; the call is made when the stored run gets its session.
    // There are no options here, so the inner lambda captures nothing.
    free->callback([&invocation] {
        invocation.run = [](HostSession& session, const Output& output) {
            int failure = kExitOk;
            const auto result =
                replyOf(session.call("optimizeMemory", {}), "optimizeMemory", failure);
            // A failed call returns the status set by replyOf; a call that answered can still end
            // in failure through "ok" in showFreed.
            return result ? showFreed(*result, output) : failure;
        };
    });
}

} // namespace orvane::cli
