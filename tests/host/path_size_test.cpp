/*
 * Measures small temporary trees whose file sizes are known, and compares the sums. The cases
 * cover nesting, unmeasurable paths, directory links, cancellation and a trailing separator. Each
 * test builds its own tree, so no sizes carry over.
 */
#include "host/platform/platform.h"
#include "scan_fixtures.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

using namespace orvane::host;
using orvane::test::lastLinkFailure;
using orvane::test::TempTree;
using orvane::test::tryDirectoryLink;
namespace fs = std::filesystem;

namespace {

const std::atomic<bool> kNotCancelled{false};

std::int64_t sizeOf(const std::string& path) {
    return platform::pathSize(path, kNotCancelled);
}

// The sizes differ so that a missing file shows in the sum: 1000 + 2000 + 3 + 40 = 3043, and 2043
// without a.bin. The Persian name checks that non-ASCII paths are reached.
TEST(PathSizeTest, SumsRegularFilesAtEveryDepth) {
    TempTree tree;
    tree.file("a.bin", 1000);
    tree.file("sub/b.bin", 2000);
    tree.file("sub/deeper/c.bin", 3);
    tree.file("sub/نام فارسی.txt", 40);
    tree.folder("empty");
    EXPECT_EQ(sizeOf(tree.text()), 3043);
    EXPECT_EQ(sizeOf(tree.text("sub")), 2043);
    EXPECT_EQ(sizeOf(tree.text("a.bin")), 1000);
}

// Zero does not tell an empty folder from a missing one.
TEST(PathSizeTest, NeutralZeroForWhatCannotBeMeasured) {
    TempTree tree;
    tree.folder("empty");
    EXPECT_EQ(sizeOf(""), 0);
    EXPECT_EQ(sizeOf(tree.text("missing")), 0);
    EXPECT_EQ(sizeOf(tree.text("empty")), 0);
}

TEST(PathSizeTest, LinksAreNeitherFollowedNorCounted) {
    TempTree outside;
    outside.file("big.bin", 50'000);
    TempTree tree;
    tree.file("own.bin", 10);
    // One link would add 50000 bytes if followed, the other would lead the walk back into itself.
    if (!tryDirectoryLink(outside.root(), tree.root() / "to-outside") ||
        !tryDirectoryLink(tree.root(), tree.root() / "loop"))
        GTEST_SKIP() << "directory links cannot be made here: " << lastLinkFailure();
    EXPECT_EQ(sizeOf(tree.text()), 10);
    // A link given as the starting path is not followed either.
    EXPECT_EQ(sizeOf(tree.text("to-outside")), 0);
    EXPECT_EQ(sizeOf(tree.text("loop")), 0);
}

TEST(PathSizeTest, RaisedCancelFlagReturnsAtOnce) {
    TempTree tree;
    for (int i = 0; i < 50; ++i)
        tree.file("f" + std::to_string(i) + ".bin", 100);
    const std::atomic<bool> cancelled{true};
    // The tree holds 5000 bytes, yet a flag raised beforehand gives 0, not a partial sum.
    EXPECT_EQ(platform::pathSize(tree.text(), cancelled), 0);
    // A single file is measured without a walk, so there is nothing to cut.
    EXPECT_EQ(platform::pathSize(tree.text("f1.bin"), cancelled), 100);
}

TEST(PathSizeTest, RootWithTrailingSeparatorMeasuresTheSameFolder) {
    TempTree tree;
    tree.file("x/a.bin", 77);
    EXPECT_EQ(sizeOf(tree.text("x") + "/"), 77);
}

} // namespace
