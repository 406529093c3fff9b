/*
 * Builds and runs the elevated clean, then works out the result from the disk instead of from the
 * CLI's output. cleanAsAdmin measures each path with sizeNow, starts the command that
 * adminCleanCommand built, and asks isGone about each path afterwards. The sizes have to be taken
 * first, since a deleted path can no longer be measured. When the command is empty, nothing is
 * started.
 */
#include "../../platform/linux/child_process.h"
#include "../../platform/platform.h"
#include "admin_clean.h"
#include "flatpak_unused_linux.h"
#include "system_junk_linux.h"
#include "table.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <map>

namespace orvane::host::services {
namespace {

// The CLI installed beside the running program (/usr/bin/orvane beside
// /usr/bin/orvane-cli); never a name looked up in PATH, which the user
// could point anywhere.
std::string cliBesideThisProgram() {
    char self[PATH_MAX];
    // readlink writes no terminating NUL, so the string is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    const std::string program(self, static_cast<size_t>(length));
    return program.substr(0, program.rfind('/') + 1) + "orvane-cli";
}

// The journal and the Flatpak items are measured by what their cleaners could remove, any other
// path by its size on disk.
std::int64_t sizeNow(const std::string& path) {
    const std::atomic<bool> never{false};
    if (path == kJournalPath)
        return vacuumableJournalBytes(JournalSetup{}.folders,
                                      static_cast<std::int64_t>(std::time(nullptr)),
                                      kJournalKeptSeconds);
    if (const auto installation = flatpakInstallationOf(path))
        return findUnusedRuntimes(*installation).bytes;
    return platform::pathSize(path, never);
}

bool isGone(const std::string& path) {
    // For the journal and the Flatpak items, gone means that nothing removable is left.
    if (path == kJournalPath || flatpakInstallationOf(path)) return sizeNow(path) == 0;
    if (path.starts_with(kSnapRevisionPrefix)) return false; // snap's own clean is root's
    struct stat info {};
    // lstat looks at a link itself, so a dangling link still counts as present. An error other
    // than ENOENT, such as a folder this user may not search, does not prove that the path is
    // gone.
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

} // namespace

std::vector<std::string> adminCleanCommand(const std::string& cli,
                                           const std::vector<std::string>& categories,
                                           const std::vector<std::string>& paths) {
    std::vector<std::string> known;
    for (const auto& category : systemJunkTable().categories)
        known.push_back(category.id);
    std::string only;
    for (const auto& id : categories) {
        // One unknown id refuses the whole command instead of running it with the remaining ids.
        if (std::find(known.begin(), known.end(), id) == known.end()) return {};
        only += (only.empty() ? "" : ",") + id;
    }
    if (cli.empty() || only.empty() || paths.empty()) return {};
    std::vector<std::string> argv{"pkexec", cli, "junk", "clean", "--only", only, "--yes"};
    // "--item=" keeps a path that starts with '-' a value.
    for (const auto& path : paths)
        argv.push_back("--item=" + path);
    return argv;
}

ValueMap cleanAsAdmin(ServiceContext&, const Args& args) {
    const std::vector<std::string> paths = args.argStringList("paths");
    std::map<std::string, std::int64_t> before;
    for (const auto& path : paths)
        before[path] = sizeNow(path);
    const auto argv =
        adminCleanCommand(cliBesideThisProgram(), args.argStringList("categories"), paths);
    const platform::ChildOutput run =
        argv.empty() ? platform::ChildOutput{} : platform::runAndCapture(argv);
    // pkexec: 126 the dialog was dismissed, 127 not authorised.
    const bool refused = !run.started || run.exitCode == 126 || run.exitCode == 127;
    std::int64_t freed = 0;
    ValueList failed;
    // Exit codes other than 126 and 127 do not settle the result: after a run that failed halfway,
    // the paths that went count as freed and the rest as failed.
    for (const auto& path : paths) {
        if (!refused && isGone(path))
            freed += before[path];
        else
            failed.emplace_back(path);
    }
    return ValueMap{{"freed", freed},
                    {"failed", std::move(failed)},
                    {"inTrash", ValueList{}},
                    {"inTrashBytes", std::int64_t{0}},
                    {"ok", !refused},
                    {"error", refused ? "The administrator's clean was not allowed" : ""}};
}

} // namespace orvane::host::services
