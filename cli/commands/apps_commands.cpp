// orvane-cli apps: the installed programs, largest first; orvane-cli
// leftovers NAME: what a program left in the application-data folders.

#include "cli/commands/command.h"
#include "cli/commands/host_reply.h"
#include "cli/exit_status.h"
#include "cli/output/table.h"

#include <iostream>

namespace orvane::cli {
namespace {

// Rows keep the order of the reply; nothing is sorted here. With --json the reply goes out whole,
// including fields the table has no column for.
int listApps(const host::Value& reply, const Output& output) {
    if (output.json()) {
        output.writeJson(reply);
        return kExitOk;
    }
    Table table({{"SIZE", Table::Align::Right}, {"NAME"}, {"VERSION"}, {"PACKAGE"}});
    for (const auto& app : listOf(reply["apps"]))
        table.add({output.size(intOf(app["size"])),
                   textOf(app["name"]) + (boolOf(app["isApple"]) ? " (system)" : ""),
                   textOf(app["version"]), textOf(app["bundleId"])});
    table.print(std::cout, output);
    return kExitOk;
}

int listLeftovers(const host::Value& reply, const Output& output) {
    if (output.json()) {
        output.writeJson(reply);
        return kExitOk;
    }
    Table table({{"SIZE", Table::Align::Right}, {"MATCH"}, {"PATH"}});
    // Summed while the rows are added, so the total covers weak and strong matches alike.
    std::int64_t total = 0;
    for (const auto& item : listOf(reply["items"])) {
        table.add({output.size(intOf(item["size"])), boolOf(item["weak"]) ? "weak" : "strong",
                   textOf(item["path"])});
        total += intOf(item["size"]);
    }
    // An empty result gets a sentence instead of a bare table header and still counts as success.
    // The JSON branch has returned by now, so scripts get the reply itself even when it has no
    // items.
    if (table.empty()) {
        std::cout << "Nothing found.\n";
        return kExitOk;
    }
    table.print(std::cout, output);
    std::cout << "\nTotal " << output.bold(output.size(total))
              << ". A weak match is named after only the first word of the program's name.\n";
    return kExitOk;
}

} // namespace

// Both parser callbacks hold `invocation` by reference, so it has to outlive the parsing. They
// only store the work; the host is called when `run` is.
void addAppsCommands(CLI::App& app, Invocation& invocation) {
    auto* apps = app.add_subcommand("apps", "List the installed programs, largest first");
    apps->callback([&invocation] {
        invocation.run = [](HostSession& session, const Output& output) {
            int failure = kExitOk;
            const auto reply = replyOf(session.call("listApps", {}, "apps"), "listApps", failure);
            if (!reply) return failure;
            // The listing is an argument, so it is printed before scanStatus runs, and its status
            // is what scanStatus starts from.
            return scanStatus(session, listApps(*reply, output));
        };
    });

    auto* leftovers =
        app.add_subcommand("leftovers", "Find what a program left in the application-data folders");
    // The parser writes the option values after this function has returned, so they live on the
    // heap. The copies of the pointers held by the callback and by `run` keep them alive until the
    // call is made.
    auto name = std::make_shared<std::string>();
    auto publisher = std::make_shared<std::string>();
    leftovers->add_option("NAME", *name, "the program's name, as 'apps' lists it")->required();
    leftovers->add_option("--publisher", *publisher, "the program's publisher, to match on too");
    leftovers->callback([&invocation, name, publisher] {
        invocation.run = [name, publisher](HostSession& session, const Output& output) {
            int failure = kExitOk;
            // The publisher key is part of the call even when the option was left out.
            const auto reply =
                replyOf(session.call("appLeftovers", {{"name", *name}, {"publisher", *publisher}}),
                        "appLeftovers", failure);
            if (!reply) return failure;
            return scanStatus(session, listLeftovers(*reply, output));
        };
    });
}

} // namespace orvane::cli
