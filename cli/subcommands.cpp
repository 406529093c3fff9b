/*
 * Builds the command-line parser, reads the words and runs the chosen subcommand. Parsing comes
 * first and the work after it: the add functions share one Invocation, whose run member is called
 * only once a HostSession has started. The "call" command goes its own way, filling callWords, and
 * is handled before that session is created. Usage errors and a failed start return their own exit
 * statuses.
 */
#include "cli/subcommands.h"

#include "cli/call_command.h"
#include "cli/command_line.h"
#include "cli/commands/command.h"
#include "cli/exit_status.h"
#include "cli/platform/terminal.h"

#include <algorithm>
#include <iostream>

namespace orvane::cli {
namespace {

constexpr const char* kFooter =
    "Sizes are in binary units (1 KiB = 1024 bytes); --bytes prints exact byte counts.\n"
    "Progress is drawn on standard error only when it is a terminal; Ctrl-C cancels a\n"
    "scan and prints what it found so far. Colour only on a terminal, never with\n"
    "NO_COLOR set.\n\n"
    "Exit status: 0 ok, 1 some items failed, 2 usage error, 3 not implemented,\n"
    "130 cancelled.";

void addCallCommand(CLI::App& app, std::vector<std::string>& callWords) {
    auto* call =
        app.add_subcommand("call", "Send one call to the host and print the reply as JSON");
    // Keeps words that CLI11 does not recognise for remaining() instead of refusing them.
    call->prefix_command();
    call->footer(helpText());
    // callWords is held by reference and filled during parsing, so it must outlive app.parse().
    call->callback([call, &callWords] {
        // The leading "call" makes the list non-empty even when no words follow, which is how
        // runSubcommands() sees that this command was chosen.
        callWords = {"call"};
        const auto rest = call->remaining();
        callWords.insert(callWords.end(), rest.begin(), rest.end());
    });
}

} // namespace

int runSubcommands(std::vector<std::string> words) {
    CLI::App app{"Orvane cleans and optimises this computer, from the terminal.", "orvane-cli"};
    // Lets --json and --bytes stand after the subcommand as well. It has to come before the
    // subcommands are added, as CLI11 copies the setting to each when it is created.
    app.fallthrough();
    app.require_subcommand(1);
    app.footer(kFooter);
    app.set_version_flag("--version", ORVANE_VERSION);
    app.get_formatter()->column_width(28);

    Invocation invocation;
    app.add_flag("--json", invocation.output.json, "print the host's reply as JSON");
    app.add_flag("--bytes", invocation.output.exactBytes, "print sizes as exact byte counts");

    std::vector<std::string> callWords;
    addJunkCommand(app, invocation);
    addLargeCommand(app, invocation);
    addDupesCommand(app, invocation);
    addDiskCommand(app, invocation);
    addAppsCommands(app, invocation);
    addStartupCommand(app, invocation);
    addMemoryCommand(app, invocation);
    addInfoCommand(app, invocation);
    addHistoryCommand(app, invocation);
    addRestoreCommand(app, invocation);
    addKeepCommand(app, invocation);
    addCallCommand(app, callWords);

    try {
        std::reverse(words.begin(), words.end()); // CLI11 takes them last first
        app.parse(words);
    } catch (const CLI::ParseError& error) {
        // --help and --version arrive here as exceptions too: app.exit() prints their text and
        // returns 0. CLI11's various error codes are folded into the one usage status.
        const int status = app.exit(error);
        return status == 0 ? kExitOk : kExitUsage;
    }
    if (!callWords.empty()) return runCallCommand(callWords);
    if (!invocation.run) {
        std::cerr << app.help();
        return kExitUsage;
    }

    HostSession session;
    if (const std::string error = session.start(); !error.empty()) {
        std::cerr << "orvane-cli: cannot start: " << error << '\n';
        return kExitSomeFailed;
    }
    // With --json colourWanted() is not even called, so on Windows the console mode is left alone.
    const Output output(invocation.output, !invocation.output.json && colourWanted());
    return invocation.run(session, output);
}

} // namespace orvane::cli
