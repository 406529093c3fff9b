// orvane-cli keep list|add|remove: the keep-list, which no scan lists and no
// deletion removes, in the app and here alike.

#include "cli/commands/command.h"
#include "cli/commands/host_reply.h"
#include "cli/exit_status.h"
#include "cli/platform/full_path.h"

#include <iostream>

namespace orvane::cli {
namespace {

// Rules go to standard output and bad lines through complain(), so piped output holds no
// complaints. Bad lines do not change the status, which stays kExitOk.
int printList(const host::Value& reply, const Output& output) {
    if (output.json()) {
        output.writeJson(reply);
        return kExitOk;
    }
    const auto& rules = listOf(reply["rules"]);
    // Only the hint depends on the list being empty. Problems and the list's path are still
    // printed, as a file may hold nothing but bad lines.
    if (rules.empty()) std::cout << "Nothing is kept yet: orvane-cli keep add PATH\n";
    for (const auto& rule : rules)
        std::cout << textOf(rule["text"]) << '\n';
    for (const auto& problem : listOf(reply["problems"]))
        complain("line " + std::to_string(intOf(problem["line"])) + ": '" +
                 textOf(problem["text"]) +
                 "' is neither a full path, a path under ~ nor a name pattern; left out");
    std::cout << "\n(" << textOf(reply["path"]) << ")\n";
    return kExitOk;
}

// The host's answer to a change or a listing, for people or as JSON.
int answer(HostSession& session, const std::string& method, host::ValueMap arguments,
           const Output& output) {
    int failure = kExitOk;
    const auto reply = replyOf(session.call(method, std::move(arguments)), method, failure);
    if (!reply) return failure;
    // Here the host did answer but turned the request down, and the text shown is its own. replyOf
    // has already dealt with calls that failed outright.
    if (!boolOf((*reply)["ok"])) {
        complain(textOf((*reply)["error"]));
        return kExitSomeFailed;
    }
    // A change is answered in the same shape as a listing, so after `add` or `remove` the user
    // sees the list as the reply gives it.
    return printList(*reply, output);
}

} // namespace

void addKeepCommand(CLI::App& app, Invocation& invocation) {
    auto* keep = app.add_subcommand(
        "keep", "The keep-list: paths and patterns that no scan lists and no deletion removes");
    // A bare `keep` is refused at parsing, so there is no callback for it and one of the three
    // below always sets the run.
    keep->require_subcommand(1);
    auto* list = keep->add_subcommand("list", "List the rules, and the lines that are none");
    auto* add = keep->add_subcommand("add", "Keep these files or folders from now on");
    auto* remove = keep->add_subcommand("remove", "Stop keeping: take these rules off the list");
    // Shared pointers, because the parser fills these vectors through references and the stored
    // runs read them after this function has returned.
    auto paths = std::make_shared<std::vector<std::string>>();
    auto rules = std::make_shared<std::vector<std::string>>();
    add->add_option("PATH", *paths, "a file or folder (made a full path)")->required();
    remove->add_option("RULE", *rules, "a rule as 'keep list' shows it")->required();

    list->callback([&invocation] {
        invocation.run = [](HostSession& session, const Output& output) {
            return answer(session, "keepList", {}, output);
        };
    });
    add->callback([&invocation, paths] {
        invocation.run = [paths](HostSession& session, const Output& output) {
            // Each typed path is made full before it is sent, so the rule does not depend on the
            // folder the command was started in.
            host::ValueList full;
            for (const auto& typed : *paths)
                full.emplace_back(fullPath(typed));
            return answer(session, "keepAdd", {{"paths", std::move(full)}}, output);
        };
    });
    remove->callback([&invocation, rules] {
        invocation.run = [rules](HostSession& session, const Output& output) {
            // Rules are sent as typed and not made full: a rule can be a name pattern or start
            // with ~, and fullPath could change its text.
            host::ValueList texts(rules->begin(), rules->end());
            return answer(session, "keepRemove", {{"rules", std::move(texts)}}, output);
        };
    });
}

} // namespace orvane::cli
