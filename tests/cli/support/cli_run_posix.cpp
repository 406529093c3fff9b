/*
 * Spawns the CLI with its output and error on two pipes, reads both until they end, then reaps the
 * child for its exit status. The parent closes its own write ends before reading, since a pipe
 * reports its end when no writer is left. A failed spawn takes the same path: both pipes end at
 * once and the status stays -1.
 */
#include "cli_run.h"
#include "support/temp_tree.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace orvane::test {

std::vector<std::string> withPrivateStateHome(std::vector<std::string> environment) {
    // Static, so the children of one test process share this state folder and it outlasts each
    // call.
    static const TempTree folder;
    const bool named = std::any_of(environment.begin(), environment.end(), [](const auto& entry) {
        return entry.starts_with("XDG_STATE_HOME=");
    });
    if (!named) environment.push_back("XDG_STATE_HOME=" + folder.text("state"));
    return environment;
}

CliResult runCli(const std::vector<std::string>& words,
                 const std::vector<std::string>& environment) {
    std::vector<std::string> environmentText = withPrivateStateHome(environment);
    environmentText.emplace_back("PATH=/usr/bin:/bin");
    // These pointers borrow from environmentText, which must not change until the spawn is done.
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

    int out[2], err[2];
    // Close-on-exec keeps the original descriptors out of the child; the copies made by dup2 stay
    // open there.
    if (::pipe2(out, O_CLOEXEC) != 0) return {};
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);

    CliResult result;
    // Both pipes at once, so that a child filling one never waits on the other.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.err};
    for (int open = 2; open > 0;) {
        if (::poll(fds, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            // Any event counts, not just POLLIN: a closed pipe may report POLLHUP alone, and the
            // read then returns 0.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                ::close(fds[i].fd);
                // poll skips negative descriptors, so the finished pipe stays in the array
                // unnoticed.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    // A child ended by a signal fails WIFEXITED and keeps -1.
    if (spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    return result;
}

} // namespace orvane::test
