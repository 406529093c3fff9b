// Traps of the scans' walk on Linux: names that are not UTF-8, special
// files, mount points and what the user may not read.

#include "host/services/disk.h"
#include "host/services/duplicates.h"
#include "host/services/large_files.h"
#include "scan_harness.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>

using namespace orvane::host;
using namespace orvane::test;

namespace {

ValueMap scanLarge(const std::string& root) {
    ScanHarness harness;
    return harness.run(services::scanLargeFiles, ValueMap{{"root", root}, {"minSize", 0}});
}

ValueMap scanDupes(const std::string& root, std::int64_t minSize = 0) {
    ScanHarness harness;
    return harness.run(services::scanDuplicates, ValueMap{{"root", root}, {"minSize", minSize}});
}

ValueMap analyze(const std::string& root) {
    ScanHarness harness;
    return harness.run(services::analyzeDisk, ValueMap{{"path", root}, {"depth", 3}});
}

// The exit status of check() run as user nobody, in a child process when
// the tests run as root, so that file permissions hold.
int exitStatusAsNobody(const std::function<int()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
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
    if (::mount("orvane-test", tree.text("mnt").c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "cannot mount here (needs root)";
    std::ofstream(tree.text("mnt/inside.bin")) << std::string(500, 'x');
    // The tree bound inside itself would be a loop if it were entered.
    const bool bound =
        ::mount(tree.text().c_str(), tree.text("again").c_str(), nullptr, MS_BIND, nullptr) == 0;
    const ValueMap large = scanLarge(tree.text());
    const ValueMap dupes = scanDupes(tree.text());
    const ValueMap disk = analyze(tree.text());
    const ValueMap mounted = analyze(tree.text("mnt"));
    if (bound) ::umount(tree.text("again").c_str());
    ::umount(tree.text("mnt").c_str());
    EXPECT_TRUE(bound);
    EXPECT_EQ(numberOf(Value(large), "scanned"), 1);
    EXPECT_EQ(numberOf(Value(dupes), "scanned"), 1);
    EXPECT_EQ(numberOf(Value(disk), "size"), 10);
    EXPECT_EQ(numberOf(Value(mounted), "size"), 500); // the root may be a mount point
}

TEST(ScanWalkLinuxTest, WhatTheUserMayNotReadIsPassedOver) {
    TempTree tree;
    for (const char* name : {"open/a.bin", "open/b.bin", "closed/c.bin", "locked.bin"})
        tree.file(name, 80'000);
    ASSERT_EQ(::chmod(tree.text("closed").c_str(), 0), 0);
    ASSERT_EQ(::chmod(tree.text("locked.bin").c_str(), 0), 0);
    const std::string root = tree.text();
    // The unreadable folder is skipped; the unreadable file is seen by the
    // walk but drops out of its bucket.
    const int status = exitStatusAsNobody([&root] {
        const ValueMap dupes = scanDupes(root, 70'000);
        if (numberOf(Value(dupes), "scanned") != 3) return 1;
        if (listOf(dupes, "groups").size() != 1) return 2;
        if (listOf(listOf(dupes, "groups").front(), "files").size() != 2) return 3;
        if (numberOf(Value(scanLarge(root)), "scanned") != 3) return 4;
        if (numberOf(Value(analyze(root)), "files") != 3) return 5;
        return 0;
    });
    ::chmod(tree.text("closed").c_str(), 0755);
    EXPECT_EQ(status, 0);
}

} // namespace
