/*
 * Starts programs with posix_spawnp and waits for them, either draining their standard output to
 * its end or giving up the wait at a deadline. Both entry points queue file actions in a
 * SpawnActions, which the child carries out in the order they were added, and hand them to spawn.
 * A failed start comes back from spawn as pid -1 and reaches the caller through the result.
 */
#include "child_process.h"

#include "unique_fd.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace orvane::host::platform {
namespace {

constexpr auto kWaitStep = std::chrono::milliseconds(50);

// Owns the spawn attributes for one start.
class SpawnActions {
  public:
    SpawnActions() { ::posix_spawn_file_actions_init(&m_actions); }
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&m_actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    void nullDevice(int fd, int flags) {
        ::posix_spawn_file_actions_addopen(&m_actions, fd, "/dev/null", flags, 0);
    }
    void duplicate(int from, int to) { ::posix_spawn_file_actions_adddup2(&m_actions, from, to); }
    // Has to be queued after duplicate, whose source descriptor is normally among those closed
    // here.
    void closeTheRest() { ::posix_spawn_file_actions_addclosefrom_np(&m_actions, 3); }
    const posix_spawn_file_actions_t* get() const { return &m_actions; }

  private:
    posix_spawn_file_actions_t m_actions;
};

pid_t spawn(const std::vector<std::string>& argv, const SpawnActions& actions) {
    if (argv.empty()) return -1;
    std::vector<char*> words;
    for (const auto& word : argv)
        words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawnp(&pid, words[0], actions.get(), nullptr, words.data(), environ) != 0)
        return -1;
    return pid;
}

int exitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

ChildOutput runAndCapture(const std::vector<std::string>& argv) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return {};
    UniqueFd readEnd(ends[0]);
    UniqueFd writeEnd(ends[1]);
    SpawnActions actions;
    actions.nullDevice(STDIN_FILENO, O_RDONLY);
    actions.duplicate(writeEnd.get(), STDOUT_FILENO);
    actions.nullDevice(STDERR_FILENO, O_WRONLY);
    actions.closeTheRest();
    const pid_t pid = spawn(argv, actions);
    // The parent's copy of the write end must go before the reading starts: while it is open, read
    // never reports the end and the loop below would hang.
    writeEnd.reset();
    if (pid < 0) return {};

    ChildOutput output;
    output.started = true;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(readEnd.get(), buffer, sizeof buffer);
        if (got > 0) {
            output.standardOutput.append(buffer, static_cast<size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    // Waiting comes after the reading, since a child that fills the pipe blocks until someone
    // drains it and would never exit.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    output.exitCode = exitCodeOf(status);
    return output;
}

bool runAndWait(const std::vector<std::string>& argv, std::chrono::milliseconds timeout) {
    SpawnActions actions;
    actions.nullDevice(STDIN_FILENO, O_RDONLY);
    actions.nullDevice(STDOUT_FILENO, O_WRONLY);
    actions.closeTheRest();
    const pid_t pid = spawn(argv, actions);
    if (pid < 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child runs, so the loop ends at its exit, at an
    // error or at the deadline.
    while (::waitpid(pid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kWaitStep);
    return true;
}

} // namespace orvane::host::platform
