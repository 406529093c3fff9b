#pragma once

// The installed packages behind desktop entries, asked of PackageKit: the
// listing's way on systems without a dpkg database (Fedora, openSUSE,
// Arch), where PackageKit speaks for the package manager.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvane::host::platform {
class PackageKit;
}

namespace orvane::host::services {

struct PackageKitOwner {
    std::string name;
    std::string id; // PackageKit's "name;version;arch;data"
    std::string version;
    std::int64_t bytes = 0; // installed size, as the package records it
};

// Desktop file -> the installed package that owns it; files no installed
// package owns are left out, and so is everything when PackageKit cannot
// answer. One search transaction per file, then one for the owners'
// details (their sizes).
std::map<std::string, PackageKitOwner> queryPackageKitOwners(platform::PackageKit& packageKit,
                                                             const std::vector<std::string>& paths);

} // namespace orvane::host::services
