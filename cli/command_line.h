#pragma once

// orvane-cli's command line:
//   orvane-cli call METHOD [ARGS] [--events] [--cancel-after MS]
//   orvane-cli --help

#include "host/value.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace orvane::cli {

struct CallRequest {
    std::string method;
    host::Value arguments; // null when no ARGS were given
    bool printEvents = false;
    std::chrono::milliseconds cancelAfter{0};
};

struct ParsedCommandLine {
    bool showHelp = false;
    std::optional<CallRequest> call;
    std::string error; // non-empty: a usage error, naming the fault
};

// words: the arguments after the program name, as UTF-8.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& words);
std::string helpText();

// The process's arguments after the program name, as UTF-8 (on Windows read
// from the UTF-16 command line), with standard output switched to UTF-8.
std::vector<std::string> processArguments(int argc, char** argv);
} // namespace orvane::cli
