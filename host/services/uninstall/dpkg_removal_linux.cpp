/*
 * Decides whether a Debian package may be removed, and what would go with it, without removing
 * anything. planDpkgRemoval checks the name, asks dpkg-query whether the package is installed and
 * lets apt-get simulate the removal; checkRemovals then looks up the role of each package apt
 * would take and either refuses or lists the others. A refusal is carried in the plan itself, and
 * a plan without one and without others means that nothing else goes.
 */
#include "dpkg_removal_linux.h"

#include "../../platform/linux/child_process.h"
#include "../apps/packages_linux.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

namespace orvane::host::services {
namespace {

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

// "libc6:amd64" gives "libc6"; without a colon the whole name comes back.
std::string_view withoutArch(std::string_view name) {
    return name.substr(0, name.find(':'));
}

// The lines are views into the text, which must outlive them. A closing newline adds no empty
// line: "a\nb\n" gives two.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// apt names what blocks a removal on the line after this one; its own error
// line goes to standard error, which is not kept.
std::string unmetDependency(std::string_view output) {
    const auto lines = linesOf(output);
    // Stops one line early because the answer is read from the line that follows; a heading on the
    // last line gives "".
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].find("unmet dependencies:") != std::string_view::npos)
            return std::string(trimmed(lines[i + 1]));
    return {};
}

struct PackageRole {
    bool system = false;
    std::string section;
};

std::map<std::string, PackageRole, std::less<>> packageRoles(const std::vector<std::string>& names,
                                                             const DpkgDatabase& database) {
    // The doubled backslashes hand \t and \n to dpkg-query as written, and it turns them into the
    // tabs and line ends parsed below.
    constexpr const char* kFields =
        "-f=${binary:Package}\\t${Essential}\\t${Priority}\\t${Section}\\n";
    std::vector<std::string> argv{"dpkg-query", "--admindir=" + database.adminDir, "-W", kFields,
                                  "--"};
    // Only names, never dpkg-query's patterns or options.
    std::copy_if(names.begin(), names.end(), std::back_inserter(argv), isDebianPackageName);
    const std::string output = platform::runAndCapture(argv).standardOutput;
    std::map<std::string, PackageRole, std::less<>> roles;
    for (const auto line : linesOf(output)) {
        std::array<std::string_view, 4> fields;
        size_t start = 0;
        for (auto& field : fields) {
            const size_t tab = std::min(line.find('\t', start), line.size());
            // After the last tab, start is one past the end of the line, where substr would throw.
            // The clamp makes fields that are not there empty instead.
            field = line.substr(std::min(start, line.size()), tab - std::min(start, line.size()));
            start = tab + 1;
        }
        if (fields[0].empty()) continue;
        // The key drops the architecture, and checkRemovals drops it for the lookup too, so "vim"
        // and "vim:amd64" meet.
        roles[std::string(withoutArch(fields[0]))] =
            PackageRole{dpkgPackageIsSystem(fields[1], fields[2]), std::string(fields[3])};
    }
    return roles;
}

bool isInstalled(const std::string& package, const DpkgDatabase& database) {
    const auto state = platform::runAndCapture({"dpkg-query", "--admindir=" + database.adminDir,
                                                "-W", "-f=${db:Status-Abbrev}", "--", package});
    // The state is tested besides the exit code, since dpkg still knows a package that was removed
    // but left its configuration files.
    return state.exitCode == 0 && dpkgStateIsInstalled(state.standardOutput);
}

RemovalPlan refusedBecause(const char* reason, std::string by) {
    RemovalPlan plan;
    plan.refusal = reason;
    plan.refusedBy = std::move(by);
    return plan;
}

} // namespace

// Accepts "g++" and "libc6:amd64", but not "a" (too short) or "vim:" (empty architecture). A first
// character that is a letter or digit also means that an accepted name cannot be read as a
// command-line option.
bool isDebianPackageName(std::string_view name) {
    const size_t colon = name.find(':');
    const std::string_view package = name.substr(0, colon);
    if (package.size() < 2 || !isLowerOrDigit(package.front()) || !allOf(package, isPackageChar))
        return false;
    if (colon == std::string_view::npos) return true;
    const std::string_view arch = name.substr(colon + 1);
    return !arch.empty() && allOf(arch, isArchChar);
}

std::vector<std::string> parseAptRemovals(std::string_view output) {
    std::vector<std::string> removed;
    for (const auto line : linesOf(output)) {
        // "Remv vim [2:9.0]" gives "vim"; lines that start otherwise, such as "Inst" or "Conf",
        // are passed over.
        if (line.rfind("Remv ", 0) != 0) continue;
        const std::string_view rest = line.substr(5);
        const std::string_view name = rest.substr(0, rest.find(' '));
        if (!name.empty()) removed.emplace_back(name);
    }
    return removed;
}

bool isDesktopMetapackage(std::string_view name, std::string_view section) {
    // "universe/metapackages" gives "metapackages". Without a slash rfind returns npos, and npos +
    // 1 wraps to 0, which keeps the whole section.
    const std::string_view bareSection = section.substr(section.rfind('/') + 1);
    // The section is tested first, so an ordinary application with "desktop" in its name is not
    // held to be a desktop.
    if (bareSection != "metapackages" && bareSection != "tasks") return false;
    return name.find("desktop") != std::string_view::npos || isDesktopSetName(name);
}

// Compares whole names, for desktop sets whose names do not contain "desktop".
bool isDesktopSetName(std::string_view name) {
    static constexpr std::array<std::string_view, 14> kDesktopSets{
        "gnome",    "gnome-core",    "kde-standard", "kde-full",        "xfce4",
        "lxde",     "lxde-core",     "lxqt",         "lxqt-core",       "mate-core",
        "cinnamon", "cinnamon-core", "budgie-core",  "plasma-workspace"};
    return std::find(kDesktopSets.begin(), kDesktopSets.end(), name) != kDesktopSets.end();
}

RemovalPlan planDpkgRemoval(const std::string& package, const DpkgDatabase& database) {
    // Comes first because the name is passed on to dpkg-query and apt-get.
    if (!isDebianPackageName(package)) return refusedBecause(refusal::kFailed, package);
    // Nothing to remove, and nothing goes with it.
    if (!isInstalled(package, database)) return {};
    // A removal concerns installed packages only, and the status file holds
    // every one of them with its dependencies: without the archive lists apt
    // answers in a fraction of a second, and with its caches off it writes
    // nothing of this narrower view where the system's apt would read it.
    std::vector<std::string> argv{"apt-get", "-s",
                                  "-o",      "Dir::State::status=" + database.adminDir + "/status",
                                  "-o",      "Dir::Etc::SourceList=/dev/null",
                                  "-o",      "Dir::Etc::SourceParts=/dev/null",
                                  "-o",      "Dir::Cache::pkgcache=",
                                  "-o",      "Dir::Cache::srcpkgcache="};
    for (const auto& option : database.aptOptions) {
        argv.emplace_back("-o");
        argv.push_back(option);
    }
    // The "--" ends the options, so what follows is taken as a package name.
    argv.insert(argv.end(), {"remove", "--", package});
    const platform::ChildOutput simulated = platform::runAndCapture(argv);
    // Names the blocking dependency when apt printed one; otherwise refusedBy is empty.
    if (simulated.exitCode != 0)
        return refusedBecause(refusal::kFailed, unmetDependency(simulated.standardOutput));
    return checkRemovals(parseAptRemovals(simulated.standardOutput), package, database);
}

RemovalPlan checkRemovals(const std::vector<std::string>& removed, const std::string& package,
                          const DpkgDatabase& database) {
    if (removed.empty()) return {};
    // One query covers all the names, rather than one process for each package.
    const auto roles = packageRoles(removed, database);
    RemovalPlan plan;
    for (const auto& name : removed) {
        const auto role = roles.find(withoutArch(name));
        // The requested package is in the list as well, so it is judged by the same rules as those
        // that go with it. The first hit ends the check, and the refusal carries no partial list.
        if (role != roles.end() && role->second.system)
            return refusedBecause(refusal::kEssential, name);
        if (role != roles.end() && isDesktopMetapackage(withoutArch(name), role->second.section))
            return refusedBecause(refusal::kDesktop, name);
        // Compared without the architecture, so a request for "vim" does not list "vim:amd64" as
        // another package.
        if (withoutArch(name) != withoutArch(package)) plan.others.push_back(name);
    }
    return plan;
}

} // namespace orvane::host::services
