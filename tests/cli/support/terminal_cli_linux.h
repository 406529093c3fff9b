#pragma once

// orvane-cli run with its standard input and standard error on a pseudo-
// terminal (so it draws progress and asks before deleting) and its standard
// output on a pipe, driven by what it writes to the terminal: no waits on
// the clock.

#include "cli_run.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

class TerminalCli {
  public:
    enum class Output { Pipe, Terminal };
    // output: where standard output goes (Terminal: what finish() returns
    // as `err` holds it too, and `out` is empty).
    TerminalCli(const std::vector<std::string>& words, const std::vector<std::string>& environment,
                Output output = Output::Pipe);
    ~TerminalCli();
    TerminalCli(const TerminalCli&) = delete;
    TerminalCli& operator=(const TerminalCli&) = delete;

    // Reads the terminal until what it showed since the start holds `wanted`;
    // false when the terminal closed first.
    bool waitFor(std::string_view wanted);
    void type(std::string_view text);
    void interrupt();
    // Waits for the end: standard output, the terminal's text and the status.
    CliResult finish();

  private:
    int m_terminal = -1;
    int m_out = -1;
    int m_child = -1;
    std::string m_shown;
};

} // namespace orvane::test
