/*
 * Repeats raw read and write calls until a whole file is in memory or a whole text is written,
 * resuming after interrupted calls.
 */
#include "small_file.h"

#include "unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace orvane::host::platform {

std::optional<std::string> readSmallFile(const std::string& path) {
    // O_NONBLOCK keeps the open itself from waiting on a FIFO before the
    // type check rejects it.
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) return std::nullopt;
    struct stat info {};
    // Checks the open descriptor rather than the path, so the type belongs to the very file that
    // is read.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        // End of file ends the loop, not st_size, which /proc files commonly report as 0.
        if (got == 0) return text;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
}

bool writeWhole(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        // Zero progress counts as failure, since retrying it could loop forever.
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace orvane::host::platform
