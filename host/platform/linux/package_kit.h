#pragma once

// PackageKit, the package service the desktops' software centres use, over
// its D-Bus interface on the system bus (sd-bus; DBUS_SYSTEM_BUS_ADDRESS
// names another bus). Each call is one transaction, waited for to its end
// on the calling thread; an object holds one bus connection and belongs to
// one thread. Nothing is retried: a transaction that fails says so in
// `error`, with the daemon's words.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct sd_bus;

namespace orvane::host::platform {

// The numbers of PackageKit's Package signal ("info") that matter here.
namespace package_info {
inline constexpr std::uint32_t kInstalled = 1;
inline constexpr std::uint32_t kRemoving = 13;
} // namespace package_info

struct PackageKitPackage {
    std::uint32_t info = 0;
    std::string id; // "name;version;arch;data"
};

struct PackageKitFiles {
    std::string id;
    std::vector<std::string> paths;
};

struct PackageKitResult {
    bool ok = false;                            // the transaction finished with success
    std::string error;                          // why not: the daemon's or the bus's words
    std::vector<PackageKitPackage> packages;    // Package signals, in order
    std::vector<PackageKitFiles> files;         // Files signals
    std::map<std::string, std::uint64_t> sizes; // Details signals: package id -> bytes
};

class PackageKit {
  public:
    PackageKit();
    ~PackageKit();
    PackageKit(const PackageKit&) = delete;
    PackageKit& operator=(const PackageKit&) = delete;

    // Whether the service runs on the bus or the bus can start it.
    bool available();

    // The installed packages of these names.
    PackageKitResult resolveInstalled(const std::vector<std::string>& names);
    // The installed packages that own any of these absolute paths, as
    // Package signals; which path each one owns is not said.
    PackageKitResult searchInstalledFiles(const std::vector<std::string>& paths);
    // The files of each of these packages.
    PackageKitResult filesOf(const std::vector<std::string>& ids);
    // The installed size of each of these packages.
    PackageKitResult detailsOf(const std::vector<std::string>& ids);
    // Removes exactly these packages, or with `simulate` only tells, as
    // Package signals of info kRemoving, every package the removal of these
    // would take. A real removal never takes others (no dependants are
    // added): it fails instead.
    PackageKitResult removePackages(const std::vector<std::string>& ids, bool simulate);

  private:
    sd_bus* m_bus = nullptr;
};

// The fields of a package id.
std::string_view packageIdName(std::string_view id);
std::string_view packageIdVersion(std::string_view id);

} // namespace orvane::host::platform
