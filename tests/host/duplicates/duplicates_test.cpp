/*
 * Runs the duplicate scan over temporary trees and checks which files it groups, in what order,
 * and how many bytes it calls wasted. The tests write files that differ in one respect, such as
 * the last byte, the size or a second name, and call scan(), which leaves the digest cache out.
 * groupPaths() turns the reply into plain lists of relative paths. Some tests also act while the
 * scan runs, through the harness's progress records, so those hooks have to be set before scan()
 * is called.
 */
#include "../scan_fixtures.h"
#include "../scan_harness.h"
#include "../support/temp_tree.h"
#include "host/platform/folder_listing.h"
#include "host/services/duplicates/duplicates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

using namespace orvane::host;
using namespace orvane::test;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMinSize = 70'000; // above the 64 KiB prefix

// The user's digest cache is left alone: digest_reuse_test.cpp tests it.
ValueMap scan(ScanHarness& harness, const TempTree& tree, std::int64_t minSize = kMinSize) {
    return harness.run(services::scanDuplicates,
                       ValueMap{{"root", tree.text()}, {"minSize", minSize}, {"useCache", false}});
}

// Each group as the paths of its files below the tree, which the reply
// names as its root.
std::vector<std::vector<std::string>> groupPaths(const ValueMap& result, const TempTree& tree) {
    // Checked here because the paths in the groups are relative and mean nothing without this
    // root.
    EXPECT_EQ(textOf(Value(result), "root"), tree.text());
    std::vector<std::vector<std::string>> groups;
    for (const auto& group : listOf(result, "groups")) {
        groups.emplace_back();
        for (const auto& path : listOf(group, "paths"))
            groups.back().push_back(path.as<std::string>());
    }
    return groups;
}

std::string path(const char* relative) {
    // Joining to an empty root leaves a separator in front, and substr(1) takes it off. The result
    // has the form of the paths in the reply.
    return walkPath("", relative).substr(1);
}

// size bytes of `fill`, with `last` as the final byte.
fs::path writeFile(const TempTree& tree, const std::string& relative, size_t size, char fill,
                   char last) {
    fs::path file = tree.root() / fs::path(relative);
    fs::create_directories(file.parent_path());
    // The size must be at least 1, since back() needs a last character to replace.
    std::string content(size, fill);
    content.back() = last;
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

// The minimum is inclusive: two files of 70,000 bytes form a group, while two equal files of
// 69,999 bytes only add to "scanned".
TEST(DuplicatesTest, CopiesOfExactlyTheMinimumFormAGroupSmallerOnesAreOnlyCounted) {
    TempTree tree;
    tree.file("a/exact.bin", kMinSize);
    tree.file("b/exact.bin", kMinSize);
    writeFile(tree, "a/under.bin", kMinSize - 1, 'u', 'u');
    writeFile(tree, "b/under.bin", kMinSize - 1, 'u', 'u');
    ScanHarness harness;
    const ValueMap result = scan(harness, tree);
    EXPECT_EQ(groupPaths(result, tree),
              (std::vector<std::vector<std::string>>{{path("a/exact.bin"), path("b/exact.bin")}}));
    EXPECT_EQ(numberOf(result, "scanned"), 4);
    // One copy is kept and the rest count as wasted, so a pair wastes the size of one file.
    EXPECT_EQ(numberOf(result, "wasted"), kMinSize);
}

TEST(DuplicatesTest, ThreeCopiesGiveOneGroupInPathOrderWithTheirDigest) {
    TempTree tree;
    const std::int64_t size = 200 * 1024;
    // The names are given out of order, so the order of the reply cannot come from the order of
    // creation.
    for (const char* name : {"c/copy.bin", "a/copy.bin", "a b/copy.bin"})
        tree.file(name, size);
    ScanHarness harness;
    const ValueMap result = scan(harness, tree);
    ASSERT_EQ(listOf(result, "groups").size(), 1u);
    const Value& group = listOf(result, "groups").front();
    // A separator sorts before every other character: "a/" before "a b/".
    EXPECT_EQ(groupPaths(result, tree),
              (std::vector<std::vector<std::string>>{
                  {path("a/copy.bin"), path("a b/copy.bin"), path("c/copy.bin")}}));
    // This is the digest of what tree.file() writes for 204,800 bytes. It changes if the size or
    // that filling changes.
    EXPECT_EQ(textOf(group, "hash"),
              "5d4abf60daba0b11555b6da942dd4f40d5f99ee617e14ba4ba686b47d75a5049");
    EXPECT_EQ(numberOf(group, "size"), size);
    // Two of the three copies are to spare: 2 * 204,800 = 409,600.
    EXPECT_EQ(numberOf(group, "wasted"), 2 * size);
    EXPECT_EQ(numberOf(result, "wasted"), 2 * size);
    // Per copy only its path and time: its name and size are the path's and
    // the group's.
    const auto& modified = listOf(group, "modified");
    ASSERT_EQ(modified.size(), 3u);
    for (const auto& time : modified)
        EXPECT_GT(time.as<std::int64_t>(), 0);
    // The five keys are "hash", "paths", "modified", "size" and "wasted". A further key per group
    // makes this fail.
    EXPECT_EQ(std::get<ValueMap>(group.storage()).size(), 5u);
}

TEST(DuplicatesTest, EqualSizeAndPrefixWithADifferentLastByteIsNoGroup) {
    TempTree tree;
    // The first 99,999 bytes are equal in all three files, so their prefixes agree and only
    // reading them whole separates one.bin from the others.
    writeFile(tree, "one.bin", 100'000, 'p', 'A');
    writeFile(tree, "two.bin", 100'000, 'p', 'B');
    writeFile(tree, "three.bin", 100'000, 'p', 'B');
    ScanHarness harness;
    const ValueMap result = scan(harness, tree);
    EXPECT_EQ(groupPaths(result, tree),
              (std::vector<std::vector<std::string>>{{path("three.bin"), path("two.bin")}}));
}

TEST(DuplicatesTest, GroupsComeLargestWastedFirst) {
    TempTree tree;
    // Two copies of the largest file waste the most, though five copies of
    // a smaller one are more files.
    for (int i = 0; i < 5; ++i)
        writeFile(tree, "five/" + std::to_string(i), 70'000, 'f', 'f');
    for (int i = 0; i < 4; ++i)
        writeFile(tree, "four/" + std::to_string(i), 90'000, 'g', 'g');
    for (int i = 0; i < 2; ++i)
        writeFile(tree, "pair/" + std::to_string(i), 300'000, 'h', 'h');
    ScanHarness harness;
    const ValueMap result = scan(harness, tree);
    std::vector<std::int64_t> wasted;
    for (const auto& group : listOf(result, "groups"))
        wasted.push_back(numberOf(group, "wasted"));
    // Pair: 1 * 300,000. Five: 4 * 70,000. Four: 3 * 90,000. Sorted by file size, "four" would
    // come before "five"; sorted by number of copies, "pair" would come last.
    EXPECT_EQ(wasted, (std::vector<std::int64_t>{300'000, 280'000, 270'000}));
    EXPECT_EQ(numberOf(result, "wasted"), 850'000);
}

TEST(DuplicatesTest, HardLinksOfOneFileAreOneFileNotCopies) {
    TempTree tree;
    const fs::path original = tree.file("b/original.bin", 100'000);
    if (!tryHardLink(original, tree.root() / "c-link.bin"))
        GTEST_SKIP() << "hard links cannot be made here";
    ScanHarness harness;
    // Two names of one file hold its bytes once, so removing one would free nothing and there is
    // no group.
    EXPECT_TRUE(listOf(scan(harness, tree), "groups").empty());
    // A real copy makes a group of two distinct files, the linked one under
    // its first name in path order.
    tree.file("d/copy.bin", 100'000);
    const ValueMap result = scan(harness, tree);
    EXPECT_EQ(groupPaths(result, tree), (std::vector<std::vector<std::string>>{
                                            {path("b/original.bin"), path("d/copy.bin")}}));
    // Only two distinct files are in the group, so one copy is wasted, although all three names
    // count as scanned.
    EXPECT_EQ(numberOf(result, "wasted"), 100'000);
    EXPECT_EQ(numberOf(result, "scanned"), 3);
}

TEST(DuplicatesTest, CopiesInHiddenOrSkippedFoldersOrBehindLinksAreNotFound) {
    TempTree outside;
    outside.file("copy.bin", 80'000);
    TempTree tree;
    tree.file("mine.bin", 80'000);
    tree.file("node_modules/copy.bin", 80'000);
    tree.file("secret/copy.bin", 80'000);
    hideEntry(tree.root() / "secret");
    const bool linked = tryDirectoryLink(outside.root(), tree.root() / "linked");
    ScanHarness harness;
    const ValueMap result = scan(harness, tree);
    EXPECT_TRUE(listOf(result, "groups").empty());
    // Only mine.bin is counted. The other three copies are left out of the walk itself, not merely
    // out of the groups.
    EXPECT_EQ(numberOf(result, "scanned"), 1);
    if (!linked) GTEST_SKIP() << "links cannot be made here: " << lastLinkFailure();
}

TEST(DuplicatesTest, NothingLargeEnoughGivesAnEmptyAnswer) {
    TempTree tree;
    tree.file("a.bin", 100);
    tree.file("b.bin", 100);
    ScanHarness harness;
    // Files below the minimum still count as scanned, and the reply keeps all its keys when there
    // are no groups.
    EXPECT_EQ(scan(harness, tree), (ValueMap{{"groups", ValueList{}},
                                             {"root", tree.text()},
                                             {"scanned", std::int64_t{2}},
                                             {"wasted", std::int64_t{0}},
                                             {"keepProblems", ValueList{}},
                                             {"cancelled", false}}));
}

TEST(DuplicatesTest, SmallFilesAreMatchedOnTheirPrefixDigestAlone) {
    TempTree tree;
    for (const char* name : {"x1", "x2"})
        std::ofstream(tree.root() / name, std::ios::binary) << "abc";
    tree.file("e1", 0);
    tree.file("e2", 0);
    ScanHarness harness;
    // A minimum of 0 lets the empty files take part as well.
    const ValueMap result = scan(harness, tree, 0);
    std::set<std::string> hashes;
    for (const auto& group : listOf(result, "groups"))
        hashes.insert(textOf(group, "hash"));
    // One group holds the two "abc" files and the other the two empty ones. A set is used because
    // only the digests matter here, not the order of the groups.
    EXPECT_EQ(hashes, (std::set<std::string>{
                          "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
                          "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"}));
    // The spare "abc" copy wastes 3 bytes, the spare empty file none.
    EXPECT_EQ(numberOf(result, "wasted"), 3);
}

TEST(DuplicatesTest, AFileThatEndsEarlyWhenReadInFullDropsOut) {
    TempTree tree;
    // The first bucket is settled by its prefixes alone; when it reports,
    // one copy of the second bucket is cut short before being read whole.
    writeFile(tree, "settled/1", 80'000, '1', '1');
    writeFile(tree, "settled/2", 80'000, '2', '2');
    // Both files of the pair start out equal and would form a group if nothing happened during the
    // scan.
    const fs::path victim = tree.file("pair/a.bin", 200'000);
    tree.file("pair/b.bin", 200'000);
    ScanHarness harness;
    // The hook runs inside the scan. Records with an empty path are passed over, and cutting the
    // file to the same length again does no harm. What remains is still longer than 64 KiB, so the
    // prefix gives no sign of the change.
    harness.onRecord([&victim](const Value& record, ServiceContext&) {
        if (!textOf(record, "path").empty()) fs::resize_file(victim, 100'000);
    });
    const ValueMap result = scan(harness, tree);
    EXPECT_TRUE(listOf(result, "groups").empty());
    EXPECT_EQ(numberOf(result, "wasted"), 0);
}

TEST(DuplicatesTest, CancelMidWalkFormsNoGroups) {
    TempTree tree;
    for (int i = 0; i < 600; ++i)
        tree.file("d" + std::to_string(i % 10) + "/" + std::to_string(i), 100);
    // One thread makes the stop fall at a fixed count, 500 of the 600 files.
    const ScopedScanThreads oneThread(1);
    ScanHarness harness;
    harness.cancelAtRecord("dupes", 1);
    const ValueMap result = scan(harness, tree, 0);
    EXPECT_EQ(result.at("cancelled"), Value(true));
    EXPECT_TRUE(listOf(result, "groups").empty()); // all 600 are copies
    EXPECT_EQ(numberOf(result, "scanned"), 500);
    EXPECT_EQ(textOf(harness.records().back(), "path"), "");
}

TEST(DuplicatesTest, CancelMidHashKeepsTheGroupsFormedSortedAndTrue) {
    TempTree tree;
    const int pairs = 8;
    // Each pair has its own size, from 71,000 to 78,000 bytes, and its own fill character, so a
    // file can match only its partner.
    for (int i = 1; i <= pairs; ++i)
        for (const char* copy : {"a", "b"})
            writeFile(tree, std::to_string(i) + copy, 70'000 + 1000 * static_cast<size_t>(i),
                      static_cast<char>('a' + i), 'z');
    ScanHarness harness;
    harness.cancelAtRecord("dupes", 1);
    const ValueMap result = scan(harness, tree);
    EXPECT_EQ(result.at("cancelled"), Value(true));
    const auto groups = listOf(result, "groups");
    // How many pairs are finished at the stop is not fixed, so only the limits are tested: at
    // least one group, but not all eight.
    EXPECT_GE(groups.size(), 1u);
    EXPECT_LT(groups.size(), static_cast<size_t>(pairs));
    // Starting at the largest value lets the first group pass the check for falling order.
    std::int64_t previous = INT64_MAX, total = 0;
    for (const auto& group : groups) {
        const auto paths = listOf(group, "paths");
        ASSERT_EQ(paths.size(), 2u);
        const std::string first = paths[0].as<std::string>(), second = paths[1].as<std::string>();
        // Names such as "3a" and "3b" differ only in their last character. With that cut off, both
        // must give the same number, which proves the group is a true pair.
        EXPECT_EQ(first.substr(0, first.size() - 1), second.substr(0, second.size() - 1));
        EXPECT_LE(numberOf(group, "wasted"), previous);
        previous = numberOf(group, "wasted");
        total += previous;
    }
    // The total has to cover just the groups in the reply, not the pairs left unread.
    EXPECT_EQ(numberOf(result, "wasted"), total);
}

} // namespace
