#pragma once

// Joins desktop entries to the packages that installed them. Pure: the
// package facts come in as the parsed answers of the package managers, so
// the join is tested on fixtures.

#include "apps.h"
#include "desktop_entry.h"
#include "packagekit_owners_linux.h"
#include "packages_linux.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvane::host::services {

struct ListedEntry {
    std::string path; // the .desktop file
    DesktopEntry entry;
};

enum class PackageKind { System, Flatpak, Snap };

// Flatpak: the entry names its application (X-Flatpak). Snap: it names its
// instance, or lies in snap's folder. Anything else belongs to the system's
// package manager: dpkg, or PackageKit where there is no dpkg.
PackageKind packageKindOf(const ListedEntry& listed);

struct PackageFacts {
    std::map<std::string, std::string> dpkgOwners; // desktop file -> package
    std::map<std::string, DpkgPackage> dpkgPackages;
    std::map<std::string, PackageKitOwner> packageKitOwners; // desktop file -> package
    std::map<std::string, std::string> flatpakVersions;
    std::map<std::string, SnapPackage> snaps;
};

// The program as the listing shows it, before its size and icon: bundleId
// ("dpkg:NAME", "packagekit:NAME", "flatpak:APPID", "snap:NAME"), version, publisher, install
// folder and the uninstall command. recordedBytes is the size the package
// manager records (0 when none). nullopt when no installed package owns the
// entry, since nothing could then uninstall it.
struct JoinedApp {
    InstalledApp app;
    std::int64_t recordedBytes = 0;
};
std::optional<JoinedApp> joinToPackage(const ListedEntry& listed, const PackageFacts& facts);

// One program per package, in the order of their first entries: a package
// with several desktop entries is uninstalled as a whole, so one entry
// stands for it, the first that does not start the program as root (else
// the first). Entries no installed package owns are left out.
struct PackageProgram {
    const ListedEntry* entry; // into the entries given
    JoinedApp joined;
};
std::vector<PackageProgram> programsOf(const std::vector<ListedEntry>& entries,
                                       const PackageFacts& facts);

} // namespace orvane::host::services
