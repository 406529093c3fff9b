#pragma once

// The subcommands for people. Each add*Command registers its words and
// options with the parser; when it is the one chosen, its callback stores in
// `run` the work to do once the whole command line has been read.
//
// Contract: `run` is called at most once, on the main thread, with a started
// session; it returns the exit status (exit_status.h).

#include "cli/host_session.h"
#include "cli/output/output.h"

#include <CLI/CLI.hpp>
#include <functional>

namespace orvane::cli {

struct Invocation {
    OutputOptions output;
    std::function<int(HostSession&, const Output&)> run;
};

void addJunkCommand(CLI::App& app, Invocation& invocation);
void addLargeCommand(CLI::App& app, Invocation& invocation);
void addDupesCommand(CLI::App& app, Invocation& invocation);
void addDiskCommand(CLI::App& app, Invocation& invocation);
void addAppsCommands(CLI::App& app, Invocation& invocation);
void addStartupCommand(CLI::App& app, Invocation& invocation);
void addMemoryCommand(CLI::App& app, Invocation& invocation);
void addInfoCommand(CLI::App& app, Invocation& invocation);
void addHistoryCommand(CLI::App& app, Invocation& invocation);
void addRestoreCommand(CLI::App& app, Invocation& invocation);
void addKeepCommand(CLI::App& app, Invocation& invocation);

} // namespace orvane::cli
