/*
 * Lists Linux programs from their desktop entries and adds what the package managers know about
 * them. The entries are read and filtered first, then grouped by package kind so that a manager is
 * asked about its files in one batch instead of one by one. programsOf joins the answers to the
 * entries, and the loop at the end works out size and icon for the programs whose name is still
 * free.
 */
#include "../../platform/linux/package_kit.h"
#include "../../platform/platform.h"
#include "apps_source.h"
#include "desktop_files_linux.h"
#include "icons_linux.h"
#include "package_join_linux.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace orvane::host::services {
namespace {

constexpr int kIconSize = 48;
constexpr const char* kDpkgStatus = "/var/lib/dpkg/status";

std::string messagesLocale() {
    // The first variable that is not empty wins, so LC_ALL=de_DE.UTF-8 beats LANG=en_US.UTF-8, and
    // one set to "" counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string value = platform::envVar(variable); !value.empty()) return value;
    return {};
}

std::string readText(const std::string& path) {
    // A file that cannot be opened gives "", which readDesktopEntry turns into an entry that is no
    // application, so listedEntries drops it.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<ListedEntry> listedEntries() {
    const std::string locale = messagesLocale();
    std::vector<ListedEntry> entries;
    for (const DesktopFile& file : findDesktopFiles(desktopEntryDirs())) {
        DesktopEntry entry = readDesktopEntry(readText(file.path), locale);
        // Hidden entries are dropped here, after findDesktopFiles has picked one file per ID.
        // Filtering earlier would let a system entry reappear that a user's hidden entry masks.
        if (!entry.isApplication || entry.noDisplay || entry.hidden || entry.name.empty()) continue;
        entries.push_back({file.path, std::move(entry)});
    }
    return entries;
}

// dpkg answers fast and exactly where it keeps the packages; elsewhere
// PackageKit, when it runs, speaks for the system's package manager.
void askSystemPackages(const std::vector<std::string>& files, PackageFacts& facts) {
    std::error_code error;
    if (std::filesystem::is_regular_file(kDpkgStatus, error)) {
        facts.dpkgOwners = queryDpkgOwners(files);
        // Several entries can belong to one package; the set makes the second query name it once.
        std::set<std::string> packages;
        for (const auto& [file, package] : facts.dpkgOwners)
            packages.insert(package);
        facts.dpkgPackages = queryDpkgPackages({packages.begin(), packages.end()});
        return;
    }
    platform::PackageKit packageKit;
    // The empty list is tested first, so PackageKit is not asked whether it is available when
    // there is nothing to look up.
    if (!files.empty() && packageKit.available())
        facts.packageKitOwners = queryPackageKitOwners(packageKit, files);
}

// One query per package manager that owns at least one entry.
PackageFacts askPackageManagers(const std::vector<ListedEntry>& entries) {
    std::vector<std::string> systemFiles;
    bool anyFlatpak = false;
    bool anySnap = false;
    for (const auto& listed : entries) {
        const PackageKind kind = packageKindOf(listed);
        // Paths are collected for system packages alone; the flatpak and snap queries take no file
        // list, so a flag is enough for them.
        if (kind == PackageKind::System) systemFiles.push_back(listed.path);
        anyFlatpak |= kind == PackageKind::Flatpak;
        anySnap |= kind == PackageKind::Snap;
    }
    PackageFacts facts;
    askSystemPackages(systemFiles, facts);
    if (anyFlatpak) facts.flatpakVersions = queryFlatpakVersions();
    if (anySnap) facts.snaps = querySnaps();
    return facts;
}

} // namespace

void collectInstalledApps(AppCollector& collector) {
    const std::vector<ListedEntry> entries = listedEntries();
    const IconLookup icons(iconBaseDirs(), kIconSize);
    for (auto& [listed, joined] : programsOf(entries, askPackageManagers(entries))) {
        if (!collector.claimName(joined.app.name)) continue;
        InstalledApp& app = joined.app;
        app.size = appSize(joined.recordedBytes, app.path, collector.context().cancelFlag());
        app.icon = iconFileAsBase64(icons.findFile(listed->entry.icon));
        collector.add(std::move(app));
    }
}

} // namespace orvane::host::services
