/*
 * Runs the permanent deletion service against real temporary trees and checks both what it returns
 * and what it reports on the way. Paths go in through deletePaths, or through deleteItems as
 * loosely typed arguments. The result map comes back with the freed bytes and the failures, while
 * the recording context keeps the progress records in the order they were sent. The expected sums
 * follow from the sizes given when the tree was built, so changing a fixture size means changing
 * the totals too.
 */
#include "../scan_fixtures.h"
#include "../support/recording_context.h"
#include "../support/temp_tree.h"
#include "../support/value_print.h"
#include "host/services/deletion/delete_items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

using namespace orvane::host;
using orvane::test::RecordingContext;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

// Goes through u8string because a path built from a plain narrow string on Windows is read in the
// active code page, which would spoil the Persian names below.
fs::path fromUtf8(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

// On POSIX a folder without write bits also keeps ordinary users from unlinking what is inside it,
// so a read-only folder is a harder case than a read-only file.
void makeReadOnly(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

TEST(DeleteItemsTest, EmptyListFreesNothingAndSendsOneFinalRecord) {
    RecordingContext recording;
    const ValueMap result = services::deletePaths(recording.context(), {}, false);
    EXPECT_EQ(result, (ValueMap{{"freed", std::int64_t{0}},
                                {"failed", ValueList{}},
                                {"inTrash", ValueList{}},
                                {"inTrashBytes", std::int64_t{0}}}));
    // The assertion stops the test here, since the next check indexes the first record.
    ASSERT_EQ(recording.records().size(), 1u);
    EXPECT_EQ(recording.records()[0], Value(ValueMap{{"task", "delete"},
                                                     {"path", ""},
                                                     {"count", std::int64_t{0}},
                                                     {"bytes", std::int64_t{0}}}));
}

TEST(DeleteItemsTest, PermanentRemovalFreesExactlyWhatWasThere) {
    TempTree tree;
    tree.file("plain.bin", 1000);
    tree.file("tree/a.bin", 2000);
    tree.file("tree/deep/er/b.bin", 30);
    makeReadOnly(tree.file("readonly.bin", 400));
    makeReadOnly(tree.file("holds-readonly/x.bin", 50));
    makeReadOnly(tree.file("holds-readonly/y.bin", 50));
    tree.file("readonly-folder/z.bin", 60);
    makeReadOnly(tree.root() / "readonly-folder");
    tree.file("گزارش/فایل.txt", 70);
    tree.file("trailing/t.bin", 5);

    // missing.bin was never made: it must end up neither in failed nor in freed. The last path
    // carries a trailing slash and must still remove the folder.
    const std::vector<std::string> paths = {
        tree.text("plain.bin"),       tree.text("tree"),
        tree.text("readonly.bin"),    tree.text("holds-readonly"),
        tree.text("readonly-folder"), tree.text("missing.bin"),
        tree.text("گزارش"),           tree.text("trailing") + "/",
    };
    RecordingContext recording;
    const ValueMap result = services::deletePaths(recording.context(), paths, false);

    // By path: 1000 + (2000 + 30) + 400 + (50 + 50) + 60 + 0 + 70 + 5 = 3665.
    EXPECT_EQ(result.at("freed"), Value(std::int64_t{3665}));
    EXPECT_EQ(result.at("failed"), Value(ValueList{}));
    EXPECT_EQ(result.at("inTrash"), Value(ValueList{}));
    EXPECT_EQ(result.at("inTrashBytes"), Value(std::int64_t{0}));
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        std::error_code error;
        // The overload with an error code reports through its argument instead of throwing, so one
        // odd path cannot end the loop.
        EXPECT_FALSE(fs::exists(fromUtf8(path), error));
    }

    // One record per path (position, bytes freed so far), then the forced one.
    const std::int64_t freedSoFar[] = {1000, 3030, 3430, 3530, 3590, 3590, 3660, 3665};
    ASSERT_EQ(recording.records().size(), paths.size() + 1);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        const Value& record = recording.records()[i];
        EXPECT_EQ(record["path"], Value(paths[i]));
        // Positions start at 1 and the missing path takes one as well: it is the sixth record, and
        // its bytes stay at 3590.
        EXPECT_EQ(record["count"], Value(static_cast<std::int64_t>(i + 1)));
        EXPECT_EQ(record["bytes"], Value(freedSoFar[i]));
    }
    EXPECT_EQ(recording.records().back()["path"], Value(""));
    EXPECT_EQ(recording.records().back()["count"], Value(std::int64_t{8}));
    EXPECT_EQ(recording.records().back()["bytes"], Value(std::int64_t{3665}));
}

// Where links cannot be made (Wine 8), the test is skipped rather than
// passed vacuously.
TEST(DeleteItemsTest, LinkInsideAFolderGoesAsALinkAndItsTargetStays) {
    TempTree outside;
    outside.file("keep/precious.bin", 9000);
    TempTree tree;
    tree.file("junk/own.bin", 10);
    if (!orvane::test::tryDirectoryLink(outside.root() / "keep", tree.root() / "junk" / "to-keep"))
        GTEST_SKIP() << "links cannot be made here: " << orvane::test::lastLinkFailure();
    // The outcome is ignored on purpose: the folder link alone is enough for the checks below, and
    // a file link merely adds to them.
    orvane::test::tryFileLink(outside.root() / "keep" / "precious.bin",
                              tree.root() / "junk" / "file-link");

    RecordingContext recording;
    const ValueMap result = services::deletePaths(recording.context(), {tree.text("junk")}, false);

    // Only own.bin counts. Following either link would add the 9000 bytes of the target.
    EXPECT_EQ(result.at("freed"), Value(std::int64_t{10}));
    EXPECT_EQ(result.at("failed"), Value(ValueList{}));
    EXPECT_FALSE(fs::exists(tree.root() / "junk"));
    EXPECT_EQ(fs::file_size(outside.root() / "keep" / "precious.bin"), 9000u);
}

TEST(DeleteItemsTest, OnlyTheStringsOfThePathListAreDeletedInOrder) {
    TempTree tree;
    tree.file("a.bin", 3);
    tree.file("b.bin", 4);
    RecordingContext recording;
    // The number and the null are dropped without counting as failures or taking a position: 3 + 4
    // = 7 bytes, two path records plus the final one, and b.bin is number 2.
    const Args args(ValueMap{
        {"paths", ValueList{tree.text("a.bin"), std::int64_t{7}, nullptr, tree.text("b.bin")}}});
    const ValueMap result = services::deleteItems(recording.context(), args);
    EXPECT_EQ(result.at("freed"), Value(std::int64_t{7}));
    ASSERT_EQ(recording.records().size(), 3u);
    EXPECT_EQ(recording.records()[1]["path"], Value(tree.text("b.bin")));
    EXPECT_EQ(recording.records()[1]["count"], Value(std::int64_t{2}));
}

} // namespace
