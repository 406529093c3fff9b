#pragma once

// The package managers behind desktop entries: dpkg, flatpak and snap. Each
// query runs the manager's own tool as an argument vector; each parser reads
// that tool's output text and is a pure function.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::services {

struct DpkgPackage {
    std::string version;
    std::int64_t installedKiB = 0;
    std::string maintainer;
    bool installed = false;
    bool system = false; // see dpkgPackageIsSystem
};

struct SnapPackage {
    std::string version;
    std::string revision;
    std::string publisher;
};

// Whether a dpkg status abbreviation (${db:Status-Abbrev}, "ii ", "rc ") has
// the package's files on disk: any state but n(ot installed) and c(onfig
// files only), so a half-removed package still counts.
bool dpkgStateIsInstalled(std::string_view statusAbbrev);

// Whether a package belongs to the system, so that a user should not remove
// it: it is marked Essential, or its priority is required (the packages
// without which the system breaks, deb-control(5) and the Debian policy).
bool dpkgPackageIsSystem(std::string_view essential, std::string_view priority);

// Output of `dpkg-query -S PATH...`: path -> owning package (the first of
// several); "diversion by" lines are skipped.
std::map<std::string, std::string> parseDpkgOwners(std::string_view output);

// Output of `dpkg-query -W -f=` with the fields binary:Package, Version,
// Installed-Size, Maintainer, db:Status-Abbrev, Essential, Priority,
// tab-separated, one package a line.
std::map<std::string, DpkgPackage> parseDpkgPackages(std::string_view output);

// "Name <address>" -> "Name".
std::string publisherOfMaintainer(std::string_view maintainer);

// A path as a dpkg-query pattern that matches only itself (*?[\ escaped).
std::string dpkgPatternFor(std::string_view path);

// Output of `flatpak list --app --columns=application,version`: id -> version.
std::map<std::string, std::string> parseFlatpakVersions(std::string_view output);

// Output of `snap list` (Name Version Rev Tracking Publisher Notes, a header
// line first): name -> version, revision and publisher (verification marks
// removed, "-" read as none).
std::map<std::string, SnapPackage> parseSnapList(std::string_view output);

std::map<std::string, std::string> queryDpkgOwners(const std::vector<std::string>& paths);
std::map<std::string, DpkgPackage> queryDpkgPackages(const std::vector<std::string>& names);
std::map<std::string, std::string> queryFlatpakVersions();
std::map<std::string, SnapPackage> querySnaps();

} // namespace orvane::host::services
