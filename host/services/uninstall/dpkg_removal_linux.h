#pragma once

// The removal of a dpkg package as apt simulates it, and the checks that
// keep the system whole. The parsers are pure; planDpkgRemoval runs
// apt-get -s and dpkg-query against a dpkg database (the system's, or a
// fixture's in the tests).

#include "removal_plan.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::services {

// Names a Debian package can have (with an optional ":arch"). Only such
// names reach the package tools as arguments: none starts with '-', none
// holds a blank.
bool isDebianPackageName(std::string_view name);

// The packages of the "Remv NAME [VERSION]" lines of `apt-get -s remove`.
std::vector<std::string> parseAptRemovals(std::string_view output);

// A metapackage (section metapackages or tasks, in any archive area) that
// stands for a desktop: its name says desktop, or it is one of the
// desktops' own sets (gnome-core, xfce4, ...). Removing it leaves the user
// without the desktop they log into.
bool isDesktopMetapackage(std::string_view name, std::string_view section);

// One of the desktops' own sets by its name alone (gnome-core, xfce4, ...).
bool isDesktopSetName(std::string_view name);

struct DpkgDatabase {
    std::string adminDir = "/var/lib/dpkg";
    // More apt "-o" settings, that keep apt off the system's own state (tests).
    std::vector<std::string> aptOptions;
};

// The plan for removing `package`: apt's simulation, then a refusal when
// the removal takes (the package itself included) an essential or required
// package or a desktop metapackage.
RemovalPlan planDpkgRemoval(const std::string& package, const DpkgDatabase& database);

// The plan for a removal that takes `removed` (package names, `package`
// among them): refused when one of them is essential or required or a
// desktop metapackage by the dpkg database (none is on a system without
// dpkg), else the others.
RemovalPlan checkRemovals(const std::vector<std::string>& removed, const std::string& package,
                          const DpkgDatabase& database);

} // namespace orvane::host::services
