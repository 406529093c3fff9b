/*
 * Stores the history on Linux, with flock on a separate lock file keeping appends and trimming
 * apart. Writers hold that lock shared from before they open the history until they are destroyed,
 * while trimming needs it exclusively and replaces the history by a rename. Readers take no lock,
 * because the rename shows them either the old file or the new one.
 */
#include "../../platform/linux/small_file.h"
#include "../../platform/linux/unique_fd.h"
#include "../../platform/linux/xdg_dirs.h"
#include "../../platform/platform.h"
#include "history_file.h"
#include "history_runs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace orvane::host::services {
namespace {

using platform::UniqueFd;

constexpr const char* kFileName = "/history.tsv";
constexpr const char* kLockName = "/history.lock";
constexpr const char* kTemporaryName = "/history.tsv.new";

// The lock has a file of its own because trimming replaces history.tsv, and a lock on that would
// stay with the old file.
UniqueFd openLock(const std::string& folder) {
    return UniqueFd(
        ::open((folder + kLockName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
}

// A crash can leave the last line without its line feed; it is ended, so
// that the next line is not glued to it.
void endTornLine(int fd) {
    // An empty file has no last byte to read, hence the size test; with 120 bytes the one at
    // offset 119 is read.
    struct stat info {};
    char last = '\n';
    if (::fstat(fd, &info) == 0 && info.st_size > 0 &&
        ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n')
        platform::writeWhole(fd, "\n");
}

} // namespace

// Members are destroyed in reverse order, so the history closes before the lock is let go.
struct HistoryFile::State {
    UniqueFd lock;
    UniqueFd file;
};

std::string userHistoryFolder() {
    const std::string state = platform::xdgHomeDir("XDG_STATE_HOME", ".local/state");
    return state.empty() ? std::string() : state + "/orvane";
}

HistoryFile::HistoryFile(const std::string& folder) : m_state(std::make_unique<State>()) {
    if (folder.empty() || !platform::makeFolders(folder)) return;
    UniqueFd lock = openLock(folder);
    // This waits for a running trim to end. Opening the history before holding the lock could
    // leave the descriptor on a file the rename has just replaced, and its records would be lost.
    if (!lock || ::flock(lock.get(), LOCK_SH) != 0) return;
    UniqueFd file(::open((folder + kFileName).c_str(),
                         O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file) return;
    endTornLine(file.get());
    // The state is filled only after every step has worked; an earlier return leaves it empty, so
    // isOpen is false and append refuses.
    m_state->lock = std::move(lock);
    m_state->file = std::move(file);
}

HistoryFile::~HistoryFile() = default;

bool HistoryFile::isOpen() const {
    return static_cast<bool>(m_state->file);
}

bool HistoryFile::append(std::string_view lines) {
    return isOpen() && platform::writeWhole(m_state->file.get(), lines);
}

std::string readHistoryText(const std::string& folder) {
    if (folder.empty()) return {};
    return platform::readSmallFile(folder + kFileName).value_or(std::string());
}

bool trimHistory(const std::string& folder, std::size_t limit, std::size_t target) {
    if (folder.empty()) return false;
    const std::string path = folder + kFileName;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || static_cast<std::size_t>(info.st_size) <= limit)
        return false;
    const UniqueFd lock = openLock(folder);
    // A trim does not wait: if a writer holds the lock, the history stays long until a later try.
    if (!lock || ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) return false;
    const std::string kept = trimmedHistory(readHistoryText(folder), target);
    const std::string temporary = folder + kTemporaryName;
    UniqueFd out(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    // The text must reach the disk before the rename, or a crash could leave a short history under
    // the real name. release hands the descriptor over, so that it is not closed twice.
    const bool written = out && platform::writeWhole(out.get(), kept) && ::fsync(out.get()) == 0 &&
                         ::close(out.release()) == 0;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string writeNewFile(const std::string& folder, const std::string& stem,
                         const std::string& extension, std::string_view text) {
    constexpr int kMaxAttempts = 1000;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        std::string path =
            folder + "/" + stem + (attempt > 1 ? "-" + std::to_string(attempt) : "") + extension;
        UniqueFd out(
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        // O_EXCL makes the test for a free name and the creation one step. Only a taken name leads
        // to the next, from stem-2 up to stem-1000; another error ends the search.
        if (!out && errno == EEXIST) continue;
        if (!out) return {};
        if (!platform::writeWhole(out.get(), text) || ::close(out.release()) != 0) {
            ::unlink(path.c_str());
            return {};
        }
        return path;
    }
    return {};
}

} // namespace orvane::host::services
