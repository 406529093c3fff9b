#pragma once

// Starts programs as argument vectors, never through a shell: argv[0] is
// searched in PATH when it has no slash, and no word is interpreted. The
// child's standard input is /dev/null and it inherits no descriptor but its
// standard error (which is /dev/null too when output is captured).

#include <chrono>
#include <string>
#include <vector>

namespace orvane::host::platform {

struct ChildOutput {
    bool started = false;
    int exitCode = -1; // -1 when the child did not exit normally
    std::string standardOutput;
};

// Runs the program to its end and captures its standard output.
ChildOutput runAndCapture(const std::vector<std::string>& argv);

// Starts the program with its standard output on /dev/null and waits for it
// at most timeout; a child still running then is left running. True when it
// was started.
bool runAndWait(const std::vector<std::string>& argv, std::chrono::milliseconds timeout);

} // namespace orvane::host::platform
