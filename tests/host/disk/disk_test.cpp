/*
 * Runs the disk analysis over small temporary folder trees and checks the tree of nodes it replies
 * with. Each test creates its files first, scans them through a ScanHarness by way of analyze(),
 * then picks nodes out of the reply with child() and compares sizes, file counts, paths and times.
 * For replies with many nodes, expectConsistent() goes down through the levels and checks sums and
 * order. The pointers from child() lead into the reply, so the reply has to stay alive while they
 * are used.
 */
#include "../scan_fixtures.h"
#include "../scan_harness.h"
#include "../support/temp_tree.h"
#include "host/platform/folder_listing.h"
#include "host/services/disk/disk.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane::host;
using namespace orvane::test;
namespace fs = std::filesystem;

namespace {

// The depth counts levels of nodes below the root: 1 lists the root's own entries, 0 lists none.
// Sizes and file counts cover the whole subtree whatever the depth.
ValueMap analyze(ScanHarness& harness, const std::string& root, std::int64_t depth) {
    return harness.run(services::analyzeDisk, ValueMap{{"path", root}, {"depth", depth}});
}

// Gives the first entry with that name, or null if there is none. Tests dereference the result
// where the node has to exist and compare it with null where its absence is the point.
const Value* child(const ValueList& children, std::string_view name) {
    for (const auto& item : children)
        if (textOf(item, "name") == name) return &item;
    return nullptr;
}
const Value* child(const Value& node, std::string_view name) {
    return child(listOf(node, "children"), name);
}
// The root comes back as a ValueMap and the nodes below it as Values, so the lookup is needed for
// both.
const Value* child(const ValueMap& node, std::string_view name) {
    return child(listOf(node, "children"), name);
}

// Sizes in the order of the reply, with the node for folded children included: a folder of 45
// sized files gives 41 numbers.
std::vector<std::int64_t> childSizes(const Value& node) {
    std::vector<std::int64_t> sizes;
    for (const auto& item : listOf(node, "children"))
        sizes.push_back(numberOf(item, "size"));
    return sizes;
}

// What holds for every node: sizes add up, at most 40 real children,
// largest first.
void expectConsistent(const Value& node) {
    const auto& children = listOf(node, "children");
    std::int64_t size = 0, files = 0, real = 0;
    for (const auto& item : children) {
        size += numberOf(item, "size");
        files += numberOf(item, "files");
        // Only the node for folded children carries "isOther" as true, so it is left out of the
        // limit of forty and of the order check below.
        real += item["isOther"] == Value(true) ? 0 : 1;
        expectConsistent(item);
    }
    EXPECT_LE(real, 40);
    // A folder at the depth limit has a size but an empty list. Without this return its size, say
    // 30, would be compared with a sum of 0.
    if (children.empty()) return;
    EXPECT_EQ(size, numberOf(node, "size")) << textOf(node, "path");
    // Dropped children take their file counts with them.
    EXPECT_LE(files, numberOf(node, "files")) << textOf(node, "path");
    // Only the first `real` sizes have to fall, because the folding node stands last and can
    // outweigh the child before it: with files of 1 to 45 bytes, 15 follows 6. Equal neighbours
    // pass.
    const auto sizes = childSizes(node);
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.begin() + real, std::greater<>()));
}

TEST(DiskTest, DepthOneGivesFilesAsLeavesAndFoldersWithTheirWholeSubtree) {
    TempTree tree;
    tree.file("top.bin", 5);
    tree.file("docs/a.bin", 10);
    tree.file("docs/deep/er/b.bin", 20);
    tree.folder("empty");
    ScanHarness harness;
    const ValueMap result = analyze(harness, tree.text(), 1);
    EXPECT_EQ(result.at("name"), Value(tree.text()));
    EXPECT_EQ(result.at("path"), Value(tree.text()));
    // 5 + 10 + 20: b.bin counts although it lies two folders below docs, deeper than the nodes go.
    EXPECT_EQ(numberOf(result, "size"), 35);
    EXPECT_EQ(numberOf(result, "files"), 3);
    EXPECT_EQ(numberOf(result, "scanned"), 3);
    EXPECT_EQ(result.at("isDir"), Value(true));
    EXPECT_EQ(result.at("cancelled"), Value(false));
    ASSERT_EQ(listOf(result, "children").size(), 2u); // the empty folder has no node
    const Value& docs = *child(result, "docs");
    const Value& top = *child(result, "top.bin");
    // Comparing whole maps also fixes the set of keys: a folder has "kinds", a file such as
    // top.bin below has not. The time is not known beforehand, so it is copied from the node
    // itself and its value is not tested here.
    EXPECT_EQ(docs, Value(ValueMap{{"name", "docs"},
                                   {"path", walkPath(tree.text(), "docs")},
                                   {"size", std::int64_t{30}},
                                   {"files", std::int64_t{2}},
                                   {"isDir", true},
                                   {"modified", docs["modified"]},
                                   {"kinds", ValueMap{{"other", std::int64_t{30}}}},
                                   {"children", ValueList{}}}));
    EXPECT_EQ(top, Value(ValueMap{{"name", "top.bin"},
                                  {"path", walkPath(tree.text(), "top.bin")},
                                  {"size", std::int64_t{5}},
                                  {"files", std::int64_t{1}},
                                  {"isDir", false},
                                  {"modified", top["modified"]},
                                  {"children", ValueList{}}}));
}

// Beside its size, a folder gives its bytes by file kind (all of them,
// deeper than the depth and folded into "other" too) and the newest time
// of the files below it; a file gives its own time.
TEST(DiskTest, FoldersGiveBytesByKindAndTheNewestTimeBelow) {
    TempTree tree;
    tree.file("media/clip.MKV", 100);
    tree.file("media/deep/er/photo.jpg", 30);
    tree.file("media/notes", 7);
    for (int i = 0; i < 41; ++i)
        tree.file("media/many/" + std::to_string(i) + ".pdf", 2);
    // All offsets start from one instant and are whole hours, so the differences below are exact
    // in seconds. The clip ends up 400 days back, the notes 40 and the photo 4, while the PDFs
    // keep their creation time and stay the newest.
    const auto now = fs::last_write_time(tree.root() / "media/notes");
    fs::last_write_time(tree.root() / "media/clip.MKV", now - std::chrono::hours(24 * 400));
    fs::last_write_time(tree.root() / "media/deep/er/photo.jpg", now - std::chrono::hours(24 * 4));
    fs::last_write_time(tree.root() / "media/notes", now - std::chrono::hours(24 * 40));
    ScanHarness harness;
    // Depth 2 lists the entries of media but nothing inside "deep" or "many", whose bytes and
    // times must still reach media.
    const ValueMap result = analyze(harness, tree.text(), 2);
    const Value& media = *child(result, "media");
    // The 41 PDFs of 2 bytes give 82. The upper-case extension of clip.MKV still counts as video,
    // and the file without an extension goes to "other".
    EXPECT_EQ(media["kinds"], Value(ValueMap{{"video", std::int64_t{100}},
                                             {"image", std::int64_t{30}},
                                             {"doc", std::int64_t{82}},
                                             {"other", std::int64_t{7}}}));
    EXPECT_EQ(result.at("kinds"), media["kinds"]);
    const std::int64_t clip = numberOf(*child(media, "clip.MKV"), "modified");
    const std::int64_t notes = numberOf(*child(media, "notes"), "modified");
    // 400 - 40 = 360 days, in seconds.
    EXPECT_EQ(notes - clip, 360 * 24 * 3600);
    // The folder "deep" takes its time from photo.jpg, two levels further down: 40 - 4 = 36 days
    // after the notes.
    EXPECT_EQ(numberOf(*child(media, "deep"), "modified") - notes, 36 * 24 * 3600);
    // The newest file lies below the depth the tree lists, and still counts.
    EXPECT_EQ(numberOf(media, "modified"), numberOf(*child(media, "many"), "modified"));
    EXPECT_GE(numberOf(media, "modified"), numberOf(*child(media, "deep"), "modified"));
}

TEST(DiskTest, ChildrenBeyondFortyFoldIntoOneOtherNode) {
    TempTree tree;
    for (int size = 1; size <= 45; ++size)
        tree.file("many/" + std::to_string(size), static_cast<std::uintmax_t>(size));
    // Forty-one files, one over the limit, the smallest with no bytes at all.
    for (int size = 0; size <= 40; ++size)
        tree.file("fortyone/" + std::to_string(size), static_cast<std::uintmax_t>(size));
    ScanHarness harness;
    const ValueMap result = analyze(harness, tree.text(), 5);
    const Value& many = *child(result, "many");
    auto sizes = childSizes(many);
    ASSERT_EQ(sizes.size(), 41u);
    EXPECT_EQ(sizes.front(), 45);
    // The forty kept sizes run from 45 down to 6. Sizes 1 to 5 are left to fold, and 1 + 2 + 3 + 4
    // + 5 = 15.
    EXPECT_EQ(sizes[39], 6);
    // The folding node has no path and reports 0 files although it stands for five. This is why
    // expectConsistent() lets the children's file counts fall short of the folder's, but not their
    // sizes.
    EXPECT_EQ(listOf(many, "children").back(), Value(ValueMap{{"name", "\xE2\x80\xA6"},
                                                              {"path", ""},
                                                              {"size", std::int64_t{15}},
                                                              {"files", std::int64_t{0}},
                                                              {"isDir", false},
                                                              {"children", ValueList{}},
                                                              {"isOther", true}}));
    // The one dropped child is empty: nothing to fold, so no other node.
    const Value& fortyOne = *child(result, "fortyone");
    EXPECT_EQ(listOf(fortyOne, "children").size(), 40u);
    EXPECT_EQ(child(fortyOne, "\xE2\x80\xA6"), nullptr);
    expectConsistent(Value(result));
}

// Many files of one size: the forty kept are the largest, then the first
// names, whatever order the folder lists them in.
TEST(DiskTest, EqualSizesAreKeptByNameAmongManyFiles) {
    TempTree tree;
    // Files are created from the highest number down, so creation order is the reverse of the name
    // order expected in the reply.
    for (int i = 199; i >= 0; --i) {
        // Padding to three digits makes text order agree with number order: "f009" comes before
        // "f010".
        const std::string name = (i < 10 ? "f00" : i < 100 ? "f0" : "f") + std::to_string(i);
        tree.file("same/" + name, i == 150 ? 100 : i == 20 ? 50 : 7);
    }
    tree.file("same/sub/inner.bin", 7);
    ScanHarness harness;
    const ValueMap result = analyze(harness, tree.text(), 2);
    const Value& same = *child(result, "same");
    std::vector<std::string> names;
    for (const auto& item : listOf(same, "children"))
        names.push_back(textOf(item, "name"));
    std::vector<std::string> expected{"f150", "f020"};
    // After the two large files 38 places remain, filled by f000 to f038 without f020. The numbers
    // stay below 100, so two prefixes are enough.
    for (int i = 0; expected.size() < 40; ++i)
        if (i != 20) expected.push_back((i < 10 ? "f00" : "f0") + std::to_string(i));
    expected.push_back("\xE2\x80\xA6");
    EXPECT_EQ(names, expected);
    // 200 files and the folder "sub" make 201 entries. Less the 40 kept, 161 are folded, each of 7
    // bytes, since both larger files are among the kept.
    EXPECT_EQ(numberOf(listOf(same, "children").back(), "size"), 161 * 7);
    expectConsistent(Value(result));
}

TEST(DiskTest, HiddenFilesCountLinksAndLoopsDoNot) {
    TempTree outside;
    outside.file("big.bin", 5000);
    TempTree tree;
    tree.file("shown.bin", 10);
    hideEntry(tree.file("secret.bin", 20));
    tree.file("private/inner.bin", 30);
    hideEntry(tree.root() / "private");
    tree.file("node_modules/pkg.js", 40); // no names are skipped here
    // The first link that fails stops the chain. The checks below hold with whichever links were
    // made, as none of them may add a file or a node.
    const bool linked = tryDirectoryLink(outside.root(), tree.root() / "to-outside") &&
                        tryDirectoryLink(tree.root(), tree.root() / "loop") &&
                        tryFileLink(outside.root() / "big.bin", tree.root() / "big-link.bin");
    ScanHarness harness;
    const ValueMap result = analyze(harness, tree.text(), 3);
    // 10 + 20 + 30 + 40. Following "to-outside" or the file link would add 5000 bytes, and
    // following "loop" would meet the same tree again.
    EXPECT_EQ(numberOf(result, "size"), 100);
    EXPECT_EQ(numberOf(result, "scanned"), 4);
    EXPECT_EQ(listOf(result, "children").size(), 4u);
    // The skip stands last so that the hidden files are checked even where links cannot be made.
    if (!linked) GTEST_SKIP() << "links cannot be made here: " << lastLinkFailure();
}

TEST(DiskTest, AFileWithTwoNamesIsCountedOnceUnderOneOfThem) {
    TempTree tree;
    const fs::path original = tree.file("a/one.bin", 700);
    tree.file("a/other.bin", 1);
    tree.folder("b");
    if (!tryHardLink(original, tree.root() / "b" / "two.bin"))
        GTEST_SKIP() << "hard links cannot be made here";
    ScanHarness harness;
    const ValueMap result = analyze(harness, tree.text(), 5);
    // 700 + 1: the bytes with two names enter the total once.
    EXPECT_EQ(numberOf(result, "size"), 701);
    EXPECT_EQ(numberOf(result, "scanned"), 2);
    // other.bin gives folder "a" a node in either case, so this lookup does not depend on which
    // name was counted.
    const Value* inA = child(*child(result, "a"), "one.bin");
    // Folder "b" holds nothing but the second name. If the file is counted under "a", "b" is like
    // an empty folder and has no node.
    const Value* b = child(result, "b");
    EXPECT_NE(inA == nullptr, b == nullptr); // exactly one of the names has the file
    expectConsistent(Value(result));
}

// The four names share the start "photos", and the space and the dot sort before a path separator
// while "2" sorts after it. A walk that matched folders by text prefix alone would mix them up.
TEST(DiskTest, EqualPrefixesWithDifferentTailsAreDistinctNodes) {
    TempTree tree;
    tree.file("photos/a.jpg", 1);
    tree.file("photos 2020/b.jpg", 2);
    tree.file("photos2/c.jpg", 4);
    tree.file("photos.zip", 8);
    ScanHarness harness;
    const ValueMap result = analyze(harness, tree.text(), 2);
    // Each size is a different power of two, so merged nodes would show in the sum: "photos"
    // joined with "photos 2020" would give 3.
    EXPECT_EQ(childSizes(Value(result)), (std::vector<std::int64_t>{8, 4, 2, 1}));
    EXPECT_EQ(textOf(*child(result, "photos 2020"), "path"), walkPath(tree.text(), "photos 2020"));
    EXPECT_EQ(textOf(listOf(*child(result, "photos"), "children").front(), "path"),
              walkPath(tree.text(), "photos/a.jpg"));
}

TEST(DiskTest, RootWithATrailingSeparatorGetsNoSecondOne) {
    TempTree tree;
    tree.file("sub/x.bin", 3);
    // Joining with an empty name yields the same folder with a separator at its end.
    const std::string root = platform::joinPath(tree.text(), "");
    ScanHarness harness;
    const ValueMap result = analyze(harness, root, 2);
    // The root is named just as it was asked for, separator included, and child paths are appended
    // straight to it.
    EXPECT_EQ(result.at("name"), Value(root));
    const Value& sub = *child(result, "sub");
    EXPECT_EQ(textOf(sub, "path"), root + "sub");
    EXPECT_EQ(textOf(listOf(sub, "children").front(), "path"), walkPath(root + "sub", "x.bin"));
}

TEST(DiskTest, DepthZeroOrLessGivesTheRootTotalsAlone) {
    TempTree tree;
    tree.file("a/b.bin", 3);
    tree.file("c.bin", 4);
    // A negative depth has to behave like 0: the walk still covers the whole tree, only the nodes
    // are left out.
    for (const std::int64_t depth : {0, -1}) {
        SCOPED_TRACE(depth);
        ScanHarness harness;
        const ValueMap result = analyze(harness, tree.text(), depth);
        EXPECT_EQ(numberOf(result, "size"), 7);
        EXPECT_EQ(numberOf(result, "files"), 2);
        EXPECT_TRUE(listOf(result, "children").empty());
    }
}

TEST(DiskTest, DeepTreeFoldsIntoTheLevelOfTheDepthAndEveryNodeAddsUp) {
    TempTree tree;
    // i % 3 and i % 5 repeat together every 15 files, so 15 second-level folders get 8 files each.
    // File 7, for example, becomes l1-1/l2-2/l3/l4/f7 with 7 bytes.
    for (int i = 0; i < 120; ++i)
        tree.file("l1-" + std::to_string(i % 3) + "/l2-" + std::to_string(i % 5) + "/l3/l4/f" +
                      std::to_string(i),
                  static_cast<std::uintmax_t>(i));
    ScanHarness harness;
    const ValueMap result = analyze(harness, tree.text(), 2);
    expectConsistent(Value(result));
    // This l2 folder lies at the depth limit. Its list is empty, yet the files three levels below
    // it are in its count.
    const Value& level2 = listOf(listOf(result, "children").front(), "children").front();
    EXPECT_TRUE(listOf(level2, "children").empty());
    EXPECT_GT(numberOf(level2, "files"), 0);
}

TEST(DiskTest, DepthAskedBeyondTheBoundGivesNodesToTheBound) {
    TempTree tree;
    std::string chain;
    // The file lies below 70 nested folders, so the chain is longer than the bound on the depth.
    for (int level = 0; level < 70; ++level)
        chain += "d/";
    tree.file(chain + "f.bin", 5);
    ScanHarness harness;
    const ValueMap result = analyze(harness, tree.text(), 1'000'000);
    int levels = 0;
    // Every folder here has one entry, so following the front of each list walks the whole chain.
    // The counter rises once for each list that is not empty.
    for (const Value* node = &result.at("children"); !node->as<ValueList>().empty(); ++levels)
        node = &node->as<ValueList>().front()["children"];
    // Nodes stop at 64 levels. The folders below that and the file itself have no node, but the
    // file's 5 bytes still reach the root.
    EXPECT_EQ(levels, 64);
    EXPECT_EQ(numberOf(result, "size"), 5);
}

TEST(DiskTest, CancelMidWalkReturnsTheTreeSoFarFlagged) {
    TempTree tree;
    for (int i = 0; i < 2100; ++i)
        tree.file("d" + std::to_string(i % 30) + "/" + std::to_string(i), 3);
    // With a single scan thread the walk stops at a repeatable count, which the exact numbers
    // below rely on.
    const ScopedScanThreads oneThread(1);
    ScanHarness harness;
    harness.cancelAtRecord("disk", 1);
    const ValueMap result = analyze(harness, tree.text(), 3);
    EXPECT_EQ(result.at("cancelled"), Value(true));
    // 2000 of the 2100 files were counted before the stop, and at 3 bytes each they make 6000.
    // Totals and tree must agree on that partial result.
    EXPECT_EQ(numberOf(result, "scanned"), 2000);
    EXPECT_EQ(numberOf(result, "files"), 2000);
    EXPECT_EQ(numberOf(result, "size"), 6000);
    expectConsistent(Value(result));
    // A cancelled scan still ends with a closing record: its path is empty and its numbers equal
    // those of the reply.
    const Value last = harness.records().back();
    EXPECT_EQ(last, Value(ValueMap{{"task", "disk"},
                                   {"path", ""},
                                   {"count", numberOf(result, "scanned")},
                                   {"bytes", numberOf(result, "size")}}));
}

// A root that does not exist is no error: it gives a folder node with zero totals and is not
// marked as cancelled. The comparison of whole maps also requires that there is no "modified" key.
TEST(DiskTest, MissingRootGivesAnEmptyRootNode) {
    TempTree tree;
    const std::string root = tree.text("missing");
    ScanHarness harness;
    EXPECT_EQ(analyze(harness, root, 3), (ValueMap{{"name", root},
                                                   {"path", root},
                                                   {"size", std::int64_t{0}},
                                                   {"files", std::int64_t{0}},
                                                   {"isDir", true},
                                                   {"children", ValueList{}},
                                                   {"kinds", ValueMap{}},
                                                   {"scanned", std::int64_t{0}},
                                                   {"cancelled", false}}));
}

} // namespace
