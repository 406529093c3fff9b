// Traps of a Linux walk: names that are not UTF-8, unreadable folders,
// special files and mount points.

#include "host/platform/platform.h"
#include "support/temp_tree.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

using namespace orvane::host;
using orvane::test::TempTree;

namespace {

// Never set, so no walk here is cut short by cancelling.
const std::atomic<bool> kNotCancelled{false};

TEST(PathSizeLinuxTest, NameThatIsNotUtf8IsStillMeasured) {
    TempTree tree;
    const std::string folder = tree.text("bytes\xff\xfe");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    std::ofstream(folder + "/caf\xe9.txt") << "12345";
    // Measured from above, where the walk meets the names itself, and then with the odd name as
    // the root passed in.
    EXPECT_EQ(platform::pathSize(tree.text(), kNotCancelled), 5);
    EXPECT_EQ(platform::pathSize(folder, kNotCancelled), 5);
}

TEST(PathSizeLinuxTest, SpecialFilesCountZeroAndAreNeverOpened) {
    TempTree tree;
    tree.file("real.bin", 30);
    // Opening a FIFO with no writer would block the walk for ever.
    ASSERT_EQ(::mkfifo(tree.text("pipe").c_str(), 0600), 0);
    EXPECT_EQ(platform::pathSize(tree.text(), kNotCancelled), 30);
    // Asked for as the root itself, the pipe gives 0 as well.
    EXPECT_EQ(platform::pathSize(tree.text("pipe"), kNotCancelled), 0);
}

TEST(PathSizeLinuxTest, UnreadableFolderIsSkipped) {
    // Permission bits do not hold root back, so the closed folder would be read and the total
    // would be 30.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    TempTree tree;
    tree.file("open/a.bin", 10);
    tree.file("closed/b.bin", 20);
    ASSERT_EQ(::chmod(tree.text("closed").c_str(), 0), 0);
    // The closed folder's 20 bytes are left out, and the rest is still summed instead of the whole
    // call failing.
    EXPECT_EQ(platform::pathSize(tree.text(), kNotCancelled), 10);
    ::chmod(tree.text("closed").c_str(), 0755);
}

TEST(PathSizeLinuxTest, MountPointInsideIsNotEntered) {
    TempTree tree;
    tree.file("own.bin", 10);
    tree.folder("mnt");
    if (::mount("orvane-test", tree.text("mnt").c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "cannot mount here (needs root)";
    // Written after the mount, so these 500 bytes lie in the tmpfs and not in the tree's own file
    // system.
    std::ofstream(tree.text("mnt/inside.bin")) << std::string(500, 'x');
    // Both sizes are taken while the mount stands and compared only after the unmount, so the
    // folder is free again before the tree is removed.
    const std::int64_t total = platform::pathSize(tree.text(), kNotCancelled);
    const std::int64_t inside = platform::pathSize(tree.text("mnt"), kNotCancelled);
    ::umount(tree.text("mnt").c_str());
    EXPECT_EQ(total, 10);
    EXPECT_EQ(inside, 500); // measured when it is the root asked for
}

TEST(PathSizeLinuxTest, BindMountOfTheTreeInsideItselfIsNotEntered) {
    TempTree tree;
    tree.file("own.bin", 10);
    tree.folder("again");
    // A bind mount shows the same file system and so the same device number, which means that
    // comparing device numbers alone cannot reveal it. Entering it would count own.bin again and
    // give more than 10.
    if (::mount(tree.text().c_str(), tree.text("again").c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot bind-mount here (needs root)";
    const std::int64_t total = platform::pathSize(tree.text(), kNotCancelled);
    ::umount(tree.text("again").c_str());
    EXPECT_EQ(total, 10);
}

} // namespace
