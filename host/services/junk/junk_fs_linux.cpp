/*
 * Answers the junk scan's questions about paths with POSIX calls; a failed call comes back as
 * Missing or an empty list, not as an error.
 */
#include "../../platform/linux/folder_names.h"
#include "../../platform/linux/unique_fd.h"
#include "junk_fs.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace orvane::host::services {

EntryKind entryKind(const std::string& path) {
    struct stat info {};
    // stat follows links, so a dangling link is Missing.
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return EntryKind::Missing;
    return S_ISDIR(info.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

std::vector<std::string> childNames(const std::string& folder) {
    // O_DIRECTORY makes the open fail for anything but a folder, so a file gives no names.
    const platform::UniqueFd dirFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirFd) return {};
    bool complete = true;
    return platform::folderNames(dirFd.get(), complete);
}

std::string childPath(const std::string& folder, std::string_view name) {
    if (!folder.empty() && folder.back() == '/') return folder + std::string(name);
    return folder + "/" + std::string(name);
}

} // namespace orvane::host::services
