/*
 * Checks the history's line format and the functions that work on its text, without touching a
 * disk. A record becomes one line of tab-separated fields; parsing turns lines back into records
 * and drops the broken ones; folding gathers records into runs, which can then be looked up or
 * trimmed. Order carries meaning throughout: a restored record acts on an item recorded before it,
 * and a run's age follows from where it first appears.
 */
#include "host/services/history/history_record.h"
#include "host/services/history/history_runs.h"

#include <gtest/gtest.h>

using namespace orvane::host::services;

namespace {

// The time is the same for all records, so only their position can put runs in order. A record
// with a place in the bin also gets an origin, here equal to its path.
HistoryRecord record(std::string run, std::string outcome, std::string path,
                     std::int64_t bytes = 10, std::string where = {}) {
    HistoryRecord made;
    made.run = std::move(run);
    made.time = 1'765'000'000;
    made.tool = "junk";
    made.outcome = std::move(outcome);
    made.bytes = bytes;
    made.path = std::move(path);
    made.where = std::move(where);
    if (!made.where.empty()) made.origin = made.path;
    return made;
}

std::string linesOf(const std::vector<HistoryRecord>& records) {
    std::string text;
    for (const auto& each : records)
        text += historyLine(each);
    return text;
}

TEST(HistoryRecordTest, EveryFieldComesBackAsWritten) {
    // Tab, newline and backslash are the format's own marks and must be escaped to come back.
    // 123456789012 does not fit in 32 bits, which checks the width of the byte count as well.
    HistoryRecord written = record("a1b2c3d4", "inTrash", "/home/ana/tab\there/line\nbreak\\x",
                                   123456789012, "/home/ana/.local/share/Trash/files/x\r");
    written.origin = "/real/home/ana/tab\there";
    written.reason = "";
    const std::string line = historyLine(written);
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line, whatever the path holds";
    EXPECT_EQ(parseHistoryLine(line), written);

    // The bytes e9 and ff are not valid UTF-8 here; a file name has to come back byte for byte,
    // not with replacement characters.
    HistoryRecord failed = record("run-2", "failed", "caf\xe9\xff.bin", 7);
    failed.reason = "denied";
    EXPECT_EQ(parseHistoryLine(historyLine(failed)), failed);
}

TEST(HistoryRecordTest, OnlyWholeRecordsAreRead) {
    const std::string whole = historyLine(record("r1", "removed", "/tmp/a"));
    // Without its newline the line still ends in the dot that marks it as complete, so body itself
    // parses, as the last check shows, while one character less does not.
    const std::string body = whole.substr(0, whole.size() - 1);
    struct Case {
        const char* what;
        std::string line;
    };
    // The lines written out in full have one thing wrong each. 1e3, for example, begins with a
    // digit, so a parser that stopped at the first odd character would take it for 1.
    const Case cases[] = {
        {"empty", ""},
        {"cut before the closing mark", body.substr(0, body.size() - 1)},
        {"cut in the path", body.substr(0, body.find("/tmp/a") + 3)},
        {"another version", "2" + body.substr(1)},
        {"a field too many", body.substr(0, body.size() - 1) + "x\t."},
        {"a time that is no number", "1\tr1\tsoon\tjunk\tremoved\t10\t/a\t\t\t\t."},
        {"bytes that are no number", "1\tr1\t5\tjunk\tremoved\t1e3\t/a\t\t\t\t."},
        {"an unknown escape", "1\tr1\t5\tjunk\tremoved\t10\t/a\\q\t\t\t\t."},
        {"a lone backslash at the end", "1\tr1\t5\tjunk\tremoved\t10\t/a\\\t\t\t\t."},
        {"no run", "1\t\t5\tjunk\tremoved\t10\t/a\t\t\t\t."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_FALSE(parseHistoryLine(each.line));
    }
    EXPECT_TRUE(parseHistoryLine(body));
}

// A crash mid-write leaves a line without its end; a later run's records
// follow it once it has been ended.
TEST(HistoryRecordTest, TornAndGarbledLinesAreSkippedAndTheRestIsRead) {
    const std::string first = historyLine(record("r1", "removed", "/a"));
    const std::string second = historyLine(record("r2", "removed", "/b"));
    const std::string torn = second.substr(0, second.size() / 2);
    EXPECT_EQ(parseHistory(first + torn).size(), 1u);
    // Of these five lines, the torn half, the word and the empty line are dropped.
    const auto records = parseHistory(first + torn + "\n" + "garbage\n\n" + second);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].path, "/a");
    EXPECT_EQ(records[1].path, "/b");
}

TEST(HistoryRecordTest, RunsFoldTheirItemsAndARestoreChangesOnlyItsItem) {
    const std::vector<HistoryRecord> records = {
        record("r1", "inTrash", "/a", 10, "/T/files/a"),
        record("r2", "removed", "/x", 5),
        record("r1", "failed", "/b", 0),
        record("r1", "inTrash", "/c", 30, "/T/files/c"),
        // The same path trashed again by a later run: another item.
        record("r2", "inTrash", "/a", 11, "/T/files/a.2"),
        record("r1", "restored", "/a", 10, "/T/files/a"),
        // Restores that match no item in the bin change nothing.
        record("r1", "restored", "/a", 10, "/T/files/a"),
        record("r1", "restored", "/b", 0, ""),
        record("r9", "restored", "/c", 30, "/T/files/c"),
    };
    const auto runs = foldHistory(records);
    // The runs are r1, r2 and r9, in the order of their first records, even though r1 and r2
    // alternate.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].id, "r1");
    std::vector<std::string> outcomes;
    for (const auto& item : runs[0].items)
        outcomes.push_back(item.path + ":" + item.outcome);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"/a:restored", "/b:failed", "/c:inTrash"}));
    ASSERT_EQ(runs[1].items.size(), 2u);
    // This item shares the path /a with the one r1 restored, but belongs to another run and lies
    // elsewhere in the bin, so that restore leaves it alone.
    EXPECT_EQ(runs[1].items[1].outcome, "inTrash");
    EXPECT_TRUE(runs[2].items.empty()) << "a restore of an unknown run adds no item";
}

TEST(HistoryRecordTest, ARunIsFoundByItsIdOrByTheStartOfOnlyOne) {
    const auto runs = foldHistory({record("ab12", "removed", "/a"), record("ab34", "removed", "/b"),
                                   record("ab", "removed", "/c")});
    // A full match wins, although "ab" is also the start of ab12 and ab34.
    EXPECT_EQ(findRun(runs, "ab")->id, "ab");
    EXPECT_EQ(findRun(runs, "ab3")->id, "ab34");
    // All three ids start with "a", so the choice is open and no run is returned.
    EXPECT_EQ(findRun(runs, "a"), nullptr);
    EXPECT_EQ(findRun(runs, ""), nullptr);
    EXPECT_EQ(findRun(runs, "zz"), nullptr);
}

TEST(HistoryRecordTest, TrimmingDropsWholeRunsOldestFirst) {
    std::vector<HistoryRecord> records;
    for (int run = 0; run < 5; ++run)
        for (int item = 0; item < 3; ++item)
            records.push_back(record("run" + std::to_string(run), "removed",
                                     "/p" + std::to_string(run) + "-" + std::to_string(item)));
    // A later restore record of the oldest run belongs with its run.
    records.push_back(record("run0", "restored", "/p0-0"));
    const std::string text = linesOf(records) + "broken line\n";
    const std::size_t lineSize = historyLine(records[0]).size();

    // Room for seven lines: run4 and run3 take six, and the seventh is not spent on a part of
    // run2. The late restore of run0 has to go too, or the list below would also hold run0x0.
    const std::string kept = trimmedHistory(text, 7 * lineSize);
    std::vector<std::string> runs;
    for (const auto& run : foldHistory(parseHistory(kept)))
        runs.push_back(run.id + "x" + std::to_string(run.items.size()));
    EXPECT_EQ(runs, (std::vector<std::string>{"run3x3", "run4x3"}));
    EXPECT_LE(kept.size(), 7 * lineSize);
    // The target equals the size of the text, so no run has to go; the broken line is dropped all
    // the same.
    const std::string whole = trimmedHistory(text, text.size());
    EXPECT_EQ(parseHistory(whole).size(), records.size()) << "under the target nothing goes";
    EXPECT_EQ(whole.find("broken"), std::string::npos);
}

TEST(HistoryRecordTest, RunIdsAndToolNames) {
    for (int i = 0; i < 20; ++i) {
        const std::string id = newRunId();
        EXPECT_EQ(id.size(), 8u);
        EXPECT_TRUE(isRunId(id)) << id;
    }
    EXPECT_NE(newRunId(), newRunId());
    // The longest good id has 32 characters; the last bad one below has 33.
    for (const char* good : {"a", "Run_2-x", "0123456789abcdef0123456789abcdef"})
        EXPECT_TRUE(isRunId(good)) << good;
    for (const char* bad : {"", "a b", "a/b", "x\t", "0123456789abcdef0123456789abcdef0"})
        EXPECT_FALSE(isRunId(bad)) << bad;
    for (const auto tool : history_tool::kAll)
        EXPECT_EQ(knownTool(tool), tool);
    EXPECT_EQ(knownTool(""), "other");
    // Tool names are matched with their case, so "Junk" is not "junk".
    EXPECT_EQ(knownTool("Junk"), "other");
}

} // namespace
