#include "../../platform/linux/small_file.h"
#include "../../platform/linux/unique_fd.h"
#include "../../platform/platform.h"
#include "desktop_file.h"
#include "startup_platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <system_error>

namespace orvane::host::services::startup {
namespace {

constexpr std::string_view kDesktopSuffix = ".desktop";
constexpr mode_t kNewFileMode = 0644;

struct AutostartFolders {
    std::string user;
    std::vector<std::string> system; // most important first
};

struct DesktopFile {
    std::string folder;
    std::string name;
    std::string path;
    std::string text;
};

// XDG base directories: unset, empty or relative values take the default.
AutostartFolders autostartFolders() {
    AutostartFolders folders;
    const std::string configHome = platform::envVar("XDG_CONFIG_HOME");
    folders.user =
        (configHome.starts_with('/') ? configHome : platform::profileFolder() + "/.config") +
        "/autostart";
    std::string dirs = platform::envVar("XDG_CONFIG_DIRS");
    if (dirs.empty()) dirs = "/etc/xdg";
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string dir = dirs.substr(start, end - start);
        if (dir.starts_with('/')) folders.system.push_back(dir + "/autostart");
        start = end + 1;
    }
    return folders;
}

// The *.desktop regular files of a folder, sorted by name.
std::vector<DesktopFile> readFolder(const std::string& folder) {
    std::vector<DesktopFile> files;
    DIR* stream = ::opendir(folder.c_str());
    if (!stream) return files;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string name = entry->d_name;
        if (!name.ends_with(kDesktopSuffix) || name.size() == kDesktopSuffix.size()) continue;
        const std::string path = folder + "/" + name;
        if (auto text = platform::readSmallFile(path))
            files.push_back({folder, name, path, std::move(*text)});
    }
    ::closedir(stream);
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return files;
}

std::string errnoText(int code) {
    return std::system_category().message(code);
}

// Temp file beside the target, then rename: a reader sees the old file or
// the new one, never half of it. A regular file keeps its permissions; a new
// entry, or one that was a link, gets a desktop file's. The set-id and
// sticky bits never carry over: a link may point at any file at all.
ChangeResult writeAtomically(const std::string& path, std::string_view text) {
    struct stat old {};
    const mode_t mode = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)
                            ? (old.st_mode & 0777)
                            : kNewFileMode;
    const std::string temp = path + ".orvane-tmp";
    ::unlink(temp.c_str());
    const platform::UniqueFd fd(
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
    if (!fd) return changeFailed(kAccessDenied);
    bool written = ::fchmod(fd.get(), mode) == 0;
    for (size_t done = 0; written && done < text.size();) {
        const ssize_t got = ::write(fd.get(), text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR) continue;
        written = got > 0;
        if (written) done += static_cast<size_t>(got);
    }
    if (!written || ::fsync(fd.get()) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return changeFailed(kWriteFailed);
    }
    return {};
}

// Only an entry of the folder's kind is an item: a file (or a link) named
// *.desktop, never a folder.
ChangeResult removeEntry(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return changeFailed(kBadId);
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return {};
    return changeFailed(errnoText(errno));
}

bool isAutostartChild(std::string_view path, const std::string& folder) {
    return isDirectChild(path, folder, "/") && path.ends_with(kDesktopSuffix);
}

// The system folder an id lies directly in, or "".
std::string systemFolderOf(std::string_view id, const AutostartFolders& folders) {
    const auto it = std::find_if(folders.system.begin(), folders.system.end(),
                                 [id](const auto& folder) { return isAutostartChild(id, folder); });
    return it == folders.system.end() ? "" : *it;
}

std::string fileNameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

// The entry's Name in the interface's language, else its file name.
std::string itemName(const DesktopFile& winner, std::string_view locale) {
    std::string name = entryName(winner.text, locale);
    return name.empty() ? startupItemName(winner.name) : name;
}

ChangeResult setUserFileEnabled(const std::string& path, bool enabled) {
    const auto text = platform::readSmallFile(path);
    if (!text || !isDesktopEntry(*text)) return changeFailed(kBadId);
    const std::string changed = withAutostartEnabled(*text, enabled);
    return changed == *text ? ChangeResult{} : writeAtomically(path, changed);
}

// A user file of the same name wins over the system file. One the user
// wrote is changed in place; our own override is written or removed so that
// the system entry ends in the asked state.
ChangeResult setSystemEntryEnabled(const std::string& id, const std::string& userFolder,
                                   bool enabled) {
    const auto systemText = platform::readSmallFile(id);
    if (!systemText || !isDesktopEntry(*systemText)) return changeFailed(kBadId);
    const std::string userPath = userFolder + "/" + fileNameOf(id);
    const auto userText = platform::readSmallFile(userPath);
    if (userText && !isOverride(*userText)) return setUserFileEnabled(userPath, enabled);
    if (autostartEnabled(*systemText) == enabled)
        return ::unlink(userPath.c_str()) == 0 || errno == ENOENT ? ChangeResult{}
                                                                  : changeFailed(kAccessDenied);
    std::error_code error;
    std::filesystem::create_directories(userFolder, error);
    if (error) return changeFailed(kAccessDenied);
    return writeAtomically(userPath, overrideOf(*systemText, enabled));
}

} // namespace

std::vector<StartupItem> listItems(std::string_view locale) {
    const AutostartFolders folders = autostartFolders();
    const std::vector<DesktopFile> userFiles = readFolder(folders.user);
    std::map<std::string, const DesktopFile*> userByName;
    for (const auto& file : userFiles)
        userByName[file.name] = &file;

    std::map<std::string, DesktopFile> systemByName; // the most important of each name
    for (const auto& folder : folders.system) {
        for (auto& file : readFolder(folder))
            systemByName.try_emplace(file.name, std::move(file));
    }

    std::vector<StartupItem> items;
    for (const auto& file : userFiles) {
        if (!isDesktopEntry(file.text)) continue;
        if (isOverride(file.text) && systemByName.contains(file.name)) continue;
        items.push_back({file.path, itemName(file, locale), file.path, kUserFolderKind,
                         autostartEnabled(file.text), true});
    }
    for (const auto& folder : folders.system) {
        for (const auto& [name, file] : systemByName) {
            if (file.folder != folder || !isDesktopEntry(file.text)) continue;
            const auto user = userByName.find(name);
            if (user != userByName.end() && !isOverride(user->second->text)) continue;
            const DesktopFile& winner = user == userByName.end() ? file : *user->second;
            items.push_back({file.path, itemName(winner, locale), file.path, kCommonFolderKind,
                             autostartEnabled(winner.text), true});
        }
    }
    return items;
}

ChangeResult setItemEnabled(std::string_view id, std::string_view kind, bool enabled) {
    const AutostartFolders folders = autostartFolders();
    if (kind == kUserFolderKind && isAutostartChild(id, folders.user))
        return setUserFileEnabled(std::string(id), enabled);
    if (kind == kCommonFolderKind && !systemFolderOf(id, folders).empty())
        return setSystemEntryEnabled(std::string(id), folders.user, enabled);
    return changeFailed(kBadId);
}

ChangeResult removeItem(std::string_view id, std::string_view kind) {
    const AutostartFolders folders = autostartFolders();
    if (kind == kUserFolderKind && isAutostartChild(id, folders.user))
        return removeEntry(std::string(id));
    if (kind != kCommonFolderKind || systemFolderOf(id, folders).empty())
        return changeFailed(kBadId);
    ChangeResult removed = removeEntry(std::string(id));
    // Our override of a system entry that is gone would surface as a user
    // item of its own.
    const std::string userPath = folders.user + "/" + fileNameOf(id);
    if (const auto userText = platform::readSmallFile(userPath);
        removed.ok && userText && isOverride(*userText))
        ::unlink(userPath.c_str());
    return removed;
}

} // namespace orvane::host::services::startup
