#pragma once

// orvane-cli's subcommands for people (junk, large, dupes, disk, apps,
// leftovers, startup, memory, info, history, restore), read with CLI11;
// 'call' is listed there too and handed to its own command line.

#include <string>
#include <vector>

namespace orvane::cli {

// words: the arguments after the program name. Returns the exit status.
int runSubcommands(std::vector<std::string> words);

} // namespace orvane::cli
