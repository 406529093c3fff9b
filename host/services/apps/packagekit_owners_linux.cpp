#include "packagekit_owners_linux.h"

#include "../../platform/linux/package_kit.h"

#include <algorithm>

namespace orvane::host::services {

// One search per file: a search for several files is answered differently
// by the backends (apt's gives only packages that match every one of them,
// none at all for two desktop entries), and none says which file matched.
std::map<std::string, PackageKitOwner>
queryPackageKitOwners(platform::PackageKit& packageKit, const std::vector<std::string>& paths) {
    std::map<std::string, PackageKitOwner> owners;
    std::vector<std::string> ids;
    for (const auto& path : paths) {
        const platform::PackageKitResult found = packageKit.searchInstalledFiles({path});
        const auto owner =
            std::find_if(found.packages.begin(), found.packages.end(), [](const auto& package) {
                return package.info == platform::package_info::kInstalled;
            });
        if (!found.ok || owner == found.packages.end()) continue;
        owners.try_emplace(
            path, PackageKitOwner{std::string(platform::packageIdName(owner->id)), owner->id,
                                  std::string(platform::packageIdVersion(owner->id)), 0});
        if (std::find(ids.begin(), ids.end(), owner->id) == ids.end()) ids.push_back(owner->id);
    }
    if (ids.empty()) return owners;
    // A size PackageKit does not give stays 0, shown as unknown.
    const platform::PackageKitResult details = packageKit.detailsOf(ids);
    for (auto& [path, owner] : owners)
        if (const auto size = details.sizes.find(owner.id); size != details.sizes.end())
            owner.bytes = static_cast<std::int64_t>(size->second);
    return owners;
}

} // namespace orvane::host::services
