#include "../../platform/linux/child_process.h"
#include "../../platform/linux/package_kit.h"
#include "../junk/system_junk_linux.h"
#include "command.h"
#include "dpkg_removal_linux.h"
#include "packagekit_removal_linux.h"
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

bool isFlatpakId(std::string_view id) {
    return !id.empty() && id.front() != '-' && id.front() != '.' && allOf(id, [](char c) {
        return isLowerOrDigit(c) || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == '.';
    });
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

struct PackageKey {
    std::string_view manager;
    std::string name;
};

PackageKey splitKey(const std::string& key) {
    const size_t colon = key.find(':');
    if (colon == std::string::npos) return {};
    return {std::string_view(key).substr(0, colon), key.substr(colon + 1)};
}

} // namespace

bool launchUninstaller(const std::string& command) {
    const auto argv = splitCommandLine(command);
    return argv && !argv->empty() && platform::runAndWait(*argv, kLaunchTimeout);
}

bool isStillInstalled(const std::string& key) {
    const auto [manager, name] = splitKey(key);
    if (manager == "dpkg") {
        if (!isDebianPackageName(name)) return false;
        platform::PackageKit packageKit;
        return packageKit.available() ? packageKitHas(packageKit, name) : dpkgHas(name);
    }
    if (manager == "packagekit") {
        platform::PackageKit packageKit;
        return packageKitHas(packageKit, name);
    }
    if (manager == "flatpak") return isFlatpakId(name) && exitsZero({"flatpak", "info", name});
    if (manager == "snap") return isSnapName(name) && exitsZero({"snap", "list", name});
    return false;
}

RemovalPlan planRemoval(const std::string& key) {
    const auto [manager, name] = splitKey(key);
    if (manager != "dpkg" && manager != "packagekit") return {};
    platform::PackageKit packageKit;
    if (manager == "packagekit") return planPackageKitRemoval(packageKit, name, std::nullopt);
    if (packageKit.available()) return planPackageKitRemoval(packageKit, name, DpkgDatabase{});
    return planDpkgRemoval(name, DpkgDatabase{});
}

bool runRemoval(const std::string& key, const RemovalPlan& plan, const std::string& command) {
    if (!plan.packageIds.empty()) {
        platform::PackageKit packageKit;
        return removeAsPlanned(packageKit, plan);
    }
    // A program PackageKit listed is removed only through PackageKit; an
    // empty plan means nothing of it is installed any more.
    if (splitKey(key).manager == "packagekit") return true;
    return launchUninstaller(removalCommand(key, plan, command));
}

// The planned packages are named to the package manager with the program's
// own: dpkg (the listing's command) removes exactly the packages it is
// given, or nothing when anything else would have to go.
std::string removalCommand(const std::string& key, const RemovalPlan& plan,
                           const std::string& command) {
    const auto [manager, name] = splitKey(key);
    if (manager != "dpkg") return command;
    std::string removal = command;
    for (const auto& other : plan.others)
        if (isDebianPackageName(other)) removal += " " + other;
    return removal;
}

} // namespace orvane::host::services
