/*
 * Plans a package's removal by letting PackageKit simulate it, judges what the simulation would
 * take, and later removes the ids the plan kept. A name is first resolved to installed ids; these
 * drive the simulation, and the packages it reports go through either the dpkg checks or the
 * session-file check. Only a plan without a refusal carries packageIds, and removeAsPlanned does
 * nothing without them, so planning has to come first.
 */
#include "packagekit_removal_linux.h"

#include "../../platform/linux/package_kit.h"

#include <algorithm>

namespace orvane::host::services {
namespace {

using platform::packageIdName;

// A name PackageKit can resolve: its ids separate fields with ';'.
bool isPackageName(std::string_view name) {
    // The cast matters where char is signed: bytes from 128 up would compare as negative and be
    // rejected like control characters.
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
        return c == ';' || static_cast<unsigned char>(c) <= ' ';
    });
}

// Callers tell a failed query from a package that is not installed by `error`, which a successful
// query resets to empty.
std::vector<std::string> installedIds(platform::PackageKit& packageKit, const std::string& package,
                                      std::string& error) {
    const platform::PackageKitResult resolved = packageKit.resolveInstalled({package});
    error = resolved.ok ? "" : resolved.error;
    std::vector<std::string> ids;
    for (const auto& found : resolved.packages)
        if (found.info == platform::package_info::kInstalled && packageIdName(found.id) == package)
            ids.push_back(found.id);
    return ids;
}

RemovalPlan failedBecause(std::string why) {
    RemovalPlan plan;
    plan.refusal = refusal::kFailed;
    plan.refusedBy = std::move(why);
    return plan;
}

// rfind with position 0 is a prefix test: "/usr/share/xsessions/a.desktop" matches,
// "/opt/usr/share/xsessions/a.desktop" does not.
bool isSessionFile(std::string_view path) {
    for (const std::string_view folder : {"/usr/share/xsessions/", "/usr/share/wayland-sessions/"})
        if (path.rfind(folder, 0) == 0) return true;
    return false;
}

RemovalPlan checkDesktops(platform::PackageKit& packageKit, const std::vector<std::string>& ids,
                          const std::string& package) {
    // Without the file lists no session could be spotted, so a failed query refuses the removal.
    const platform::PackageKitResult files = packageKit.filesOf(ids);
    if (!files.ok) return failedBecause(files.error);
    RemovalPlan plan;
    for (const auto& id : ids) {
        const std::string name(packageIdName(id));
        const auto owned = std::find_if(files.files.begin(), files.files.end(),
                                        [&](const auto& list) { return list.id == id; });
        const bool installsSession =
            owned != files.files.end() &&
            std::any_of(owned->paths.begin(), owned->paths.end(), isSessionFile);
        if (installsSession || isDesktopSetName(name)) {
            plan.refusal = refusal::kDesktop;
            plan.refusedBy = name;
            // Names gathered before this package was reached are dropped: a refused plan lists no
            // others.
            plan.others.clear();
            return plan;
        }
        if (name != package) plan.others.push_back(name);
    }
    return plan;
}

} // namespace

RemovalPlan planPackageKitRemoval(platform::PackageKit& packageKit, const std::string& package,
                                  const std::optional<DpkgDatabase>& database) {
    if (!isPackageName(package)) return failedBecause(package);
    std::string error;
    const std::vector<std::string> ids = installedIds(packageKit, package, error);
    if (!error.empty()) return failedBecause(error);
    // Nothing to remove, and nothing goes with it.
    if (ids.empty()) return {};
    const platform::PackageKitResult simulated = packageKit.removePackages(ids, true);
    if (!simulated.ok) return failedBecause(simulated.error);
    std::vector<std::string> removedIds;
    std::vector<std::string> removed;
    for (const auto& found : simulated.packages) {
        // Repeats are told by the whole id, not the name, so one package installed for two
        // architectures keeps both ids.
        if (found.info != platform::package_info::kRemoving ||
            std::find(removedIds.begin(), removedIds.end(), found.id) != removedIds.end())
            continue;
        removedIds.push_back(found.id);
        removed.emplace_back(packageIdName(found.id));
    }
    // The ids were found installed, so a simulation that succeeds but lists no removal counts as a
    // failure instead of an empty list.
    if (removed.empty()) return failedBecause("PackageKit did not say what the removal takes");
    RemovalPlan plan = database ? checkRemovals(removed, package, *database)
                                : checkDesktops(packageKit, removedIds, package);
    // The ids include the packages that go along, so the real removal names everything the plan
    // showed.
    if (plan.refusal.empty()) plan.packageIds = std::move(removedIds);
    return plan;
}

bool removeAsPlanned(platform::PackageKit& packageKit, const RemovalPlan& plan) {
    // The second argument is false here and true while planning: this is the call that changes the
    // system.
    return !plan.packageIds.empty() && packageKit.removePackages(plan.packageIds, false).ok;
}

bool packageKitHas(platform::PackageKit& packageKit, const std::string& package) {
    if (!isPackageName(package)) return false;
    std::string error;
    const bool found = !installedIds(packageKit, package, error).empty();
    return found || !error.empty();
}

} // namespace orvane::host::services
