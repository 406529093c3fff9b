/*
 * Runs real deletions against a trash and a history inside the test's own tree, then checks what
 * was recorded and what listing, showing and exporting a run make of it. deletePathsWith gets a
 * context, a request, the trash and the history folder, and leaves one record for each requested
 * path. The tests read these back as plain records or through the listing functions. Requests
 * start out with the run run1 and the tool junk; a test that needs to tell two deletions apart in
 * the same history gives them different runs.
 */
#include "../linux/child_process.h"
#include "history_home_linux.h"
#include "host/services/deletion/delete_items.h"
#include "host/services/history/history.h"
#include "host/services/history/history_runs.h"
#include "host/services/trash/trash_linux.h"
#include "support/recording_context.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::RecordingContext;
namespace fs = std::filesystem;

namespace {

using Fixture = orvane::test::HistoryHome;

// Without the flags this asks for a permanent deletion. The requests here that set both flags
// leave their items in the bin and are recorded as inTrash.
DeletionRequest request(std::vector<std::string> paths, bool toTrash = false, bool keep = false) {
    DeletionRequest made;
    made.paths = std::move(paths);
    made.toTrash = toTrash;
    made.keepInTrash = keep;
    made.tool = "junk";
    made.run = "run1";
    return made;
}

// Joins outcome, file name, bytes and, if there is one, the reason, as in "failed refused.bin 0
// refused". The folder is dropped, so expectations need not spell out where the tree lies.
std::string summary(const HistoryRecord& record) {
    return record.outcome + " " + fs::path(record.path).filename().string() + " " +
           std::to_string(record.bytes) + (record.reason.empty() ? "" : " " + record.reason);
}

std::vector<std::string> summaries(const std::vector<HistoryRecord>& records) {
    std::vector<std::string> lines;
    for (const auto& record : records)
        lines.push_back(summary(record));
    return lines;
}

TEST(HistoryLinuxTest, EveryPathOfARequestIsRecordedWithWhatBecameOfIt) {
    Fixture fixture;
    fixture.tree.file("items/gone.bin", 100);
    fixture.tree.file("items/kept.bin", 40);
    fixture.tree.file("items/stuck/fixed.bin", 7);
    // Setting the immutable flag takes a privilege and a file system that supports it, so the
    // result is kept and decides below which outcome to expect.
    const bool canStick =
        orvane::test::setImmutable(fixture.tree.text("items/stuck/fixed.bin"), true);
    RecordingContext recording;
    // Four cases in one request: a plain file, a path with ".." in it, a path that does not exist,
    // and a folder whose content may be immutable. One that fails must not stop those after it.
    DeletionRequest permanent = request(
        {fixture.tree.text("items/gone.bin"), fixture.tree.text("items/../items/refused.bin"),
         fixture.tree.text("items/never-there"), fixture.tree.text("items/stuck")});
    const ValueMap removed =
        deletePathsWith(recording.context(), permanent, fixture.trash, fixture.history);
    // An immutable file cannot be unlinked, so with the flag left on it would resist any later
    // cleanup.
    orvane::test::setImmutable(fixture.tree.text("items/stuck/fixed.bin"), false);
    DeletionRequest kept = request({fixture.tree.text("items/kept.bin")}, true, true);
    kept.run = "run2";
    kept.tool = "dupes";
    const ValueMap trashed =
        deletePathsWith(recording.context(), kept, fixture.trash, fixture.history);

    const auto records = fixture.records();
    // A path that was never there counts as removed with 0 bytes, since it is gone as asked; a
    // refused path is a failure with its reason.
    std::vector<std::string> expected = {"removed gone.bin 100", "failed refused.bin 0 refused",
                                         "removed never-there 0"};
    // If the flag took hold, the folder fails as a whole and counts 0 bytes; if not, it goes along
    // with the 7 bytes of fixed.bin.
    expected.push_back(canStick ? "failed stuck 0 denied" : "removed stuck 7");
    expected.push_back("inTrash kept.bin 40");
    EXPECT_EQ(summaries(records), expected);
    ASSERT_EQ(records.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(records[i].run, "run1");
        EXPECT_EQ(records[i].tool, "junk");
        EXPECT_EQ(records[i].path, permanent.paths[i]) << "as the caller sent it";
        EXPECT_GT(records[i].time, 1'700'000'000);
    }
    const HistoryRecord& inTrash = records[4];
    EXPECT_EQ(inTrash.run, "run2");
    EXPECT_EQ(inTrash.tool, "dupes");
    // The record holds two places: where the item lies in the bin, and the resolved path it came
    // from. The latter differs from the path as sent if a symlink leads to the tree.
    EXPECT_EQ(inTrash.where, fixture.tree.text("data/Trash/files/kept.bin"));
    EXPECT_EQ(inTrash.origin, fixture.real("items/kept.bin"));
    EXPECT_TRUE(fs::exists(inTrash.where));
    EXPECT_EQ(trashed.at("inTrash"), Value(ValueList{fixture.tree.text("items/kept.bin")}));
    EXPECT_EQ(trashed.at("inTrashBytes"), Value(std::int64_t{40}));
    // Bytes in the bin still take up the disk, so they are reported apart and not as freed.
    EXPECT_EQ(trashed.at("freed"), Value(std::int64_t{0}));
    EXPECT_EQ(removed.size(), 4u) << "the reply keeps its four keys";
}

TEST(HistoryLinuxTest, EmptyingTheBinsAndUnknownToolsAreRecordedToo) {
    Fixture fixture;
    fixture.tree.file("data/Trash/files/old.bin", 300);
    fixture.tree.file("data/Trash/info/old.bin.trashinfo", 10);
    RecordingContext recording;
    // This path means the whole bin, not a file. Its record shows 300 bytes, the size of old.bin
    // without the 10 of its info file.
    DeletionRequest empty = request({"recycle:"});
    empty.tool = "somebody";
    // Spaces are not allowed in a run id, and the tool above is not a known one; both are replaced
    // in the record and the deletion still goes ahead.
    empty.run = "not a run id";
    deletePathsWith(recording.context(), empty, fixture.trash, fixture.history);
    const auto records = fixture.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(summary(records[0]), "removed recycle: 300");
    EXPECT_EQ(records[0].tool, "other");
    EXPECT_TRUE(isRunId(records[0].run));
    EXPECT_EQ(records[0].run.size(), 8u) << "a fresh id in place of one that is none";
}

TEST(HistoryLinuxTest, AnEmptyRequestLeavesNoTrace) {
    Fixture fixture;
    RecordingContext recording;
    deletePathsWith(recording.context(), request({}), fixture.trash, fixture.history);
    // Even the folder is created only once there is something to record.
    EXPECT_FALSE(fs::exists(fixture.tree.root() / "state"));
}

// The child dies by SIGKILL at the progress record of the third path: the
// history holds exactly the paths that went, and the next run adds to it.
TEST(HistoryLinuxTest, ARunKilledMidwayLeavesAReadableHistoryOfWhatWent) {
    Fixture fixture;
    std::vector<std::string> paths;
    for (int i = 1; i <= 6; ++i)
        paths.push_back(fixture.tree.file("items/f" + std::to_string(i) + ".bin", 10 * i).string());
    const pid_t child = ::fork();
    if (child == 0) {
        int seen = 0;
        std::int64_t now = 0;
        // Callbacks run at once on the calling thread, and each clock reading is 1'000'000'000
        // after the last, so the child needs neither an event loop nor real time to pass.
        ServiceContext context([](std::function<void()> callback) { callback(); },
                               [&now] { return now += 1'000'000'000; });
        // The kill comes from inside the third event. As the record of f3.bin is expected below, a
        // path's record has to be written before its progress is announced; the other order would
        // lose it.
        context.setEventSink(std::make_unique<EventSink>([&seen](const Value&) {
            if (++seen == 3) ::kill(::getpid(), SIGKILL);
        }));
        deletePathsWith(context, request(paths), fixture.trash, fixture.history);
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that got as far as its normal exit would mean the third event never came, and the
    // checks below would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto records = fixture.records();
    EXPECT_EQ(
        summaries(records),
        (std::vector<std::string>{"removed f1.bin 10", "removed f2.bin 20", "removed f3.bin 30"}));
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(fs::exists(paths[static_cast<std::size_t>(i - 1)]), i > 3) << i;

    // A record cut short by a crash while it was written.
    std::ofstream(fixture.history + "/history.tsv", std::ios::app) << "1\trun1\t17650";
    RecordingContext recording;
    // The fourth file outlived the killed run, so deleting it now gives a real record of 40 bytes.
    DeletionRequest again = request({paths[3]});
    again.run = "run2";
    deletePathsWith(recording.context(), again, fixture.trash, fixture.history);
    records = fixture.records();
    // Three records of the killed run and the new one. The cut line adds none, and must not
    // swallow the record written after it.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records.back().run, "run2");
    EXPECT_EQ(summary(records.back()), "removed f4.bin 40");
    EXPECT_EQ(foldHistory(records).size(), 2u);
}

TEST(HistoryLinuxTest, RunsAreListedNewestFirstWithWhatCanStillBeRestored) {
    Fixture fixture;
    fixture.tree.file("items/a.bin", 10);
    // The comma and the quotes are there for the CSV checks further down.
    fixture.tree.file("items/b, \"quoted\".bin", 20);
    fixture.tree.file("items/c.bin", 30);
    RecordingContext recording;
    DeletionRequest first = request({fixture.tree.text("items/c.bin")});
    first.run = "aa11";
    deletePathsWith(recording.context(), first, fixture.trash, fixture.history);
    DeletionRequest second =
        request({fixture.tree.text("items/a.bin"), fixture.tree.text("items/b, \"quoted\".bin")},
                true, true);
    second.run = "bb22";
    deletePathsWith(recording.context(), second, fixture.trash, fixture.history);

    ValueMap listed = listHistoryIn(fixture.history, fixture.trash);
    const auto& runs = listed.at("runs").as<ValueList>();
    ASSERT_EQ(runs.size(), 2u);
    // Newest first, so the second request leads, with 10 + 20 = 30 bytes, all in the bin. The time
    // is not known beforehand and is therefore compared with itself.
    EXPECT_EQ(runs[0], Value(ValueMap{{"run", "bb22"},
                                      {"time", runs[0]["time"]},
                                      {"tool", "junk"},
                                      {"items", std::int64_t{2}},
                                      {"bytes", std::int64_t{30}},
                                      {"removed", std::int64_t{0}},
                                      {"inTrash", std::int64_t{2}},
                                      {"failed", std::int64_t{0}},
                                      {"restored", std::int64_t{0}},
                                      {"restorable", std::int64_t{2}},
                                      {"restorableBytes", std::int64_t{30}}}));
    EXPECT_EQ(runs[1]["run"], Value("aa11"));
    EXPECT_EQ(runs[1]["removed"], Value(std::int64_t{1}));

    // Emptied from the bin by someone else: no longer restorable.
    ASSERT_TRUE(fixture.trash.emptyAll());
    // Assigning to listed replaces the list that runs refers to, so from here on runs must not be
    // used; the checks below fetch the list anew.
    listed = listHistoryIn(fixture.history, fixture.trash);
    EXPECT_EQ(listed.at("runs").as<ValueList>()[0]["restorable"], Value(std::int64_t{0}));
    // The recorded outcome stays as it was; what can be restored is worked out against the bin as
    // it is now.
    EXPECT_EQ(listed.at("runs").as<ValueList>()[0]["inTrash"], Value(std::int64_t{2}));

    // The start of an id is enough if it fits one run only: "b" fits bb22 and not aa11.
    const ValueMap run = historyRunIn(fixture.history, fixture.trash, "b");
    EXPECT_EQ(run.at("run"), Value("bb22"));
    const auto& items = run.at("items").as<ValueList>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]["path"], Value(fixture.tree.text("items/b, \"quoted\".bin")));
    EXPECT_EQ(items[1]["outcome"], Value("inTrash"));
    EXPECT_EQ(items[1]["restorable"], Value(false));
    EXPECT_EQ(historyRunIn(fixture.history, fixture.trash, "zz"),
              (ValueMap{{"ok", false}, {"error", "no such run"}}));

    // This reply carries the CSV text itself. The two exports below name a folder and get back the
    // path of a saved file instead.
    const ValueMap csv = exportHistoryRunIn(fixture.history, "bb22", "");
    const std::string text = csv.at("csv").as<std::string>();
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "run,time,tool,path,bytes,outcome,reason,trash\r\n");
    // A field with a comma or quotes is wrapped in quotes, and each quote inside it is doubled.
    // The two commas after inTrash enclose the empty reason.
    EXPECT_NE(
        text.find(",\"" + fixture.tree.text("items/b, \"\"quoted\"\".bin") + "\",20,inTrash,,"),
        std::string::npos)
        << text;
    fixture.tree.folder("exports");
    const ValueMap saved =
        exportHistoryRunIn(fixture.history, "bb22", fixture.tree.text("exports"));
    EXPECT_EQ(saved.at("path"), Value(fixture.tree.text("exports/orvane-history-bb22.csv")));
    // Exporting the same run again takes the next free name and leaves the first file alone.
    const ValueMap again =
        exportHistoryRunIn(fixture.history, "bb22", fixture.tree.text("exports"));
    EXPECT_EQ(again.at("path"), Value(fixture.tree.text("exports/orvane-history-bb22-2.csv")));
    std::ifstream written(fixture.tree.root() / "exports" / "orvane-history-bb22.csv",
                          std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), text);
}

} // namespace
