#include "../../platform/linux/child_process.h"
#include "command.h"
#include "uninstall_platform.h"

#include <algorithm>
#include <string_view>

namespace orvane::host::services {
namespace {

constexpr auto kLaunchTimeout = std::chrono::minutes(10);

bool isLowerOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool allOf(std::string_view text, bool (*allowed)(char)) {
    return std::all_of(text.begin(), text.end(), allowed);
}

bool isPackageChar(char c) {
    return isLowerOrDigit(c) || c == '+' || c == '-' || c == '.';
}

bool isArchChar(char c) {
    return isLowerOrDigit(c) || c == '-';
}

// The names are handed to the package managers as arguments, so only names
// those managers can hold pass: none starts with '-', none holds a blank.
bool isDebianPackageName(std::string_view name) {
    const size_t colon = name.find(':');
    const std::string_view package = name.substr(0, colon);
    if (package.size() < 2 || !isLowerOrDigit(package.front()) || !allOf(package, isPackageChar))
        return false;
    if (colon == std::string_view::npos) return true;
    const std::string_view arch = name.substr(colon + 1);
    return !arch.empty() && allOf(arch, isArchChar);
}

bool isFlatpakId(std::string_view id) {
    return !id.empty() && id.front() != '-' && id.front() != '.' && allOf(id, [](char c) {
        return isLowerOrDigit(c) || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == '.';
    });
}

bool isSnapName(std::string_view name) {
    return !name.empty() && name.front() != '-' &&
           allOf(name, [](char c) { return isLowerOrDigit(c) || c == '-'; });
}

bool dpkgHas(const std::string& package) {
    const auto output =
        platform::runAndCapture({"dpkg-query", "-W", "-f=${db:Status-Abbrev}", "--", package});
    // The second letter is the package's state: n(ot installed) and c(onfig
    // files only) mean its files are gone; any other, even half-removed, is
    // still there.
    const std::string& state = output.standardOutput;
    return output.exitCode == 0 && state.size() >= 2 && state[1] != 'n' && state[1] != 'c';
}

bool exitsZero(const std::vector<std::string>& argv) {
    return platform::runAndCapture(argv).exitCode == 0;
}

} // namespace

bool launchUninstaller(const std::string& command) {
    const auto argv = splitCommandLine(command);
    return argv && !argv->empty() && platform::runAndWait(*argv, kLaunchTimeout);
}

bool isStillInstalled(const std::string& key) {
    const size_t colon = key.find(':');
    if (colon == std::string::npos) return false;
    const std::string_view manager = std::string_view(key).substr(0, colon);
    const std::string name = key.substr(colon + 1);
    if (manager == "dpkg") return isDebianPackageName(name) && dpkgHas(name);
    if (manager == "flatpak") return isFlatpakId(name) && exitsZero({"flatpak", "info", name});
    if (manager == "snap") return isSnapName(name) && exitsZero({"snap", "list", name});
    return false;
}

} // namespace orvane::host::services
