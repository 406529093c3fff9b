/*
 * Exercises the history file on a real disk: appending records, ending a torn last line, trimming
 * to a size, and writing new files under free names. The tests that append let the HistoryFile go
 * out of scope before the final text is read back, and trimming depends on that too, since it
 * refuses while a writer is open.
 */
#include "host/services/history/history_file.h"
#include "host/services/history/history_runs.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace orvane::host::services;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

// Time and byte count are both 1, so that records differ only in run and path.
HistoryRecord removed(const std::string& run, std::string path) {
    return HistoryRecord{run, 1, "cli", "removed", 1, std::move(path), {}, {}, {}};
}

// Binary mode keeps line ends as they are on disk, so texts compare byte for byte.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HistoryFileTest, TheHistoryIsTrimmedToItsNewestRunsUnlessSomeoneWrites) {
    TempTree tree;
    const std::string folder = tree.text("state/orvane");
    {
        HistoryFile file(folder);
        for (int run = 0; run < 40; ++run) {
            // Two records with a 200-byte path make a run of over 400 bytes. Forty runs exceed
            // 16,000, far past the limit of 4000, and the target of 2000 has room for four at
            // most.
            const HistoryRecord record =
                removed("run" + std::to_string(run), std::string(200, 'p'));
            ASSERT_TRUE(file.append(historyLine(record) + historyLine(record)));
        }
        EXPECT_FALSE(trimHistory(folder, 4000, 2000)) << "a writer has it open";
    }
    EXPECT_FALSE(trimHistory(folder, 1'000'000, 500'000)) << "under the limit";
    EXPECT_TRUE(trimHistory(folder, 4000, 2000));
    const std::string text = readHistoryText(folder);
    EXPECT_LE(text.size(), 2000u);
    const auto runs = foldHistory(parseHistory(text));
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().id, "run39");
    EXPECT_EQ(runs.back().items.size(), 2u);
    EXPECT_FALSE(fs::exists(tree.root() / "state" / "orvane" / "history.tsv.new"));
}

// A crash while a record was written left half a line: the next writer
// ends it, so that it stays one broken line and the new record reads.
TEST(HistoryFileTest, ATornLastLineIsEndedBeforeTheNextRecord) {
    TempTree tree;
    const std::string folder = tree.text("state");
    const std::string first = historyLine(removed("r1", "/a"));
    tree.folder("state");
    // The stream is a temporary, closed at the end of this statement, so the torn bytes are on
    // disk before HistoryFile opens the file.
    std::ofstream(tree.root() / "state" / "history.tsv", std::ios::binary)
        << first << first.substr(0, 12);
    {
        HistoryFile file(folder);
        ASSERT_TRUE(file.append(historyLine(removed("r2", "/b"))));
    }
    const auto records = parseHistory(readHistoryText(folder));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].path, "/b");
    EXPECT_EQ(fileText(tree.root() / "state" / "history.tsv"),
              first + first.substr(0, 12) + "\n" + historyLine(removed("r2", "/b")));
}

TEST(HistoryFileTest, NewFilesNeverReplaceOthers) {
    TempTree tree;
    tree.folder("out");
    const std::string first = writeNewFile(tree.text("out"), "run", ".csv", "one");
    const std::string second = writeNewFile(tree.text("out"), "run", ".csv", "two");
    EXPECT_EQ(fs::path(first).filename(), "run.csv");
    EXPECT_EQ(fs::path(second).filename(), "run-2.csv");
    EXPECT_EQ(fileText(tree.root() / "out" / "run.csv"), "one");
    EXPECT_EQ(fileText(tree.root() / "out" / "run-2.csv"), "two");
    // A folder that does not exist gives an empty path back.
    EXPECT_EQ(writeNewFile(tree.text("nowhere"), "run", ".csv", "x"), "");
}

} // namespace
