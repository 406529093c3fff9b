// Which copies of a duplicate group go: the rule that picks the kept copy,
// and the check on the disk that leaves a changed group alone.

#include "cli/duplicate_plan.h"
#include "cli/platform/full_path.h"
#include "host/scan/digest_text.h"
#include "host/scan/file_digests.h"
#include "support/files.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace orvane;
using namespace orvane::cli;
namespace fs = std::filesystem;

namespace {

// A group as the host gives it: its copies' paths and times, in order.
host::Value groupOf(std::initializer_list<std::pair<std::string, std::int64_t>> copies) {
    // Two parallel lists: the time at an index belongs to the path at the same index, and
    // keptCopy() answers with such an index.
    host::ValueList paths, modified;
    for (const auto& [path, time] : copies) {
        paths.emplace_back(path);
        modified.emplace_back(time);
    }
    return host::ValueMap{{"paths", std::move(paths)}, {"modified", std::move(modified)}};
}

TEST(DuplicatePlanTest, KeepRulesPickOneCopy) {
    const std::string a = fullPath("/data/a/x"), b = fullPath("/data/b/x"),
                      c = fullPath("/data/c/x");
    // b at index 1 is the newest with 500 and c at index 2 the oldest with 100, while path order
    // puts a first, so no two of these rules agree by accident.
    const host::Value files = groupOf({{a, 300}, {b, 500}, {c, 100}});
    const host::Value tied = groupOf({{a, 500}, {b, 500}});
    // For "in:/data" all three copies qualify and the first is kept, although b is newer. A rule
    // may also name the copy itself, as "in:/data/b/x" does, and a slash at the end changes
    // nothing.
    const struct {
        const char* rule;
        const host::Value& files;
        std::optional<std::size_t> kept;
    } cases[] = {
        {"newest", files, 1},
        {"oldest", files, 2},
        {"newest", tied, 0}, // a tie keeps the first in path order
        {"oldest", tied, 0},
        {"in:/data/c", files, 2},
        {"in:/data/c/", files, 2},
        {"in:/data", files, 0},
        {"in:/data/b/x", files, 1},
        {"in:/data/a2", files, std::nullopt}, // whole components only
        {"in:/elsewhere", files, std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.rule);
        const auto rule = parseKeepRule(test.rule);
        ASSERT_TRUE(rule);
        EXPECT_EQ(keptCopy(test.files, *rule), test.kept);
    }
    // The text has to match exactly: a space at the end is not trimmed, and "in:" needs a folder
    // after it.
    for (const char* bad : {"", "latest", "in:", "newest "})
        EXPECT_FALSE(parseKeepRule(bad)) << bad;
}

// Three copies with the same bytes on the disk, and the group a scan would report for them. A test
// changes the files after construction, so that the group describes a state that no longer holds
// when planGroup() looks.
struct Fixture {
    test::TempTree tree;
    std::string newest, middle, oldest;
    host::Value group;

    Fixture() {
        newest = test::textOf(tree.root() / "b" / "same.dat");
        middle = test::textOf(tree.root() / "c" / "same.dat");
        oldest = test::textOf(tree.root() / "a" / "same.dat");
        test::writeFile(tree.root() / "a" / "same.dat", 3000, "copy", 3);
        test::writeFile(tree.root() / "b" / "same.dat", 3000, "copy", 1);
        test::writeFile(tree.root() / "c" / "same.dat", 3000, "copy", 2);
        std::vector<std::uint8_t> buffer;
        // One digest serves the whole group, since the three files have the same size and seed.
        const auto digest = host::scan::digestOfFile(newest, -1, buffer);
        // These times give the same order of age as the files but are not their real times. The
        // plan accepts the group all the same, so its check of the disk does not rest on them.
        group = groupOf({{oldest, 100}, {newest, 300}, {middle, 200}});
        auto& map = *group.getIf<host::ValueMap>();
        map.emplace("size", std::int64_t{3000});
        map.emplace("hash", digest ? host::scan::digestText(digest->sha256) : std::string());
    }
};

TEST(DuplicatePlanTest, AGroupAsScannedLosesEveryCopyButTheKeptOne) {
    Fixture fixture;
    const GroupPlan plan = planGroup(fixture.group, *parseKeepRule("newest"));
    EXPECT_EQ(plan.kept, fixture.newest);
    // The doomed copies keep the order of the group: oldest, then middle.
    EXPECT_EQ(plan.doomed, (std::vector<std::string>{fixture.oldest, fixture.middle}));
    EXPECT_TRUE(plan.notes.empty());
    EXPECT_FALSE(plan.changed);
}

TEST(DuplicatePlanTest, AKeptCopyNoLongerAsScannedLeavesTheGroupAlone) {
    // Each change defeats a simpler check: the same size with other bytes needs the digest, and a
    // folder at the path shows that existing is not enough.
    const struct {
        const char* change;
        void (*apply)(const Fixture&);
    } cases[] = {
        {"same size, other bytes",
         [](const Fixture& f) { test::writeFile(f.newest, 3000, "edit"); }},
        {"other size", [](const Fixture& f) { test::writeFile(f.newest, 2999, "copy"); }},
        {"gone", [](const Fixture& f) { fs::remove(f.newest); }},
        {"a folder now",
         [](const Fixture& f) {
             fs::remove(f.newest);
             fs::create_directory(f.newest);
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.change);
        // Built anew for each case, as the change before has spoilt the files.
        Fixture fixture;
        test.apply(fixture);
        const GroupPlan plan = planGroup(fixture.group, *parseKeepRule("newest"));
        EXPECT_TRUE(plan.kept.empty());
        // The other two copies are still intact, but without a confirmed copy to keep nothing may
        // go.
        EXPECT_TRUE(plan.doomed.empty());
        EXPECT_TRUE(plan.changed);
        // Has to stop the test when it fails, because the next line reads the first note.
        ASSERT_EQ(plan.notes.size(), 1u);
        EXPECT_NE(plan.notes[0].find(fixture.newest), std::string::npos) << plan.notes[0];
    }
}

TEST(DuplicatePlanTest, ACopyThatChangedIsLeftAloneAndAGoneOneIsNoFault) {
    Fixture fixture;
    // Still 3000 bytes, so the size alone would not show that this copy is now something else.
    test::writeFile(fixture.oldest, 3000, "mine now");
    fs::remove(fixture.middle);
    const GroupPlan plan = planGroup(fixture.group, *parseKeepRule("newest"));
    EXPECT_EQ(plan.kept, fixture.newest);
    EXPECT_TRUE(plan.doomed.empty());
    // One note for the altered copy and one for the missing one. The altered copy is what sets
    // changed, as the second half shows.
    EXPECT_EQ(plan.notes.size(), 2u);
    EXPECT_TRUE(plan.changed);

    Fixture gone;
    fs::remove(gone.middle);
    const GroupPlan onlyGone = planGroup(gone.group, *parseKeepRule("newest"));
    // A copy that is already gone does not hold up the rest: the oldest is still doomed and the
    // group does not count as changed.
    EXPECT_EQ(onlyGone.doomed, std::vector<std::string>{gone.oldest});
    EXPECT_FALSE(onlyGone.changed);
}

TEST(DuplicatePlanTest, AKeptCopyReplacedByALinkLeavesTheGroupAlone) {
    Fixture fixture;
    // The path has to be free first, as creating a link does not replace a file.
    fs::remove(fixture.newest);
    std::error_code error;
    // The link points at a copy that would be deleted: following it would
    // take the last copy.
    fs::create_symlink(fixture.oldest, fixture.newest, error);
    // Creating links can be refused, as on Windows without the needed right; the test is then
    // skipped and not failed.
    if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
    const GroupPlan plan = planGroup(fixture.group, *parseKeepRule("newest"));
    EXPECT_TRUE(plan.kept.empty());
    EXPECT_TRUE(plan.doomed.empty());
    EXPECT_TRUE(plan.changed);
}

TEST(DuplicatePlanTest, NoCopyInTheFolderLeavesTheGroupAloneWithoutFault) {
    Fixture fixture;
    // No copy lies in z, so the rule picks none. That is reported in a note but is no change on
    // the disk, so changed stays false, unlike for a kept copy that was altered.
    const GroupPlan plan =
        planGroup(fixture.group, *parseKeepRule("in:" + test::textOf(fixture.tree.root() / "z")));
    EXPECT_TRUE(plan.kept.empty());
    EXPECT_TRUE(plan.doomed.empty());
    EXPECT_FALSE(plan.changed);
    EXPECT_EQ(plan.notes.size(), 1u);
}

} // namespace
