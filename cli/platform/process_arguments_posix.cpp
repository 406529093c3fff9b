/*
 * Copies the arguments without the program's name; argc must be at least 1.
 */
#include "cli/command_line.h"

namespace orvane::cli {

std::vector<std::string> processArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

} // namespace orvane::cli
