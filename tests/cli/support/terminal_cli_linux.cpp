/*
 * Forks the CLI onto a pseudo-terminal and lets a test converse with it. waitFor gathers what the
 * terminal shows in m_shown, type and interrupt act on the running child, and finish drains both
 * channels, reaps the child and hands over the text. A positive m_child marks a child still to be
 * reaped; when the pipe or terminal cannot be made it stays -1 and finish returns an empty result.
 */
#include "terminal_cli_linux.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace orvane::test {

TerminalCli::TerminalCli(const std::vector<std::string>& words,
                         const std::vector<std::string>& environment, Output output) {
    // Made before the fork: the child only executes.
    std::vector<std::string> environmentText = withPrivateStateHome(environment);
    environmentText.emplace_back("PATH=/usr/bin:/bin");
    environmentText.emplace_back("TERM=xterm");
    int out[2];
    if (::pipe(out) != 0) return;
    int secondary = -1;
    if (::openpty(&m_terminal, &secondary, nullptr, nullptr, nullptr) != 0) return;
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        ::dup2(secondary, 0);
        ::dup2(output == Output::Terminal ? secondary : out[1], 1);
        ::dup2(secondary, 2);
        ::close(out[0]);
        ::close(m_terminal);
        std::vector<char*> envp;
        for (auto& entry : environmentText)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::vector<std::string> argvText = {ORVANE_CLI_PATH};
        argvText.insert(argvText.end(), words.begin(), words.end());
        std::vector<char*> argv;
        for (auto& word : argvText)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(secondary);
    ::close(out[1]);
    m_out = out[0];
    m_child = child;
}

TerminalCli::~TerminalCli() {
    // Blocks until the child ends, unless finish has already reaped it.
    if (m_child > 0) finish();
}

bool TerminalCli::waitFor(std::string_view wanted) {
    char buffer[4096];
    // The whole text since the start is searched, so words shown earlier match without a read, and
    // words split across two reads are still found.
    while (m_shown.find(wanted) == std::string::npos) {
        const ssize_t got = ::read(m_terminal, buffer, sizeof buffer);
        if (got <= 0) return false; // EIO once the child has closed the terminal
        m_shown.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

void TerminalCli::type(std::string_view text) {
    [[maybe_unused]] const ssize_t written = ::write(m_terminal, text.data(), text.size());
}

void TerminalCli::interrupt() {
    ::kill(m_child, SIGINT);
}

CliResult TerminalCli::finish() {
    CliResult result;
    // Also makes a second call harmless: m_child is -1 by then.
    if (m_child <= 0) return result;
    // The terminal is read beside the pipe so that the child never blocks
    // on a full terminal.
    std::thread terminalReader([this] { waitFor(std::string(1, '\0')); });
    char buffer[4096];
    for (ssize_t got; (got = ::read(m_out, buffer, sizeof buffer)) > 0;)
        result.out.append(buffer, static_cast<std::size_t>(got));
    // Waited for after the pipe has ended, since a child blocked on a full pipe would never exit.
    int status = 0;
    if (::waitpid(m_child, &status, 0) == m_child && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    // The reader appends to m_shown, so it must be joined before the text is copied and the
    // terminal closed.
    terminalReader.join();
    result.err = m_shown;
    ::close(m_out);
    ::close(m_terminal);
    m_child = -1;
    return result;
}

} // namespace orvane::test
