/*
 * Runs the large-file scan over temporary trees and checks what it lists, counts and reports. The
 * scan helper hands a root and a minimum size to the harness, and the result comes back as a map
 * whose items are read in the order the scan gave them. The scanned count is checked beside the
 * list, because it tells a file that was seen but too small from one the walk never reached.
 * Progress records and cancelling are observed through the same harness, so a test that looks at
 * them needs a harness of its own.
 */
#include "../scan_fixtures.h"
#include "../scan_harness.h"
#include "../support/temp_tree.h"
#include "host/platform/folder_listing.h"
#include "host/services/large_files/large_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>

using namespace orvane::host;
using namespace orvane::test;
namespace fs = std::filesystem;

namespace {

ValueMap scan(ScanHarness& harness, const std::string& root, std::int64_t minSize) {
    return harness.run(services::scanLargeFiles, ValueMap{{"root", root}, {"minSize", minSize}});
}

// Left in the scan's order, so that comparing names also checks that the largest comes first.
std::vector<std::string> names(const ValueMap& result) {
    std::vector<std::string> out;
    for (const auto& item : listOf(result, "items"))
        out.push_back(textOf(item, "name"));
    return out;
}

std::vector<std::int64_t> sizes(const ValueMap& result) {
    std::vector<std::int64_t> out;
    for (const auto& item : listOf(result, "items"))
        out.push_back(numberOf(item, "size"));
    return out;
}

TEST(LargeFilesTest, FileOfExactlyTheMinimumQualifiesOneByteLessDoesNot) {
    TempTree tree;
    tree.file("under.bin", 999);
    tree.file("exact.bin", 1000);
    tree.file("over.bin", 1001);
    ScanHarness harness;
    const ValueMap result = scan(harness, tree.text(), 1000);
    EXPECT_EQ(names(result), (std::vector<std::string>{"over.bin", "exact.bin"}));
    // The file below the minimum is not listed but still counts as scanned.
    EXPECT_EQ(numberOf(result, "scanned"), 3);
    EXPECT_EQ(result.at("cancelled"), Value(false));
}

TEST(LargeFilesTest, KeepsThe400LargestLargestFirst) {
    TempTree tree;
    // Sizes 1 to 401, one file each, spread over five folders so that the largest do not lie
    // together.
    for (int size = 1; size <= 401; ++size)
        tree.file("f" + std::to_string(size % 5) + "/" + std::to_string(size) + ".bin",
                  static_cast<std::uintmax_t>(size));
    tree.file("empty.bin", 0);
    struct Case {
        std::int64_t minSize;
        std::int64_t smallestListed;
    };
    // 401 files qualify at 1 byte and 402 at 0: either way only 400 stay.
    for (const Case& c : {Case{1, 2}, Case{0, 2}}) {
        SCOPED_TRACE(c.minSize);
        ScanHarness harness;
        const ValueMap result = scan(harness, tree.text(), c.minSize);
        const auto listed = sizes(result);
        ASSERT_EQ(listed.size(), 400u);
        EXPECT_EQ(listed.front(), 401);
        EXPECT_EQ(listed.back(), c.smallestListed);
        // Read backwards the sizes must rise, which means they fall from front to back.
        EXPECT_TRUE(std::is_sorted(listed.rbegin(), listed.rend()));
        EXPECT_EQ(numberOf(result, "scanned"), 402);
    }
}

TEST(LargeFilesTest, SkippedFolderNamesMatchWholeNamesAtAnyDepth) {
    TempTree tree;
    struct Case {
        const char* path;
        bool listed;
    };
    // File names differ from row to row, because the check below finds a file by its name alone.
    const Case cases[] = {
        {"AppData/a.bin", false},      {"APPDATA/b.bin", false},
        {"x/y/appdata/c.bin", false},  {"x/node_modules/d.bin", false},
        {"$Recycle.Bin/e.bin", false}, {"System Volume Information/f.bin", false},
        {"ProgramData/g.bin", false},  {"AppData2/h.bin", true},
        {"Windows.old/i.bin", true},   {"x/appdata-x/j.bin", true},
        {"z/appdata", true}, // a file of that name is only a file
    };
    for (const Case& c : cases)
        tree.file(c.path, 10);
    ScanHarness harness;
    const ValueMap result = scan(harness, tree.text(), 0);
    const auto listed = names(result);
    const std::set<std::string> found(listed.begin(), listed.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(found.count(std::string(fs::path(c.path).filename().string())),
                  c.listed ? 1u : 0u);
    }
    // Files in skipped folders are not counted either: four rows are listed and four files
    // scanned.
    EXPECT_EQ(numberOf(result, "scanned"), static_cast<std::int64_t>(listed.size()));
}

// The root is both hidden and named Windows, either of which would rule out a subfolder, and it is
// still walked. Below it windows and AppData are skipped, which leaves a.bin.
TEST(LargeFilesTest, TheRootIsNeverTestedItsSubfoldersAre) {
    TempTree tree;
    tree.file("Windows/a.bin", 10);
    tree.file("Windows/windows/b.bin", 10);
    tree.file("Windows/sub/AppData/c.bin", 10);
    const fs::path root = hideEntry(tree.root() / "Windows");
    ScanHarness harness;
    // The scan takes its root as UTF-8 text. The bytes are copied across because a std::u8string
    // does not convert to std::string.
    const std::u8string rootText = root.u8string();
    const ValueMap result = scan(harness, std::string(rootText.begin(), rootText.end()), 0);
    EXPECT_EQ(names(result), (std::vector<std::string>{"a.bin"}));
}

TEST(LargeFilesTest, HiddenFilesAndFilesInHiddenFoldersAreNeitherListedNorCounted) {
    TempTree tree;
    tree.file("shown.bin", 10);
    hideEntry(tree.file("secret.bin", 20));
    tree.file("private/inner.bin", 30);
    hideEntry(tree.root() / "private");
    ScanHarness harness;
    const ValueMap result = scan(harness, tree.text(), 0);
    EXPECT_EQ(names(result), (std::vector<std::string>{"shown.bin"}));
    EXPECT_EQ(numberOf(result, "scanned"), 1);
}

// Following the first link would list the 5000-byte file, and following the second would walk the
// tree again from inside itself. The link to a file is neither listed nor counted.
TEST(LargeFilesTest, LinksAndLinkLoopsAreNotFollowed) {
    TempTree outside;
    outside.file("big.bin", 5000);
    TempTree tree;
    tree.file("sub/own.bin", 10);
    if (!tryDirectoryLink(outside.root(), tree.root() / "to-outside") ||
        !tryDirectoryLink(tree.root(), tree.root() / "sub" / "loop") ||
        !tryFileLink(outside.root() / "big.bin", tree.root() / "big-link.bin"))
        GTEST_SKIP() << "links cannot be made here: " << lastLinkFailure();
    ScanHarness harness;
    const ValueMap result = scan(harness, tree.text(), 0);
    EXPECT_EQ(names(result), (std::vector<std::string>{"own.bin"}));
    EXPECT_EQ(numberOf(result, "scanned"), 1);
}

TEST(LargeFilesTest, ItemCarriesPathNameSizeTimeAndExtension) {
    TempTree tree;
    const fs::path file = tree.file("Docs/Report.PDF", 64);
    // One day after the Unix epoch, which the item must give back as 86400 seconds.
    fs::last_write_time(file, std::chrono::file_clock::from_sys(
                                  std::chrono::sys_seconds{std::chrono::seconds{86400}}));
    // As large as the report, but its leading dot makes it hidden, so a single item remains.
    tree.file("Docs/.profile", 64);
    // A root given with a trailing separator gets no second one.
    const std::string root = platform::joinPath(tree.text(), "");
    ScanHarness harness;
    const ValueMap result = scan(harness, root, 0);
    ASSERT_EQ(listOf(result, "items").size(), 1u);
    const Value& item = listOf(result, "items").front();
    // The whole item is compared, so an added or missing field fails too. The name keeps its
    // capitals while the extension is lowercase and has no dot.
    EXPECT_EQ(item, Value(ValueMap{{"path", walkPath(tree.text(), "Docs/Report.PDF")},
                                   {"name", "Report.PDF"},
                                   {"size", std::int64_t{64}},
                                   {"isDir", false},
                                   {"modified", std::int64_t{86400}},
                                   {"ext", "pdf"}}));
}

// With 520 files the walk passes 500 once and never reaches 1000, so one record comes on the way
// and one at the end. The final record has an empty path and the full totals.
TEST(LargeFilesTest, ProgressOnEvery500thFileThenOneForcedFinalRecord) {
    TempTree tree;
    std::int64_t total = 0;
    for (int i = 0; i < 520; ++i) {
        tree.file("d" + std::to_string(i % 7) + "/" + std::to_string(i), i % 13);
        total += i % 13;
    }
    ScanHarness harness;
    scan(harness, tree.text(), 0);
    const auto records = harness.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(numberOf(records[0], "count"), 500);
    EXPECT_NE(textOf(records[0], "path"), "");
    EXPECT_EQ(
        records.back(),
        Value(ValueMap{
            {"task", "large"}, {"path", ""}, {"count", std::int64_t{520}}, {"bytes", total}}));
}

TEST(LargeFilesTest, CancelMidWalkReturnsTheBestSoFarSortedAndFlagged) {
    TempTree tree;
    // The multiplier shares no factor with 1000, so the 600 sizes are distinct and come in a
    // scrambled order.
    for (int i = 0; i < 600; ++i)
        tree.file("d" + std::to_string(i % 20) + "/" + std::to_string(i), (i * 7919) % 1000);
    // With more threads, others could count further files before the cancel is seen, and the exact
    // 500 below would not hold.
    const ScopedScanThreads oneThread(1);
    ScanHarness harness;
    harness.cancelAtRecord("large", 1);
    const ValueMap result = scan(harness, tree.text(), 0);
    EXPECT_EQ(result.at("cancelled"), Value(true));
    EXPECT_EQ(numberOf(result, "scanned"), 500);
    const auto listed = sizes(result);
    // 500 files were seen before the cancel, more than the limit, so the list is already full at
    // 400.
    EXPECT_EQ(listed.size(), 400u);
    EXPECT_TRUE(std::is_sorted(listed.rbegin(), listed.rend()));
    // A cancelled scan still sends its final record, with the count it reached.
    const Value last = harness.records().back();
    EXPECT_EQ(textOf(last, "path"), "");
    EXPECT_EQ(numberOf(last, "count"), 500);
}

// A root that does not exist gives the usual fields with nothing in them, and is not flagged as
// cancelled.
TEST(LargeFilesTest, MissingRootIsAnEmptyWalk) {
    TempTree tree;
    ScanHarness harness;
    const ValueMap result = scan(harness, tree.text("missing"), 0);
    EXPECT_EQ(result, (ValueMap{{"items", ValueList{}},
                                {"scanned", std::int64_t{0}},
                                {"cancelled", false},
                                {"keepProblems", ValueList{}}}));
}

} // namespace
