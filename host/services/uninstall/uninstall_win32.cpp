/*
 * Runs a program's uninstall command on Windows and looks in the registry to see whether its entry
 * remains. Planning finds nothing extra here, so runRemoval comes down to launching the command as
 * given.
 */
#include "../../platform/win32/text.h"
#include "../apps/registry_win32.h"
#include "uninstall_platform.h"

#include <windows.h>

#include <shellapi.h>

#include <vector>

namespace orvane::host::services {
namespace {

constexpr DWORD kLaunchTimeoutMs = 600000;

bool startAndWait(const std::wstring& command) {
    // CreateProcessW may write into the command line, so it gets a writable copy with its own
    // terminating null.
    std::vector<wchar_t> commandLine(command.begin(), command.end());
    commandLine.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    // The wait's result is not read: an uninstaller still running after 600000 ms (10 minutes)
    // also counts as started, and closing the handles does not end it.
    WaitForSingleObject(process.hProcess, kLaunchTimeoutMs);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace

bool launchUninstaller(const std::string& command) {
    const std::wstring wide = platform::toUtf16(command);
    if (startAndWait(wide)) return true;
    const std::wstring parameters = L"/c " + wide;
    const auto shellResult = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", L"cmd.exe", parameters.c_str(), nullptr, SW_HIDE));
    // ShellExecuteW reports success by a value above 32, which here says only that cmd.exe was
    // started.
    return shellResult > 32;
}

bool isStillInstalled(const std::string& key) {
    if (key.empty()) return false;
    const std::wstring path = std::wstring(kUninstallKeyPath) + L"\\" + platform::toUtf16(key);
    for (const UninstallPlace& place : uninstallPlaces())
        if (const RegistryKey entry(place.root, path, place.view); entry) return true;
    return false;
}

// An empty plan has no refusal and no others, so planMatches accepts it only with an empty
// confirmed list.
RemovalPlan planRemoval(const std::string&) {
    return {};
}

std::string removalCommand(const std::string&, const RemovalPlan&, const std::string& command) {
    return command;
}

bool runRemoval(const std::string& key, const RemovalPlan& plan, const std::string& command) {
    return launchUninstaller(removalCommand(key, plan, command));
}

} // namespace orvane::host::services
