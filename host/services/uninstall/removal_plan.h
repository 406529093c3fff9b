#pragma once

// "planUninstall": what an uninstall would take besides the program itself,
// asked of the package manager without changing anything, so that the user
// sees every package that goes before any goes.
//
// Argument: "regKey" (the program's bundleId). Result: "ok" (false when the
// package manager could not answer), "packages" (the names of the other
// packages the removal takes, in the manager's order), "refusal" ("" when
// the removal may go on; "essential" when it would take a package the
// system marks essential or required; "desktop" when it would take a
// desktop's metapackage (without dpkg: a package that installs a desktop
// session); "failed" when the package manager refused or could
// not tell), "refusedBy" (the package behind the refusal, or the manager's
// own words for "failed"). A program that is no package (Windows, Flatpak,
// Snap) takes nothing else.
//
// "uninstallApp" plans again right before it removes anything and goes on
// only when the plan still allows it and takes exactly the packages the
// user confirmed (its "packages" argument).

#include "../../args.h"
#include "../../service_context.h"

#include <string>
#include <vector>

namespace orvane::host::services {

namespace refusal {
inline constexpr const char* kEssential = "essential";
inline constexpr const char* kDesktop = "desktop";
inline constexpr const char* kFailed = "failed";
} // namespace refusal

struct RemovalPlan {
    std::vector<std::string> others;
    std::string refusal;
    std::string refusedBy;
    // What the package manager is handed to remove, the program's own
    // package included, when it removes through a service (PackageKit's
    // package ids); empty when a command does the removal.
    std::vector<std::string> packageIds;
};

ValueMap toPlanMap(const RemovalPlan& plan);

// Whether the plan allows the removal and takes exactly the confirmed
// packages, in any order.
bool planMatches(const RemovalPlan& plan, std::vector<std::string> confirmed);

ValueMap planUninstall(ServiceContext& context, const Args& args);

} // namespace orvane::host::services
