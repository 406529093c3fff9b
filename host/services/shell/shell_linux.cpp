/*
 * Turns a path into command lines and runs them on a detached thread, so that the caller does not
 * wait for a desktop program. The commands for one request are alternatives in order of
 * preference: the next is started only when runToEnd answers false for the one before. Paths go
 * out as absolute file URIs.
 */
#include "shell_linux.h"

#include "../../platform/linux/folder_names.h"
#include "../trash/info_file.h"
#include "shell_platform.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <thread>

extern char** environ;

namespace orvane::host::services {
namespace {

constexpr std::string_view kRecycleBinLocation = "shell:RecycleBinFolder";

std::string absolutePath(std::string_view path) {
    if (path.starts_with('/')) return std::string(path);
    // Given a null buffer, getcwd allocates one with malloc, hence the free.
    const std::unique_ptr<char, decltype(&std::free)> current(::getcwd(nullptr, 0), &std::free);
    const std::string folder = current ? current.get() : "/";
    // "a/b" becomes "/home/a/b" in /home, and "/a/b" rather than "//a/b" in the root.
    return (folder == "/" ? "/" : folder + "/") + std::string(path);
}

// Starts the command and waits for it; true when it exited with 0.
bool runToEnd(const Command& command) {
    std::vector<char*> argv;
    for (const auto& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    // posix_spawnp finds the end of the arguments by this null; the pointers before it borrow from
    // command, which must outlive the call.
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so the wait is taken up again.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::string fileUri(std::string_view path) {
    // The URI path escaping is the one the Trash uses for its records.
    return "file://" + encodeTrashPath(absolutePath(path));
}

std::vector<Command> revealCommands(std::string_view path) {
    if (path.empty()) return {};
    const std::string parent = platform::splitLastComponent(absolutePath(path)).first;
    // With --print-reply dbus-send waits for the answer, here up to 10 seconds, so its exit code
    // tells whether the call worked or xdg-open is needed.
    return {{"dbus-send", "--session", "--print-reply", "--reply-timeout=10000",
             "--dest=org.freedesktop.FileManager1", "--type=method_call",
             "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1.ShowItems",
             "array:string:" + fileUri(path), "string:"},
            {"xdg-open", fileUri(parent)}};
}

std::vector<Command> openCommands(std::string_view path) {
    if (path.empty()) return {};
    if (path == kRecycleBinLocation) return {{"xdg-open", "trash:///"}};
    return {{"xdg-open", fileUri(path)}};
}

void startInTurn(std::vector<Command> commands) {
    if (commands.empty()) return;
    try {
        // The thread outlives this call, so it takes the commands over.
        std::thread([commands = std::move(commands)] {
            for (const auto& command : commands)
                if (runToEnd(command)) return;
        }).detach();
    } catch (const std::system_error&) {
        // No thread to start it from: the helper still answers, as it
        // does when the program itself fails.
    }
}

void revealInFileManager(const std::string& path) {
    startInTurn(revealCommands(path));
}

void openWithDefaultHandler(const std::string& path) {
    startInTurn(openCommands(path));
}

std::optional<std::string> showFolderDialog() {
    return std::nullopt;
}

} // namespace orvane::host::services
