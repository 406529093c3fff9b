/*
 * Checks that scans, the junk table and the deletion leave alone what the keep rules cover, and
 * that editing the list spares the user's own lines. The rules arrive by two roads: the large-file
 * and duplicate scans find the list through XDG_CONFIG_HOME, which KeepListFixture points at a
 * temporary folder, while the junk scan and the deletion are handed a KeepRules parsed in the
 * test. The editing tests name the list file directly. Deletion and editing are judged by what is
 * on disk afterwards as well as by the returned result.
 */
#include "../junk/junk_fixture_linux.h"
#include "../linux/env_override.h"
#include "../scan_harness.h"
#include "host/platform/folder_listing.h"
#include "host/services/deletion/delete_items.h"
#include "host/services/duplicates/duplicates.h"
#include "host/services/junk/junk_scan.h"
#include "host/services/keep/keep.h"
#include "host/services/large_files/large_files.h"
#include "host/services/trash/trash_linux.h"
#include "support/deletion_request.h"
#include "support/junk_result.h"
#include "support/recording_context.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace orvane::host;
using namespace orvane::host::services;
using namespace orvane::test;
namespace fs = std::filesystem;

namespace {

// A keep-list in a configuration folder of the test's own.
struct KeepListFixture {
    // Must outlive the scans, since they look the list up through the environment when they run.
    // The variable names the parent folder; the list is orvane/keep below it.
    explicit KeepListFixture(const std::string& rules) {
        environment.set("XDG_CONFIG_HOME", config.text());
        writeContent(config.root() / "orvane/keep", rules);
    }
    TempTree config;
    EnvOverride environment;
};

// Sorted, so a test need not rely on how the scan orders files of equal size.
std::vector<std::string> itemNames(const ValueMap& result) {
    std::vector<std::string> names;
    for (const auto& item : listOf(result, "items"))
        names.push_back(textOf(item, "name"));
    std::sort(names.begin(), names.end());
    return names;
}

// Group paths are relative to the result's root, so each is joined to it before comparing. The
// groups are flattened: a test sees the members in order but not where one group ends.
std::vector<std::string> groupPaths(const ValueMap& result) {
    std::vector<std::string> paths;
    for (const auto& group : listOf(result, "groups"))
        for (const auto& path : listOf(group, "paths"))
            paths.push_back(
                platform::joinPath(textOf(Value(result), "root"), path.as<std::string>()));
    return paths;
}

TEST(KeepListLinuxTest, ScansLeaveOutWhatTheListAndTheCallKeep) {
    TempTree tree;
    for (const char* name : {"a/film.mkv", "kept/film.mkv", "b/film.mkv", "disk.iso"})
        writeContent(tree.root() / name, std::string(3000, 'x'));
    // The path rule takes out kept/film.mkv and the pattern takes out disk.iso, which leaves the
    // films in a and b. The last line has a slash but is not absolute, so it keeps nothing and
    // comes back as the one problem.
    const KeepListFixture list("# mine\n" + tree.text("kept") + "\n*.iso\nbad/relative\n");
    ScanHarness harness;
    const ValueMap large =
        harness.run(scanLargeFiles, ValueMap{{"root", tree.text()}, {"minSize", 1000}});
    EXPECT_EQ(itemNames(large), (std::vector<std::string>{"film.mkv", "film.mkv"}));
    EXPECT_EQ(listOf(large, "keepProblems").size(), 1U);
    EXPECT_EQ(textOf(listOf(large, "keepProblems")[0], "text"), "bad/relative");

    // The four files have the same 3000 bytes, disk.iso included, so without the list they would
    // form one group of four.
    const ValueMap dupes = harness.run(
        scanDuplicates, ValueMap{{"root", tree.text()}, {"minSize", 1000}, {"useCache", false}});
    EXPECT_EQ(groupPaths(dupes),
              (std::vector<std::string>{tree.text("a/film.mkv"), tree.text("b/film.mkv")}));
    // One more rule for this call only: two copies became one, no group.
    const ValueMap excluded = harness.run(scanDuplicates, ValueMap{{"root", tree.text()},
                                                                   {"minSize", 1000},
                                                                   {"useCache", false},
                                                                   {"exclude", ValueList{"b"}}});
    EXPECT_TRUE(listOf(excluded, "groups").empty());
}

TEST(KeepListLinuxTest, JunkLeavesOutKeptItemsAndItemsThatHoldOne) {
    JunkFixture fixture;
    fixture.buildEveryCategory();
    // The kept model lies two folders below app-cache, so the whole app-cache item has to be left
    // out: cleaning it would take the model along.
    const KeepRules keep = KeepRules::parse(
        fixture.tree.text("home/.cache/app-cache/models/llm.bin") + "\n*.deb\n", "/nowhere");
    RecordingContext recording;
    FreedesktopTrash trash(fixture.trashEnvironment());
    const ValueMap result =
        scanJunkTable(recording.context(), xdgJunkTable(fixture.bases), trash, keep);
    using Items = std::vector<std::string>;
    EXPECT_EQ(itemsOf(result, "userCache"), (Items{"fontconfig.cache=35"}));
    EXPECT_EQ(itemsOf(result, "systemCache"), Items{});
}

// The three requested paths are a file below the kept folder, a parent that holds that folder, and
// one no rule touches. The first two are reported as failed, and the third is still deleted.
TEST(KeepListLinuxTest, TheDeletionRefusesKeptPathsAndFoldersThatHoldThem) {
    TempTree tree;
    tree.file("work/keep/notes.txt", 10);
    tree.file("work/other.txt", 20);
    tree.file("loose.txt", 30);
    const KeepRules keep = KeepRules::parse(tree.text("work/keep"), "/nowhere");
    RecordingContext recording;
    FreedesktopTrash trash(TrashEnvironment{});
    const ValueMap result = deletePathsWith(
        recording.context(),
        deletionOf({tree.text("work/keep/notes.txt"), tree.text("work"), tree.text("loose.txt")},
                   false, {tree.text()}),
        trash, "", keep);
    EXPECT_EQ(result.at("failed"),
              Value(ValueList{tree.text("work/keep/notes.txt"), tree.text("work")}));
    EXPECT_EQ(result.at("freed"), Value(std::int64_t{30}));
    EXPECT_TRUE(fs::exists(tree.root() / "work/keep/notes.txt"));
    // No rule names this file. It stays because work is refused as a whole, not emptied around the
    // kept folder.
    EXPECT_TRUE(fs::exists(tree.root() / "work/other.txt"));
    EXPECT_FALSE(fs::exists(tree.root() / "loose.txt"));
}

TEST(KeepListLinuxTest, AddingAndRemovingKeepTheUsersOwnLines) {
    TempTree tree;
    const std::string file = tree.text("config/orvane/keep");
    writeContent(file, "# videos I keep\n~/Videos\nnot/a/rule\n");
    // One of the five entries is written: ~/Videos is already listed, the second /data/vm is a
    // repeat, a line break would make two lines of one rule, and relative is not absolute. The
    // call still succeeds.
    const ValueMap added =
        keepAddAt(file, "/home/u", {"/data/vm", "~/Videos", "/data/vm", "/a\nb", "relative"});
    ASSERT_EQ(added.at("ok"), Value(true));
    EXPECT_EQ(contentOf(file), "# videos I keep\n~/Videos\nnot/a/rule\n/data/vm\n");
    EXPECT_EQ(listOf(added, "rules").size(), 2U);
    // Lines count from 1 and the comment line counts too, so not/a/rule is number 3.
    EXPECT_EQ(numberOf(listOf(added, "problems")[0], "line"), 3);

    const ValueMap removed = keepRemoveAt(file, "/home/u", {"~/Videos"});
    EXPECT_EQ(contentOf(file), "# videos I keep\nnot/a/rule\n/data/vm\n");
    ASSERT_EQ(listOf(removed, "rules").size(), 1U);
    EXPECT_EQ(textOf(listOf(removed, "rules")[0], "text"), "/data/vm");

    // A list that does not exist yet is an empty one.
    const ValueMap fresh = keepListAt(tree.text("none/keep"), "/home/u");
    EXPECT_EQ(fresh.at("ok"), Value(true));
    EXPECT_TRUE(listOf(fresh, "rules").empty());
}

} // namespace
