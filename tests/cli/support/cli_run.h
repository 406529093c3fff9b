#pragma once

// Runs the built orvane-cli as a child process, its standard input empty
// and not a terminal, and collects what it printed and its exit status.

#include <string>
#include <vector>

namespace orvane::test {

struct CliResult {
    int status = -1; // -1: it could not be run or did not exit normally
    std::string out;
    std::string err;
};

// environment: "NAME=value" entries. POSIX: the child's whole environment
// (PATH is added, and withPrivateStateHome applied). Windows: added to the
// test's own environment.
CliResult runCli(const std::vector<std::string>& words,
                 const std::vector<std::string>& environment = {});

// POSIX: the environment with XDG_STATE_HOME in a folder of the test
// process's own unless it names one, so that no child's deletion reaches the
// history of the person running the tests, or the test's own tree.
std::vector<std::string> withPrivateStateHome(std::vector<std::string> environment);

} // namespace orvane::test
