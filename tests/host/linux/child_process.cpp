/*
 * Forks a child that runs the body and sends its text back through a pipe, with the exit status
 * telling whether the text is whole. becomeNobody and enterPrivateMounts change the process that
 * calls them for good, so they belong inside such a body.
 */
#include "child_process.h"

#include "host/platform/linux/unique_fd.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane::test {

using host::platform::UniqueFd;

std::optional<std::string> runInChild(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        std::string text;
        // An exception must not unwind into the child's copy of the test runner; _exit also skips
        // the exit handlers inherited from the parent.
        try {
            text = body();
        } catch (...) {
            ::_exit(1);
        }
        const bool written =
            ::write(pipeFds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeFds[1]);
    UniqueFd reader(pipeFds[0]);
    if (child < 0) return std::nullopt;
    std::string text;
    char buffer[4096];
    // Read to the end before waiting: a child with more text than the pipe holds would block in
    // write, and waitpid would never return.
    for (ssize_t got; (got = ::read(reader.get(), buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

bool becomeNobody() {
    // The user goes last, because after setuid the process may no longer change its groups.
    return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

bool enterPrivateMounts() {
    // Without MS_PRIVATE, a mount made under a shared "/" would spread back to the parent's
    // namespace.
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool setImmutable(const std::string& path, bool immutable) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    int flags = 0;
    if (!fd || ::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) != 0) return false;
    // The flags were read first so that the others are written back unchanged.
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ::ioctl(fd.get(), FS_IOC_SETFLAGS, &flags) == 0;
}

} // namespace orvane::test
