// orvane-cli history: the deletions made, newest first, by the app and this
// program alike; with RUN, what became of each path of one of them.

#include "cli/commands/command.h"
#include "cli/commands/host_reply.h"
#include "cli/exit_status.h"
#include "cli/output/human_size.h"
#include "cli/output/local_time.h"
#include "cli/output/table.h"

#include <iostream>

namespace orvane::cli {
namespace {

// Filled by the parser and read later by the stored run. An empty run means that the whole history
// is listed.
struct HistoryOptions {
    std::string run;
    bool csv = false;
};

// Ends with kExitOk even for an empty history, which is an answer and not an error. In JSON mode
// the reply goes out as received, also when it has no runs.
int listRuns(const host::Value& reply, const Output& output) {
    if (output.json()) {
        output.writeJson(reply);
        return kExitOk;
    }
    const auto& runs = listOf(reply["runs"]);
    if (runs.empty()) {
        std::cout << "No deletions yet.\n";
        return kExitOk;
    }
    Table table({{"RUN"},
                 {"WHEN"},
                 {"TOOL"},
                 {"ITEMS", Table::Align::Right},
                 {"SIZE", Table::Align::Right},
                 {"IN TRASH", Table::Align::Right}});
    bool restorable = false;
    for (const auto& run : runs) {
        // How many of the run's items can still be put back. Zero shows as "-", and a single run
        // above zero is enough for the restore hint under the table.
        const std::int64_t inTrash = intOf(run["restorable"]);
        restorable = restorable || inTrash > 0;
        table.add({textOf(run["run"]), timeText(intOf(run["time"])), textOf(run["tool"]),
                   countText(intOf(run["items"])), output.size(intOf(run["bytes"])),
                   inTrash > 0 ? countText(inTrash) : std::string("-")});
    }
    table.print(std::cout, output);
    if (restorable) std::cout << "\nWhat is in the trash can be put back: orvane-cli restore RUN\n";
    return kExitOk;
}

// What became of an item, in a word or two.
std::string outcomeText(const host::Value& item) {
    // "inTrash" alone does not tell whether the item is still there: it reads "in trash" only
    // while the item is restorable, else "trash emptied". An outcome not handled below is shown in
    // the host's own word.
    std::string outcome = textOf(item["outcome"]);
    if (outcome == "inTrash") return boolOf(item["restorable"]) ? "in trash" : "trash emptied";
    if (outcome == "failed") return "failed: " + textOf(item["reason"]);
    return outcome;
}

int listItems(const host::Value& reply, const Output& output) {
    if (output.json()) {
        output.writeJson(reply);
        return kExitOk;
    }
    std::cout << "Run " << output.bold(textOf(reply["run"])) << ", "
              << timeText(intOf(reply["time"])) << ", by " << textOf(reply["tool"]) << "\n\n";
    Table table({{"OUTCOME"}, {"SIZE", Table::Align::Right}, {"PATH"}});
    for (const auto& item : listOf(reply["items"]))
        table.add({outcomeText(item), output.size(intOf(item["bytes"])), textOf(item["path"])});
    table.print(std::cout, output);
    return kExitOk;
}

// Asks for one run, either as items or as finished CSV text. The CSV is printed as received, and
// JSON mode is not consulted for it.
int showRun(HostSession& session, const Output& output, const HistoryOptions& options) {
    const std::string method = options.csv ? "exportHistoryRun" : "historyRun";
    int failure = kExitOk;
    const auto reply = replyOf(session.call(method, {{"run", options.run}}), method, failure);
    if (!reply) return failure;
    // The call itself succeeded; "ok" false means that the typed id or its start did not lead to
    // one run. This must come before the reply is read as a run.
    if (!boolOf((*reply)["ok"])) {
        complain("no run '" + options.run +
                 "' in the history (or the start of several); see "
                 "'orvane-cli history'");
        return kExitSomeFailed;
    }
    if (!options.csv) return listItems(*reply, output);
    std::cout << textOf((*reply)["csv"]);
    return kExitOk;
}

} // namespace

void addHistoryCommand(CLI::App& app, Invocation& invocation) {
    auto* history = app.add_subcommand(
        "history", "List the deletions made, newest first; with RUN, what became of each path");
    auto options = std::make_shared<HistoryOptions>();
    history->add_option("RUN", options->run, "a run's id (or its start), as 'history' lists it");
    // needs() refuses --csv without RUN at parsing, so the branch that lists all runs never has to
    // consider it.
    history
        ->add_flag("--csv", options->csv,
                   "the run as comma-separated values: run,time,tool,path,bytes,outcome,reason,"
                   "trash")
        ->needs(history->get_option("RUN"));
    // Parsing only stores the work; the session and output arrive when invocation.run is called.
    // The lambda keeps its own share of options because the local pointer is gone by then.
    history->callback([&invocation, options] {
        invocation.run = [options](HostSession& session, const Output& output) {
            if (!options->run.empty()) return showRun(session, output, *options);
            int failure = kExitOk;
            const auto reply = replyOf(session.call("listHistory", {}), "listHistory", failure);
            return reply ? listRuns(*reply, output) : failure;
        };
    });
}

} // namespace orvane::cli
