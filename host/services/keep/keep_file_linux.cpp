/*
 * Finds, reads and replaces the keep-list file on Linux. A write goes to a neighbouring file that
 * is then renamed over the old one, so the old list stays whole until the new one is complete.
 */
#include "../../platform/linux/small_file.h"
#include "../../platform/linux/unique_fd.h"
#include "../../platform/linux/xdg_dirs.h"
#include "../../platform/platform.h"
#include "keep_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace orvane::host::services {

std::string userKeepListPath() {
    const std::string config = platform::xdgHomeDir("XDG_CONFIG_HOME", ".config");
    return config.empty() ? std::string() : config + "/orvane/keep";
}

std::optional<std::string> readKeepList(const std::string& path) {
    // No path means no configuration folder was found, which is a failure; a missing file, below,
    // is merely an empty list.
    if (path.empty()) return std::nullopt;
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) return std::string();
    return platform::readSmallFile(path);
}

bool writeKeepList(const std::string& path, std::string_view text) {
    const auto slash = path.rfind('/');
    if (path.empty() || slash == std::string::npos || !platform::makeFolders(path.substr(0, slash)))
        return false;
    const std::string temporary = path + ".new";
    // O_TRUNC clears what an interrupted write left behind, and O_NOFOLLOW refuses a symbolic link
    // at this name.
    platform::UniqueFd out(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file. release() hands the descriptor over, so it is not closed twice.
    const bool written = out && platform::writeWhole(out.get(), text) && ::fsync(out.get()) == 0 &&
                         ::close(out.release()) == 0;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace orvane::host::services
