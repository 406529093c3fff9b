// orvane-cli info: the machine at a glance, as the app's dashboard shows it.

#include "cli/commands/command.h"
#include "cli/commands/host_reply.h"
#include "cli/exit_status.h"
#include "cli/output/table.h"

#include <iostream>

namespace orvane::cli {
namespace {

// Shows two units and drops the rest without rounding: 93784 seconds give "1 d 2 h", 7500 give "2
// h 5 min". Below one hour the zero stays, so 300 seconds give "0 h 5 min".
std::string uptimeText(std::int64_t seconds) {
    const std::int64_t days = seconds / 86400;
    // % and / group from left to right, so the whole days are taken off first: 93784 leaves 7384
    // seconds, which is 2 full hours.
    const std::int64_t hours = seconds % 86400 / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    if (days > 0) return std::to_string(days) + " d " + std::to_string(hours) + " h";
    return std::to_string(hours) + " h " + std::to_string(minutes) + " min";
}

// Either the untouched reply as JSON or the text block with the disk table, never both, so that
// JSON output stays parseable.
int showInfo(const host::Value& info, const Output& output) {
    if (output.json()) {
        output.writeJson(info);
        return kExitOk;
    }
    std::cout << "System   " << textOf(info["os"]) << " (" << textOf(info["osVersion"]) << ")\n"
              << "Computer " << textOf(info["host"]) << ", user " << textOf(info["user"]) << '\n'
              << "CPU      " << textOf(info["cpu"]) << ", " << intOf(info["cores"]) << " cores, "
              << textOf(info["arch"]) << '\n'
              << "Memory   " << output.size(intOf(info["memUsed"])) << " used of "
              << output.size(intOf(info["memTotal"])) << '\n'
              << "Up       " << uptimeText(intOf(info["uptime"])) << '\n'
              << "Home     " << textOf(info["home"]) << "\n\n";
    Table table({{"DISK"},
                 {"USED", Table::Align::Right},
                 {"FREE", Table::Align::Right},
                 {"TOTAL", Table::Align::Right},
                 {"PATH"}});
    for (const auto& disk : listOf(info["disks"]))
        table.add({textOf(disk["name"]), output.size(intOf(disk["used"])),
                   output.size(intOf(disk["free"])), output.size(intOf(disk["total"])),
                   textOf(disk["path"])});
    table.print(std::cout, output);
    return kExitOk;
}

} // namespace

void addInfoCommand(CLI::App& app, Invocation& invocation) {
    auto* info = app.add_subcommand("info", "Show the system, memory and disks");
    // The callback captures invocation by reference, so it must outlive the parse. It only stores
    // the work, as there is no session yet at this point.
    info->callback([&invocation] {
        invocation.run = [](HostSession& session, const Output& output) {
            // Returned only when replyOf gives nothing, and by then replyOf has set it to the
            // matching failure status.
            int failure = kExitOk;
            const auto reply = replyOf(session.call("systemInfo", {}), "systemInfo", failure);
            return reply ? showInfo(*reply, output) : failure;
        };
    });
}

} // namespace orvane::cli
