// Traps of the scans' walk on Linux: names that are not UTF-8, special
// files, mount points and what the user may not read.

#include "child_process.h"
#include "host/services/disk/disk.h"
#include "host/services/duplicates/duplicates.h"
#include "host/services/large_files/large_files.h"
#include "scan_harness.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

using namespace orvane::host;
using namespace orvane::test;

namespace {

ValueMap scanLarge(const std::string& root) {
    ScanHarness harness;
    return harness.run(services::scanLargeFiles, ValueMap{{"root", root}, {"minSize", 0}});
}

ValueMap scanDupes(const std::string& root, std::int64_t minSize = 0) {
    ScanHarness harness;
    return harness.run(services::scanDuplicates,
                       ValueMap{{"root", root}, {"minSize", minSize}, {"useCache", false}});
}

ValueMap analyze(const std::string& root) {
    ScanHarness harness;
    return harness.run(services::analyzeDisk, ValueMap{{"path", root}, {"depth", 3}});
}

std::string counts(const ValueMap& large, const ValueMap& dupes, const ValueMap& disk) {
    return "large " + std::to_string(numberOf(Value(large), "scanned")) + ", dupes " +
           std::to_string(numberOf(Value(dupes), "scanned")) + " in " +
           std::to_string(listOf(dupes, "groups").size()) + " groups, disk " +
           std::to_string(numberOf(Value(disk), "files")) + " files " +
           std::to_string(numberOf(Value(disk), "size")) + " bytes";
}

TEST(ScanWalkLinuxTest, NamesThatAreNotUtf8AreFoundAndKeptAsBytes) {
    TempTree tree;
    const std::string folder = tree.text("bytes\xff\xfe");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    std::ofstream(folder + "/caf\xe9.bin") << "12345";
    const ValueMap large = scanLarge(tree.text());
    ASSERT_EQ(listOf(large, "items").size(), 1u);
    EXPECT_EQ(textOf(listOf(large, "items").front(), "path"), folder + "/caf\xe9.bin");
    EXPECT_EQ(textOf(listOf(large, "items").front(), "name"), "caf\xe9.bin");
    EXPECT_EQ(numberOf(Value(analyze(tree.text())), "size"), 5);
}

TEST(ScanWalkLinuxTest, SpecialFilesAreNeitherOpenedNorCounted) {
    TempTree tree;
    tree.file("real-1.bin", 30);
    tree.file("real-2.bin", 30);
    // Opening a FIFO with no writer would block the scan for ever.
    ASSERT_EQ(::mkfifo(tree.text("pipe").c_str(), 0600), 0);
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = tree.text("socket");
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const ValueMap dupes = scanDupes(tree.text());
    ::close(server);
    EXPECT_EQ(numberOf(Value(dupes), "scanned"), 2);
    EXPECT_EQ(listOf(dupes, "groups").size(), 1u);
    EXPECT_EQ(numberOf(Value(scanLarge(tree.text())), "scanned"), 2);
    EXPECT_EQ(numberOf(Value(analyze(tree.text())), "files"), 2);
}

TEST(ScanWalkLinuxTest, MountPointsInsideAreNeitherEnteredNorCounted) {
    TempTree tree;
    tree.file("own.bin", 10);
    tree.folder("mnt");
    tree.folder("again");
    const std::string root = tree.text();
    // In a mount namespace of its own, so nothing stays mounted after it.
    const auto seen = runInChild([&root]() -> std::string {
        if (!enterPrivateMounts() ||
            ::mount("orvane-test", (root + "/mnt").c_str(), "tmpfs", 0, "size=1m") != 0)
            return "cannot mount";
        std::ofstream(root + "/mnt/inside.bin") << std::string(500, 'x');
        // The tree bound inside itself would be a loop if it were entered.
        if (::mount(root.c_str(), (root + "/again").c_str(), nullptr, MS_BIND, nullptr) != 0)
            return "cannot bind";
        return counts(scanLarge(root), scanDupes(root), analyze(root)) + "; mounted root " +
               std::to_string(numberOf(Value(analyze(root + "/mnt")), "size"));
    });
    if (seen == "cannot mount") GTEST_SKIP() << "cannot mount here (needs root)";
    // The root may itself be a mount point: it is measured when asked for.
    EXPECT_EQ(seen, "large 1, dupes 1 in 0 groups, disk 1 files 10 bytes; mounted root 500");
}

TEST(ScanWalkLinuxTest, WhatTheUserMayNotReadIsPassedOver) {
    TempTree tree;
    for (const char* name : {"open/a.bin", "open/b.bin", "closed/c.bin", "locked.bin"})
        tree.file(name, 80'000);
    ASSERT_EQ(::chmod(tree.text("closed").c_str(), 0), 0);
    ASSERT_EQ(::chmod(tree.text("locked.bin").c_str(), 0), 0);
    const std::string root = tree.text();
    // As nobody, so that the permissions hold even when the tests run as
    // root. The unreadable folder is passed over; the unreadable file is
    // seen by the walk but drops out of its bucket.
    const auto seen = runInChild([&root]() -> std::string {
        if (::geteuid() == 0 && !becomeNobody()) return "cannot become nobody";
        const ValueMap dupes = scanDupes(root, 70'000);
        const auto& groups = listOf(dupes, "groups");
        return counts(scanLarge(root), dupes, analyze(root)) + "; copies " +
               std::to_string(groups.empty() ? 0 : listOf(groups.front(), "paths").size());
    });
    ::chmod(tree.text("closed").c_str(), 0755);
    EXPECT_EQ(seen, "large 3, dupes 3 in 1 groups, disk 3 files 240000 bytes; copies 2");
}

} // namespace
