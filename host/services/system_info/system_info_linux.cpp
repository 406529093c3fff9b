/*
 * Reads the Linux facts from system calls and from files under /etc, /proc, /sys and /dev, and
 * leaves the parsing of longer texts to the functions of text_sources_linux. The readers fail
 * separately, so one unreadable source leaves its own field empty or zero and the others intact.
 * For disks, the mount table decides which mounts are listed and statvfs measures them. The device
 * number of the mount's source then ties it to a label and to the sysfs folder that tells whether
 * it is removable.
 */
#include "../../platform/linux/small_file.h"
#include "names.h"
#include "system_info_platform.h"
#include "text_sources_linux.h"

#include <dirent.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace orvane::host::services::system_info {
namespace {

constexpr int kMaxStackedDevices = 8; // dm over dm over a partition, and a margin

std::string readText(const std::string& path) {
    // An unreadable file counts as empty text, for which the parsers and comparisons below have a
    // defined result.
    return platform::readSmallFile(path).value_or("");
}

std::string firstLine(const std::string& text) {
    // Sysfs values end in a newline, so "1\n" would not equal "1" without this cut. With no
    // newline, find gives npos and the whole text is kept.
    return text.substr(0, text.find('\n'));
}

std::string realPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? resolved : "";
}

std::string parentOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

std::string userName() {
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // getpwuid_r also returns 0 when the user has no entry, and then only the null result tells.
    // The name lies in the local buffer, so it must be copied into the returned string here.
    if (::getpwuid_r(::geteuid(), &entry, buffer, sizeof buffer, &found) != 0 || !found) return {};
    return found->pw_name;
}

std::string hostName() {
    // The last byte is withheld from gethostname and stays zero, so the name is terminated even if
    // it was cut short.
    char name[HOST_NAME_MAX + 1] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? name : "";
}

std::string osName() {
    auto text = platform::readSmallFile("/etc/os-release");
    if (!text) text = platform::readSmallFile("/usr/lib/os-release");
    // No file at all gives "", while a file without the key gives the default of osPrettyName.
    return text ? osPrettyName(*text) : "";
}

// The sysfs folder of the disk that holds a block device: a partition's
// parent, or for device-mapper (LVM, LUKS) the disk under its first slave.
std::string wholeDiskFolder(std::string folder) {
    for (int depth = 0; depth < kMaxStackedDevices && !folder.empty(); ++depth) {
        // Only a partition's folder has this entry, and the folder above it is the disk:
        // ".../sda/sda1" gives ".../sda".
        if (platform::readSmallFile(folder + "/partition")) return parentOf(folder);
        DIR* slaves = ::opendir((folder + "/slaves").c_str());
        std::string slave;
        // A slaves folder that cannot be opened skips the loop and counts as empty, which makes
        // the current folder the whole disk.
        while (const dirent* entry = slaves ? ::readdir(slaves) : nullptr) {
            if (entry->d_name[0] != '.') {
                slave = entry->d_name;
                break;
            }
        }
        if (slaves) ::closedir(slaves);
        if (slave.empty()) return folder;
        // The entry is a link, so it is resolved to let the next pass look at the real folder:
        // dm-0 leads to sda2, and that to sda. A link that does not resolve leaves "", which ends
        // the loop.
        folder = realPath(folder + "/slaves/" + slave);
    }
    return folder;
}

// Removable media, or a disk on a hot-pluggable bus (USB hard disks report
// removable 0 but sit below a device whose removable is "removable").
bool isRemovable(dev_t device) {
    // Entries such as /sys/dev/block/8:1 are links into /sys/devices. They must be resolved first,
    // because the parent folders mean something only on the real path.
    const std::string disk = wholeDiskFolder(realPath(
        "/sys/dev/block/" + std::to_string(major(device)) + ":" + std::to_string(minor(device))));
    if (disk.empty()) return false;
    if (firstLine(readText(disk + "/removable")) == "1") return true;
    // Climbs one folder at a time. "/sys/devices" itself lacks the trailing slash of the prefix,
    // so the climb ends there.
    for (std::string folder = parentOf(disk); folder.starts_with("/sys/devices/");
         folder = parentOf(folder)) {
        if (firstLine(readText(folder + "/removable")) == "removable") return true;
    }
    return false;
}

// Keyed by device number, not name, because one device can have several names, such as
// /dev/mapper/data and /dev/dm-0.
std::map<dev_t, std::string> labelsByDevice() {
    std::map<dev_t, std::string> labels;
    DIR* folder = ::opendir("/dev/disk/by-label");
    if (!folder) return labels;
    while (const dirent* entry = ::readdir(folder)) {
        struct stat info {};
        // Flag 0 makes fstatat follow the link, so st_rdev is the number of the block device the
        // label points to.
        if (entry->d_name[0] != '.' && ::fstatat(::dirfd(folder), entry->d_name, &info, 0) == 0 &&
            S_ISBLK(info.st_mode))
            labels[info.st_rdev] = decodeLabel(entry->d_name);
    }
    ::closedir(folder);
    return labels;
}

std::vector<DiskFacts> readDisks() {
    std::vector<DiskFacts> disks;
    const auto labels = labelsByDevice();
    for (const auto& mount : diskMounts(readText("/proc/self/mountinfo"))) {
        struct statvfs space {};
        struct stat device {};
        if (::statvfs(mount.path.c_str(), &space) != 0) continue;
        // A source that is not a reachable block device still gives a listed disk, but one with no
        // label that counts as not removable.
        const bool known = ::stat(mount.source.c_str(), &device) == 0 && S_ISBLK(device.st_mode);
        const bool removable = known && isRemovable(device.st_rdev);
        const auto label = known ? labels.find(device.st_rdev) : labels.end();
        DiskFacts disk;
        disk.name =
            diskDisplayName(label == labels.end() ? "" : label->second, removable, mount.path);
        disk.path = mount.path;
        // Block counts are in units of f_frsize: 25,000 blocks of 4,096 bytes are 102,400,000
        // bytes. f_bavail below leaves out the blocks reserved for root.
        disk.total = static_cast<std::int64_t>(space.f_blocks * space.f_frsize);
        disk.free = static_cast<std::int64_t>(space.f_bavail * space.f_frsize);
        disk.isSystem = mount.path == "/";
        disk.isRemovable = removable;
        disks.push_back(std::move(disk));
    }
    return disks;
}

} // namespace

SystemFacts readSystemFacts() {
    SystemFacts facts;
    utsname system{};
    const bool haveUname = ::uname(&system) == 0;
    facts.os = osName();
    facts.osVersion = haveUname ? system.release : "";
    facts.host = hostName();
    facts.user = userName();
    facts.cpu = cpuModelName(readText("/proc/cpuinfo"));
    facts.arm64 = haveUname && std::string_view(system.machine) == "aarch64";
    // sysconf returns -1 on failure, which is raised to 0.
    facts.cores = static_cast<std::int32_t>(std::max(0L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    facts.uptime = uptimeSeconds(readText("/proc/uptime"));
    facts.disks = readDisks();
    return facts;
}

} // namespace orvane::host::services::system_info
