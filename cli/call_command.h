#pragma once

// orvane-cli call METHOD [ARGS] [--events] [--cancel-after MS]: one call to
// the host exactly as the interface sends it, the reply printed as JSON.
// Its command line is its own (command_line.h), kept as scripts know it.

#include <string>
#include <vector>

namespace orvane::cli {

// words: the whole command line after the program name, "call" first.
int runCallCommand(const std::vector<std::string>& words);

} // namespace orvane::cli
