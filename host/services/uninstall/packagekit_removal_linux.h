#pragma once

// A package's removal through PackageKit: simulated first, so that the user
// sees every package that goes, checked as the dpkg path checks it, and
// carried out only as planned.

#include "dpkg_removal_linux.h"

#include <optional>
#include <string>

namespace orvane::host::platform {
class PackageKit;
}

namespace orvane::host::services {

// The plan for removing the installed package named `package`: PackageKit's
// simulation, then the refusals of checkRemovals against `database`. Its
// packageIds are what removeAsPlanned hands back to PackageKit.
//
// Without a dpkg database (nullopt) nothing marks a package essential or
// required, nor says which is a metapackage: the removal is refused only
// when it takes a package that installs a desktop session (a log-in entry
// in /usr/share/xsessions or /usr/share/wayland-sessions) or a desktop set
// known by name (isDesktopSetName). Anything else is left to the package
// manager's own protection of the system's packages.
RemovalPlan planPackageKitRemoval(platform::PackageKit& packageKit, const std::string& package,
                                  const std::optional<DpkgDatabase>& database);

// Removes exactly the plan's packages; false when PackageKit did not.
bool removeAsPlanned(platform::PackageKit& packageKit, const RemovalPlan& plan);

// Whether PackageKit knows an installed package of this name; a package it
// could not ask about counts as installed, so nothing of it is deleted.
bool packageKitHas(platform::PackageKit& packageKit, const std::string& package);

} // namespace orvane::host::services
