// orvane-cli: Orvane's tools in a terminal, on the same host methods the app
// calls, and 'call' for the raw channel (scripts, benchmarks, tests).

#include "cli/call_command.h"
#include "cli/command_line.h"
#include "cli/platform/terminal.h"
#include "cli/subcommands.h"

#include <algorithm>

int main(int argc, char** argv) {
    orvane::cli::keepConsoleAsFound();
    std::vector<std::string> words = orvane::cli::processArguments(argc, argv);
    // 'call' keeps its own command line, exactly as scripts know it; only
    // its help comes from the subcommands' parser.
    const bool asksForHelp = std::any_of(words.begin(), words.end(), [](const std::string& word) {
        return word == "--help" || word == "-h";
    });
    if (!words.empty() && words[0] == "call" && !asksForHelp)
        return orvane::cli::runCallCommand(words);
    return orvane::cli::runSubcommands(std::move(words));
}
