/*
 * Deletes real files into a temporary trash and brings them back through the restore service. The
 * history links the two halves: a deletion writes its items there under a run name, and a restore
 * looks them up by run, by path or by both. Tests change the disk between the two steps to provoke
 * conflicts, missing items and links, then check the answer's lists, the files, the trash and the
 * history. Each fixture has its own tree, so runs do not mix between tests.
 */
#include "../history/history_home_linux.h"
#include "host/services/deletion/delete_items.h"
#include "host/services/history/history.h"
#include "host/services/history/history_runs.h"
#include "host/services/restore/restore.h"
#include "host/services/trash/trash_linux.h"
#include "support/recording_context.h"
#include "support/temp_tree.h"
#include "support/value_print.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::contentOf;
using orvane::test::RecordingContext;
using orvane::test::writeContent;
namespace fs = std::filesystem;

namespace {

// The base supplies the tree, the trash and the history location that both helpers share, so a
// restore sees exactly what an earlier trashKept recorded.
struct Fixture : orvane::test::HistoryHome {
    RecordingContext recording;

    // Deletes the paths (relative to the tree) into the bin, kept there, as
    // run `run`.
    ValueMap trashKept(const std::vector<std::string>& relative, const std::string& run) {
        // Both flags are set: the items go to the trash and stay there, which leaves something to
        // restore.
        DeletionRequest request;
        for (const auto& each : relative)
            request.paths.push_back(tree.text(each));
        request.toTrash = true;
        request.keepInTrash = true;
        request.tool = "junk";
        request.run = run;
        return deletePathsWith(recording.context(), request, trash, history);
    }

    ValueMap restore(ValueMap arguments) {
        return restoreItemsIn(recording.context(), Args(Value(std::move(arguments))), history,
                              trash);
    }

    // Lists the names in the trash's files folder. Directory order is unspecified, so they are
    // sorted before being compared.
    std::vector<std::string> trashed() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(tree.root() / "data/Trash/files"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The mode, and the modification and (unless told not to) access times to
// the nanosecond.
std::string stamp(const fs::path& path, bool withAccess = true) {
    // Reads with lstat, so a link is described itself and not its target, and no access time
    // changes. A path that cannot be read gives "missing", which matches no real stamp.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return "missing";
    std::ostringstream text;
    text << std::oct << (info.st_mode & 07777) << std::dec << " m" << info.st_mtim.tv_sec << "."
         << info.st_mtim.tv_nsec;
    if (withAccess) text << " a" << info.st_atim.tv_sec << "." << info.st_atim.tv_nsec;
    return text.str();
}

void setStamp(const fs::path& path, mode_t mode, std::int64_t seconds) {
    ::chmod(path.c_str(), mode);
    // The first entry is the access time and the second the modification time, 60 seconds later.
    // Different values expose a swap, and the odd nanoseconds expose rounding to a coarser unit.
    const timespec times[2] = {{seconds, 123'456'789}, {seconds + 60, 987'654'321}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Builds the absolute paths in the order given. The service's lists are compared as lists, so that
// order counts.
ValueList paths(const Fixture& fixture, const std::vector<std::string>& relative) {
    ValueList list;
    for (const auto& each : relative)
        list.emplace_back(fixture.tree.text(each));
    return list;
}

TEST(RestoreLinuxTest, ARunComesBackWithItsContentModeAndTimes) {
    Fixture fixture;
    writeContent(fixture.tree.root() / "items/report.txt", "quarterly figures");
    writeContent(fixture.tree.root() / "items/album/one.jpg", "jpeg bytes");
    setStamp(fixture.tree.root() / "items/report.txt", 0640, 1'600'000'000);
    setStamp(fixture.tree.root() / "items/album/one.jpg", 0600, 1'500'000'000);
    // The folder comes after its content, because creating a file inside would change its
    // modification time again.
    setStamp(fixture.tree.root() / "items/album", 0750, 1'400'000'000);
    const std::string reportStamp = stamp(fixture.tree.root() / "items/report.txt");
    const std::string photoStamp = stamp(fixture.tree.root() / "items/album/one.jpg");
    // The folder's access time is left out, as listing a folder may update it.
    const std::string albumStamp = stamp(fixture.tree.root() / "items/album", false);

    const ValueMap deleted = fixture.trashKept({"items/report.txt", "items/album"}, "undo1");
    EXPECT_EQ(deleted.at("inTrash"), Value(paths(fixture, {"items/report.txt", "items/album"})));
    EXPECT_FALSE(fs::exists(fixture.tree.root() / "items/report.txt"));
    EXPECT_EQ(fixture.trashed(), (std::vector<std::string>{"album", "report.txt"}));

    const ValueMap restored = fixture.restore({{"run", "undo1"}});
    EXPECT_EQ(restored.at("restored"), Value(paths(fixture, {"items/report.txt", "items/album"})));
    // 17 bytes of report and 10 of photo make 27; the folder adds nothing of its own.
    EXPECT_EQ(restored.at("restoredBytes"), Value(std::int64_t{27}));
    for (const char* empty : {"conflict", "gone", "failed", "reasons"})
        EXPECT_EQ(restored.at(empty), Value(ValueList{})) << empty;
    // Neither the deletion nor the restore reads a file, so even the access
    // times stay; the folder was listed when it was measured.
    EXPECT_EQ(stamp(fixture.tree.root() / "items/report.txt"), reportStamp);
    EXPECT_EQ(stamp(fixture.tree.root() / "items/album/one.jpg"), photoStamp);
    EXPECT_EQ(stamp(fixture.tree.root() / "items/album", false), albumStamp);
    // Contents are read only after the stamps have been compared, since reading a file may move
    // its access time.
    EXPECT_EQ(contentOf(fixture.tree.root() / "items/report.txt"), "quarterly figures");
    EXPECT_EQ(contentOf(fixture.tree.root() / "items/album/one.jpg"), "jpeg bytes");
    EXPECT_TRUE(fixture.trashed().empty());
    // The info records must go along with the data, or the trash would list items it no longer
    // holds.
    EXPECT_TRUE(fs::is_empty(fixture.tree.root() / "data/Trash/info"));

    // The history says so, and nothing is left to restore.
    const auto runs = foldHistory(parseHistory(readHistoryText(fixture.history)));
    ASSERT_EQ(runs.size(), 1u);
    for (const auto& item : runs[0].items)
        EXPECT_EQ(item.outcome, "restored") << item.path;
    // Items already restored are not candidates any more, so a second attempt finds them neither
    // restorable nor gone.
    const ValueMap again = fixture.restore({{"run", "undo1"}});
    EXPECT_EQ(again.at("restored"), Value(ValueList{}));
    EXPECT_EQ(again.at("gone"), Value(ValueList{}));
}

TEST(RestoreLinuxTest, MissingFoldersOnTheWayBackAreMade) {
    Fixture fixture;
    writeContent(fixture.tree.root() / "items/deep/er/notes.md", "# notes");
    fixture.trashKept({"items/deep/er/notes.md"}, "r1");
    // Takes away both parent levels, so the restore has to create "deep" and "er" before it can
    // place the file.
    fs::remove_all(fixture.tree.root() / "items/deep");
    const ValueMap restored = fixture.restore({{"run", "r1"}});
    EXPECT_EQ(restored.at("restored"), Value(paths(fixture, {"items/deep/er/notes.md"})));
    EXPECT_EQ(contentOf(fixture.tree.root() / "items/deep/er/notes.md"), "# notes");
}

TEST(RestoreLinuxTest, AFileStandingAtThePathIsNeverReplaced) {
    Fixture fixture;
    writeContent(fixture.tree.root() / "items/a.txt", "old");
    writeContent(fixture.tree.root() / "items/b.txt", "bee");
    fixture.trashKept({"items/a.txt", "items/b.txt"}, "r1");
    // A new file takes the old path while the earlier one is in the trash. Only that item
    // conflicts; b.txt from the same run still comes back.
    writeContent(fixture.tree.root() / "items/a.txt", "written since");
    const ValueMap restored = fixture.restore({{"run", "r1"}});
    EXPECT_EQ(restored.at("conflict"), Value(paths(fixture, {"items/a.txt"})));
    EXPECT_EQ(restored.at("restored"), Value(paths(fixture, {"items/b.txt"})));
    EXPECT_EQ(contentOf(fixture.tree.root() / "items/a.txt"), "written since");
    // The conflicting item keeps its place in the trash, which is what makes the second attempt
    // below possible.
    EXPECT_EQ(fixture.trashed(), std::vector<std::string>{"a.txt"});
    // Still restorable once the way is clear.
    fs::remove(fixture.tree.root() / "items/a.txt");
    // The same run is asked for again, and only a.txt is listed: b.txt came back the first time
    // and is not repeated.
    EXPECT_EQ(fixture.restore({{"run", "r1"}}).at("restored"),
              Value(paths(fixture, {"items/a.txt"})));
    EXPECT_EQ(contentOf(fixture.tree.root() / "items/a.txt"), "old");
}

// Another program purged one item from the bin meanwhile: that item is
// reported gone, the others come back, and nothing else in the bin moves.
TEST(RestoreLinuxTest, AnItemPurgedMeanwhileIsReportedAndNothingElseIsTouched) {
    Fixture fixture;
    writeContent(fixture.tree.root() / "items/a.txt", "a");
    writeContent(fixture.tree.root() / "items/b.txt", "b");
    writeContent(fixture.tree.root() / "other/c.txt", "c");
    fixture.trashKept({"items/a.txt", "items/b.txt"}, "r1");
    fixture.trashKept({"other/c.txt"}, "r2");
    // For a.txt both halves go, the data and its info record.
    fs::remove(fixture.tree.root() / "data/Trash/files/a.txt");
    fs::remove(fixture.tree.root() / "data/Trash/info/a.txt.trashinfo");
    // An item of the same name trashed since by someone else is not ours.
    writeContent(fixture.tree.root() / "data/Trash/files/b.txt", "someone else's");
    {
        // The inner scope closes the stream, so the record is on disk before the restore reads it.
        // Its path and date both differ from those of the trashed b.txt.
        std::ofstream info(fixture.tree.root() / "data/Trash/info/b.txt.trashinfo");
        info << "[Trash Info]\nPath=/somewhere/else/b.txt\nDeletionDate=2030-01-01T00:00:00\n";
    }

    const ValueMap restored = fixture.restore({{"run", "r1"}});
    // A matching name in the trash is not enough: b.txt exists there, but its record names another
    // path, so it counts as gone.
    EXPECT_EQ(restored.at("gone"), Value(paths(fixture, {"items/a.txt", "items/b.txt"})));
    EXPECT_EQ(restored.at("restored"), Value(ValueList{}));
    EXPECT_FALSE(fs::exists(fixture.tree.root() / "items/a.txt"));
    EXPECT_FALSE(fs::exists(fixture.tree.root() / "items/b.txt"));
    EXPECT_FALSE(fs::exists("/somewhere/else/b.txt"));
    EXPECT_EQ(fixture.trashed(), (std::vector<std::string>{"b.txt", "c.txt"}));
    EXPECT_EQ(contentOf(fixture.tree.root() / "data/Trash/files/b.txt"), "someone else's");
    const ValueMap listed = listHistoryIn(fixture.history, fixture.trash);
    // Runs are listed newest first, so index 1 is r1 with nothing left to restore and index 0 is
    // r2 with its single untouched item.
    EXPECT_EQ(listed.at("runs").as<ValueList>()[1]["restorable"], Value(std::int64_t{0}));
    EXPECT_EQ(listed.at("runs").as<ValueList>()[0]["restorable"], Value(std::int64_t{1}));
}

TEST(RestoreLinuxTest, ALinkOnTheWayBackFailsAndMovesNothing) {
    Fixture fixture;
    writeContent(fixture.tree.root() / "items/sub/a.txt", "a");
    fixture.trashKept({"items/sub/a.txt"}, "r1");
    fs::remove_all(fixture.tree.root() / "items/sub");
    fixture.tree.folder("elsewhere");
    // The parent folder is replaced by a link that leads elsewhere. Following it would put the
    // file outside the folder it was deleted from.
    fs::create_directory_symlink(fixture.tree.root() / "elsewhere",
                                 fixture.tree.root() / "items/sub");
    const ValueMap restored = fixture.restore({{"run", "r1"}});
    EXPECT_EQ(restored.at("failed"), Value(paths(fixture, {"items/sub/a.txt"})));
    // The one failed item has one reason. The item must also still be in the trash, so the failure
    // loses nothing.
    EXPECT_EQ(restored.at("reasons"), Value(ValueList{"link"}));
    EXPECT_TRUE(fs::is_empty(fixture.tree.root() / "elsewhere"));
    EXPECT_EQ(fixture.trashed(), std::vector<std::string>{"a.txt"});
}

TEST(RestoreLinuxTest, ADryRunSaysWhatWouldHappenAndChangesNothing) {
    Fixture fixture;
    writeContent(fixture.tree.root() / "items/a.txt", "a");
    writeContent(fixture.tree.root() / "items/b.txt", "b");
    fixture.trashKept({"items/a.txt", "items/b.txt"}, "r1");
    writeContent(fixture.tree.root() / "items/b.txt", "new b");
    // Taken after the deletion and before the dry run, so any line the dry run appended would show
    // up in the comparison.
    const std::string before = readHistoryText(fixture.history);
    const ValueMap plan = fixture.restore({{"run", "r1"}, {"dryRun", true}});
    // The plan uses the same lists as a real restore and sorts a.txt and b.txt as one would,
    // though neither file moves.
    EXPECT_EQ(plan.at("restored"), Value(paths(fixture, {"items/a.txt"})));
    EXPECT_EQ(plan.at("conflict"), Value(paths(fixture, {"items/b.txt"})));
    EXPECT_FALSE(fs::exists(fixture.tree.root() / "items/a.txt"));
    EXPECT_EQ(fixture.trashed(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(readHistoryText(fixture.history), before);
}

TEST(RestoreLinuxTest, APathComesBackFromItsNewestRunAndItemsOfARunOneByOne) {
    Fixture fixture;
    writeContent(fixture.tree.root() / "items/a.txt", "first");
    writeContent(fixture.tree.root() / "items/b.txt", "b");
    fixture.trashKept({"items/a.txt", "items/b.txt"}, "r1");
    writeContent(fixture.tree.root() / "items/a.txt", "second");
    // The trash now holds two items deleted from the same path, "first" from r1 and "second" from
    // r2.
    fixture.trashKept({"items/a.txt"}, "r2");

    const ValueMap byPath = fixture.restore({{"paths", paths(fixture, {"items/a.txt"})}});
    EXPECT_EQ(byPath.at("restored"), Value(paths(fixture, {"items/a.txt"})));
    // Without a run name the newest deletion of the path wins, so the content is that of r2.
    EXPECT_EQ(contentOf(fixture.tree.root() / "items/a.txt"), "second");

    // With both arguments the paths narrow the run. The run's a.txt is not asked for and stays;
    // items/x was never part of it and is reported gone.
    const ValueMap one =
        fixture.restore({{"run", "r1"}, {"paths", paths(fixture, {"items/b.txt", "items/x"})}});
    EXPECT_EQ(one.at("restored"), Value(paths(fixture, {"items/b.txt"})));
    EXPECT_EQ(one.at("gone"), Value(paths(fixture, {"items/x"})));
    EXPECT_EQ(fixture.trashed(), std::vector<std::string>{"a.txt"}) << "r1's a.txt stays";
    // An unknown run is an error as a whole, and the answer holds no item lists at all.
    EXPECT_EQ(fixture.restore({{"run", "nosuch"}}),
              (ValueMap{{"ok", false}, {"error", "no such run"}}));
}

TEST(RestoreLinuxTest, ProgressCountsTheItemsAndTheBytesBack) {
    Fixture fixture;
    writeContent(fixture.tree.root() / "items/a.txt", "aaaa");
    writeContent(fixture.tree.root() / "items/b.txt", "bb");
    fixture.trashKept({"items/a.txt", "items/b.txt"}, "r1");
    // A fresh recorder, because the fixture's own one was already used for the deletion.
    RecordingContext recording;
    restoreItemsIn(recording.context(), Args(Value(ValueMap{{"run", "r1"}})), fixture.history,
                   fixture.trash);
    ASSERT_EQ(recording.records().size(), 3u);
    // Count and bytes are running totals: after the second item they stand at 2 and 4 + 2 = 6.
    EXPECT_EQ(recording.records()[1], Value(ValueMap{{"task", "restore"},
                                                     {"path", fixture.tree.text("items/b.txt")},
                                                     {"count", std::int64_t{2}},
                                                     {"bytes", std::int64_t{6}}}));
    // The last record follows the two items and has an empty path, as it belongs to neither of
    // them.
    EXPECT_EQ(recording.records()[2]["path"], Value(""));
}

} // namespace
