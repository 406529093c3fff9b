/*
 * Checks the Linux side of the system information in two ways. The text tests hand fixed samples
 * straight to the parsers, so their results do not depend on the machine. The last test sends a
 * systemInfo call through the harness and compares the reply with what the system calls report at
 * run time.
 */
#include "host/services/system_info/system_info.h"
#include "host/services/system_info/text_sources_linux.h"
#include "support/channel_harness.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>

using namespace orvane::host;
using namespace orvane::host::services::system_info;

namespace {

TEST(SystemInfoLinuxTextTest, OsReleaseQuotingIsUndone) {
    // Double quotes, single quotes and bare backslash escapes are each undone. The commented line
    // must not count although it contains the key, and a text without PRETTY_NAME gives Linux, not
    // its NAME value.
    const std::pair<const char*, const char*> cases[] = {
        {"NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME='Fedora Linux 40 (Workstation Edition)'",
         "Fedora Linux 40 (Workstation Edition)"},
        {"PRETTY_NAME=Arch\\ Linux\n", "Arch Linux"},
        {"# PRETTY_NAME=\"commented\"\nPRETTY_NAME=\"Say \\\"hi\\\" \\$HOME\"", "Say \"hi\" $HOME"},
        {"NAME=Minimal\nID=min\n", "Linux"},
        {"", "Linux"},
    };
    for (const auto& [text, name] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(osPrettyName(text), name);
    }
}

TEST(SystemInfoLinuxTextTest, CpuModelAndUptime) {
    // Two processors are listed with different names, and the first one has to win.
    EXPECT_EQ(cpuModelName("processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel name\t: AMD EPYC "
                           "7B13 64-Core Processor\nprocessor\t: 1\nmodel name\t: other\n"),
              "AMD EPYC 7B13 64-Core Processor");
    EXPECT_EQ(cpuModelName("processor\t: 0\nBogoMIPS\t: 50.00\nCPU implementer\t: 0x41\n"), "");
    // Only the first number counts, and its fraction is cut off, not rounded: 1616.93 gives 1616.
    EXPECT_EQ(uptimeSeconds("1616.93 3050.12\n"), 1616);
    EXPECT_EQ(uptimeSeconds("garbage"), 0);
}

TEST(SystemInfoLinuxTextTest, MountInfoGivesRootAndSourceAfterOptionalFields) {
    // The first line has two optional fields before the hyphen and the others have none, so the
    // source has to be found from the hyphen and not by a fixed column. The octal escapes 040 and
    // 134 stand for a space and a backslash.
    const auto mounts = platform::parseMountInfo(
        "27 1 254:0 / / rw,relatime shared:1 master:2 - ext4 /dev/vda rw,discard\n"
        "40 27 8:17 /sub\\040dir /media/u/My\\040Disk\\134x rw - vfat /dev/sdb1 rw\n"
        "41 27 0:50 / /mnt/nas rw - nfs4\n");
    // The third line ends after its file system type, yet it still has to yield an entry.
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[0].root, "/");
    EXPECT_EQ(mounts[0].source, "/dev/vda");
    EXPECT_EQ(mounts[1].root, "/sub dir");
    EXPECT_EQ(mounts[1].path, "/media/u/My Disk\\x");
    EXPECT_EQ(mounts[1].source, "/dev/sdb1");
    EXPECT_EQ(mounts[2].source, "");
}

TEST(SystemInfoLinuxTextTest, DiskMountsOnePerDeviceInMountPointOrder) {
    // The proc, devtmpfs, tmpfs, overlay and nfs4 lines name no source under /dev and must drop
    // out. The squashfs and iso9660 lines do name one and must drop out as well. Of the two mounts
    // of nvme0n1p2, / is kept over /home. For sdb1 the mount of the device's own root wins over
    // /srv/photos, which shows only its /photos folder, although that line comes first.
    const char* mountinfo =
        "21 27 0:20 / /proc rw - proc proc rw\n"
        "23 27 0:6 / /dev rw - devtmpfs devtmpfs rw\n"
        "27 1 0:31 /@ / rw - btrfs /dev/nvme0n1p2 rw\n"
        "28 27 0:32 /@home /home rw - btrfs /dev/nvme0n1p2 rw\n"
        "29 27 259:1 / /boot/efi rw - vfat /dev/nvme0n1p1 rw\n"
        "30 27 0:40 / /tmp rw - tmpfs tmpfs rw\n"
        "31 27 7:0 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
        "32 27 11:0 / /media/dvd ro - iso9660 /dev/sr0 ro\n"
        "33 27 0:50 / /mnt/nas rw - nfs4 nas:/export rw\n"
        "34 27 8:17 /photos /srv/photos rw - ext4 /dev/sdb1 rw\n"
        "35 27 8:17 / /media/u/USB\\040Stick rw - ext4 /dev/sdb1 rw\n"
        "36 27 8:33 / /mnt/old rw - ext4 /dev/sdc1 rw\n"
        "37 27 8:49 / /mnt/old rw - ext4 /dev/sdd1 rw\n"
        "38 27 0:60 / /var/lib/docker/overlay2/x/merged rw - overlay overlay rw\n";
    const auto disks = diskMounts(mountinfo);
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& disk : disks)
        found.emplace_back(disk.path, disk.source);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"/", "/dev/nvme0n1p2"},
        {"/boot/efi", "/dev/nvme0n1p1"},
        {"/media/u/USB Stick", "/dev/sdb1"},
        {"/mnt/old", "/dev/sdd1"}, // the later mount hides /dev/sdc1
    };
    // Comparing whole vectors checks the order of the mount points as well as the choice.
    EXPECT_EQ(found, expected);
}

TEST(SystemInfoLinuxTextTest, LabelsDecodeUdevEscapes) {
    EXPECT_EQ(decodeLabel("My\\x20Disk"), "My Disk");
    EXPECT_EQ(decodeLabel("a\\x2fb"), "a/b");
    EXPECT_EQ(decodeLabel("plain"), "plain");
    // An escape cut short after one hex digit is not decoded and stays as it was written.
    EXPECT_EQ(decodeLabel("bad\\x2"), "bad\\x2");
}

TEST(SystemInfoLinuxTest, AgreesWithTheKernelAndStatvfs) {
    orvane::test::ChannelHarness harness;
    const Value info = harness.call("systemInfo").value;
    utsname system{};
    ASSERT_EQ(::uname(&system), 0);
    EXPECT_EQ(info["osVersion"], Value(std::string(system.release)));
    EXPECT_EQ(info["host"], Value(std::string(system.nodename)));
    EXPECT_EQ(info["user"], Value(std::string(::getpwuid(::geteuid())->pw_name)));
    EXPECT_EQ(info["cores"], Value(static_cast<std::int32_t>(::sysconf(_SC_NPROCESSORS_ONLN))));

    // Where / is a block device (not an overlay, as in a container), it is
    // the system disk.
    const auto& disks = info["disks"].as<ValueList>();
    bool rootIsBlockDevice = false;
    // The loop does not stop at a match, so the last mount on / decides, as a later mount hides
    // the earlier one.
    for (const auto& mount : platform::readMountPoints())
        if (mount.path == "/") rootIsBlockDevice = mount.source.starts_with("/dev/");
    // This holds in both directions: if / comes from an overlay, no disk in the reply may have
    // that path.
    EXPECT_EQ(std::any_of(disks.begin(), disks.end(),
                          [](const Value& disk) { return disk["path"] == Value("/"); }),
              rootIsBlockDevice);

    for (const auto& disk : disks) {
        const std::string path = disk["path"].as<std::string>();
        SCOPED_TRACE(path);
        struct statvfs space {};
        ASSERT_EQ(::statvfs(path.c_str(), &space), 0);
        // statvfs counts f_blocks in units of f_frsize, so 1000 blocks of 4096 bytes make 4096000
        // bytes.
        EXPECT_EQ(disk["total"], Value(static_cast<std::int64_t>(space.f_blocks * space.f_frsize)));
        // Free space moves while other programs (and tests running beside
        // this one) write; the slack covers that, not a wrong unit.
        const auto free = static_cast<std::int64_t>(space.f_bavail * space.f_frsize);
        // The slack is 256 MiB, or 268435456 bytes. The expected figure uses f_bavail, which
        // leaves out blocks reserved for privileged users.
        EXPECT_NEAR(static_cast<double>(disk["free"].as<std::int64_t>()), static_cast<double>(free),
                    256.0 * (1 << 20));
        EXPECT_EQ(disk["isSystem"], Value(path == "/"));
    }
}

} // namespace
