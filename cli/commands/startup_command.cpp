// orvane-cli startup: the programs that start when you sign in; enable,
// disable or remove one by its id (or by its name when only one has it).

#include "cli/commands/command.h"
#include "cli/commands/host_reply.h"
#include "cli/exit_status.h"
#include "cli/output/table.h"

#include <iostream>

namespace orvane::cli {
namespace {

// The values index kHelp and kDone below, so a change of order here must be made in both arrays
// too.
enum class Change { Enable, Disable, Remove };

int listItems(const host::Value& reply, const Output& output) {
    if (output.json()) {
        output.writeJson(reply);
        return kExitOk;
    }
    Table table({{"STATE"}, {"KIND"}, {"NAME"}, {"ID"}});
    for (const auto& item : listOf(reply["items"]))
        table.add({boolOf(item["enabled"]) ? "enabled" : "disabled", textOf(item["kind"]),
                   textOf(item["name"]), textOf(item["id"])});
    if (table.empty())
        std::cout << "No startup items.\n";
    else
        table.print(std::cout, output);
    return kExitOk;
}

// The item whose id is `wanted`, else the only one of that name.
const host::Value* findItem(const host::Value& reply, const std::string& wanted) {
    const host::Value* byName = nullptr;
    int named = 0;
    for (const auto& item : listOf(reply["items"])) {
        if (textOf(item["id"]) == wanted) return &item;
        if (textOf(item["name"]) == wanted) {
            byName = &item;
            ++named;
        }
    }
    return named == 1 ? byName : nullptr;
}

// Fetches the list first, because the user may have typed a name while the host is told the item's
// id and kind, both taken from the entry found.
int changeItem(HostSession& session, const Output& output, Change change,
               const std::string& wanted) {
    int failure = kExitOk;
    const auto items = replyOf(session.call("listStartupItems", {}), "listStartupItems", failure);
    if (!items) return failure;
    const host::Value* item = findItem(*items, wanted);
    if (!item) {
        complain("no startup item has the id '" + wanted +
                 "' (or it is the name of none or of several); see 'orvane-cli startup'");
        return kExitSomeFailed;
    }
    // Enabling and disabling are one host method told apart by "enabled"; removal has a method of
    // its own and is sent no such argument.
    const std::string method = change == Change::Remove ? "removeStartupItem" : "setStartupItem";
    host::ValueMap arguments{{"id", (*item)["id"]}, {"kind", (*item)["kind"]}};
    if (change != Change::Remove) arguments.emplace("enabled", change == Change::Enable);
    const auto reply = replyOf(session.call(method, std::move(arguments)), method, failure);
    if (!reply) return failure;
    const bool ok = boolOf((*reply)["ok"]);
    // With JSON output the reply is printed whether or not the change worked; a failure is also
    // passed to complain() below, and the exit status follows "ok" in both forms of output.
    if (output.json()) {
        output.writeJson(*reply);
    } else if (ok) {
        static constexpr const char* kDone[] = {"Enabled", "Disabled", "Removed"};
        std::cout << kDone[static_cast<int>(change)] << ' ' << textOf((*item)["name"]) << ".\n";
    }
    if (!ok) complain(textOf((*reply)["error"]));
    return ok ? kExitOk : kExitSomeFailed;
}

} // namespace

void addStartupCommand(CLI::App& app, Invocation& invocation) {
    auto* startup = app.add_subcommand("startup", "List the programs that start when you sign in");
    const std::pair<const char*, Change> changes[] = {
        {"enable", Change::Enable}, {"disable", Change::Disable}, {"remove", Change::Remove}};
    std::vector<CLI::App*> changeCommands;
    for (const auto& [word, change] : changes) {
        static constexpr const char* kHelp[] = {"Start this program when you sign in again",
                                                "Keep this program from starting",
                                                "Remove this startup entry"};
        auto* command = startup->add_subcommand(word, kHelp[static_cast<int>(change)]);
        // Each subcommand gets its own string, shared with its callback, because the parser fills
        // it in after this loop is over.
        auto id = std::make_shared<std::string>();
        command->add_option("ID", *id, "the item's id (or its name), as 'startup' lists it")
            ->required();
        // `change = change` makes a copy under the same name: before C++20 a lambda cannot capture
        // a structured binding directly.
        command->callback([&invocation, id, change = change] {
            invocation.run = [id, change](HostSession& session, const Output& output) {
                return changeItem(session, output, change, *id);
            };
        });
        changeCommands.push_back(command);
    }
    // The parser runs this callback for 'startup enable ID' as well, after the one of the
    // subcommand. Without the check for a parsed subcommand, the listing would replace the change
    // already stored in invocation.run.
    startup->callback([&invocation, changeCommands] {
        for (const auto* command : changeCommands)
            if (command->parsed()) return;
        invocation.run = [](HostSession& session, const Output& output) {
            int failure = kExitOk;
            const auto reply =
                replyOf(session.call("listStartupItems", {}), "listStartupItems", failure);
            if (!reply) return failure;
            return listItems(*reply, output);
        };
    });
}

} // namespace orvane::cli
