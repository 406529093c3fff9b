/*
 * Matches desktop entries against facts already gathered from dpkg, PackageKit, flatpak and snap,
 * and yields one program per owning package with its id, version and removal command. An entry is
 * first sorted by kind, then goes to the join for that kind, which looks the package up by file
 * path, application id or snap name. A join that finds no package returns nullopt, and programsOf
 * drops the entry. No tool is run here, so the result depends on the arguments alone.
 */
#include "package_join_linux.h"

namespace orvane::host::services {
namespace {

constexpr std::string_view kSnapDesktopDir = "/var/lib/snapd/desktop/applications/";
constexpr std::string_view kFlatpakExports = "/exports/share/applications/";

// The instance name stated by the entry wins. Otherwise it is the file name up to the first
// underscore: ".../applications/editor_editor.desktop" gives "editor". In a path without a slash,
// npos + 1 wraps to 0 and the whole path is taken as the file name.
std::string snapNameOf(const ListedEntry& listed) {
    if (!listed.entry.snapInstanceName.empty()) return listed.entry.snapInstanceName;
    const std::string file = listed.path.substr(listed.path.rfind('/') + 1);
    return file.substr(0, file.find('_'));
}

std::optional<JoinedApp> joinDpkg(const ListedEntry& listed, const PackageFacts& facts) {
    const auto owner = facts.dpkgOwners.find(listed.path);
    if (owner == facts.dpkgOwners.end()) return std::nullopt;
    const auto package = facts.dpkgPackages.find(owner->second);
    // dpkg can still know a package whose files are gone, so an owner alone is not enough: it must
    // also be in the package map and marked installed.
    if (package == facts.dpkgPackages.end() || !package->second.installed) return std::nullopt;
    JoinedApp joined;
    joined.app.bundleId = "dpkg:" + owner->second;
    joined.app.version = package->second.version;
    joined.app.publisher = publisherOfMaintainer(package->second.maintainer);
    joined.app.uninstall = "pkexec dpkg --remove -- " + owner->second;
    joined.app.isSystem = package->second.system;
    // The recorded size is in KiB, so 2048 becomes 2097152 bytes.
    joined.recordedBytes = package->second.installedKiB * 1024;
    return joined;
}

// PackageKit names no maintainer, and without dpkg nothing tells which
// packages the system cannot do without.
std::optional<JoinedApp> joinPackageKit(const ListedEntry& listed, const PackageFacts& facts) {
    const auto owner = facts.packageKitOwners.find(listed.path);
    if (owner == facts.packageKitOwners.end()) return std::nullopt;
    JoinedApp joined;
    joined.app.bundleId = "packagekit:" + owner->second.name;
    joined.app.version = owner->second.version;
    joined.app.uninstall = "pkcon remove " + owner->second.name;
    joined.recordedBytes = owner->second.bytes;
    return joined;
}

// The installation is the folder above "exports": the user's
// ~/.local/share/flatpak or the system's /var/lib/flatpak.
std::optional<JoinedApp> joinFlatpak(const ListedEntry& listed, const PackageFacts& facts) {
    const std::string& id = listed.entry.flatpakId;
    const auto version = facts.flatpakVersions.find(id);
    const size_t exports = listed.path.find(kFlatpakExports);
    // The exports folder has to occur in the path, because the installation folder and the choice
    // between --system and --user are both taken from what precedes it.
    if (version == facts.flatpakVersions.end() || exports == std::string::npos) return std::nullopt;
    // "/var/lib/flatpak/exports/share/applications/org.sample.App.desktop" gives
    // "/var/lib/flatpak", so the program's folder becomes "/var/lib/flatpak/app/org.sample.App".
    const std::string installation = listed.path.substr(0, exports);
    const bool system = installation == "/var/lib/flatpak";
    JoinedApp joined;
    joined.app.bundleId = "flatpak:" + id;
    joined.app.version = version->second;
    joined.app.path = installation + "/app/" + id;
    joined.app.uninstall = std::string("flatpak uninstall --noninteractive ") +
                           (system ? "--system " : "--user ") + id;
    return joined;
}

std::optional<JoinedApp> joinSnap(const ListedEntry& listed, const PackageFacts& facts) {
    const std::string name = snapNameOf(listed);
    const auto snap = facts.snaps.find(name);
    if (snap == facts.snaps.end()) return std::nullopt;
    JoinedApp joined;
    joined.app.bundleId = "snap:" + name;
    joined.app.version = snap->second.version;
    joined.app.publisher = snap->second.publisher;
    // The mounted /snap/NAME tree is another file system that a size walk
    // does not enter; the snap file itself holds the program.
    joined.app.path = "/var/lib/snapd/snaps/" + name + "_" + snap->second.revision + ".snap";
    joined.app.uninstall = "snap remove " + name;
    return joined;
}

} // namespace

PackageKind packageKindOf(const ListedEntry& listed) {
    if (!listed.entry.flatpakId.empty()) return PackageKind::Flatpak;
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (!listed.entry.snapInstanceName.empty() || listed.path.rfind(kSnapDesktopDir, 0) == 0)
        return PackageKind::Snap;
    return PackageKind::System;
}

std::optional<JoinedApp> joinToPackage(const ListedEntry& listed, const PackageFacts& facts) {
    std::optional<JoinedApp> joined;
    switch (packageKindOf(listed)) {
    case PackageKind::System:
        joined = joinDpkg(listed, facts);
        // PackageKit is the fallback: where both maps know the file, the dpkg answer stands.
        if (!joined) joined = joinPackageKit(listed, facts);
        break;
    case PackageKind::Flatpak:
        joined = joinFlatpak(listed, facts);
        break;
    case PackageKind::Snap:
        joined = joinSnap(listed, facts);
        break;
    }
    if (joined) joined->app.name = listed.entry.name;
    return joined;
}

std::vector<PackageProgram> programsOf(const std::vector<ListedEntry>& entries,
                                       const PackageFacts& facts) {
    std::vector<PackageProgram> programs;
    // Holds indexes rather than pointers, since push_back may move the programs to new storage.
    std::map<std::string, size_t> programOfPackage;
    for (const auto& listed : entries) {
        std::optional<JoinedApp> joined = joinToPackage(listed, facts);
        if (!joined) continue;
        const auto [known, added] =
            programOfPackage.try_emplace(joined->app.bundleId, programs.size());
        // The join is moved only after try_emplace has copied its bundleId as the key. The program
        // points into entries, so the caller must keep that vector alive and unchanged.
        PackageProgram program{&listed, std::move(*joined)};
        // A replacement takes over the slot of the first entry, which keeps the order. With a root
        // entry followed by two plain ones of the same package, the second replaces the first and
        // the third changes nothing.
        if (added)
            programs.push_back(std::move(program));
        else if (programs[known->second].entry->entry.runsAsRoot && !listed.entry.runsAsRoot)
            programs[known->second] = std::move(program);
    }
    return programs;
}

} // namespace orvane::host::services
