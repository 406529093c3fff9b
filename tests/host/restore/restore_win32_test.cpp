// Restores from drive C's Recycle Bin through real records: each item is
// put in the bin as the shell leaves it ("$R" data beside a version 2 "$I"
// index record) and named in the history as a kept deletion names it.

#include "../win32/recycle_bin_folder_win32.h"
#include "host/platform/win32/text.h"
#include "host/services/history/history.h"
#include "host/services/history/history_runs.h"
#include "host/services/restore/restore.h"
#include "host/services/trash/trash_win32.h"
#include "support/recording_context.h"
#include "support/temp_tree.h"
#include "support/value_print.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::contentOf;
using orvane::test::RecordingContext;
using orvane::test::RecycleBinFolder;
using orvane::test::TempTree;
using orvane::test::writeContent;
namespace fs = std::filesystem;

namespace {

// Deletion time in FILETIME ticks of 100 ns, the unit that fileTime and ticksOf also work in.
constexpr std::int64_t kDeletedAt = 133'500'000'000'000'000;

// The first field is the low half, where the cast keeps just the lower 32 bits; the shift yields
// the high half. Ticks of 0x100000002 become low 2 and high 1.
FILETIME fileTime(std::int64_t ticks) {
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

// The high half is widened before the shift, because shifting a 32-bit value by 32 is undefined.
std::int64_t ticksOf(const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

void setTimes(const fs::path& path, std::int64_t ticks) {
    // Asking only for attribute access lets this work on a file already marked read-only, where a
    // request to write data would be refused. The backup flag is what allows a folder to be opened
    // too.
    const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // Access and write times lie 100 and 200 seconds after creation, so a mixed-up pair would show
    // in the stamp.
    const FILETIME created = fileTime(ticks), accessed = fileTime(ticks + 1'000'000'000),
                   written = fileTime(ticks + 2'000'000'000);
    SetFileTime(file, &created, &accessed, &written);
    CloseHandle(file);
}

// The attributes and the three times of an entry.
std::string stamp(const fs::path& path) {
    // An entry that cannot be read gives "missing", which never equals the stamp of an existing
    // one.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return "missing";
    std::ostringstream text;
    text << std::hex << data.dwFileAttributes << std::dec << " c" << ticksOf(data.ftCreationTime)
         << " a" << ticksOf(data.ftLastAccessTime) << " w" << ticksOf(data.ftLastWriteTime);
    return text.str();
}

// The tree is declared before the history path, which is initialized from it. Both helpers use the
// same history and bin, so a restore finds what recycle put there.
struct Fixture {
    TempTree tree;
    RecycleBinFolder bin;
    ShellRecycleBin trash;
    std::string history = tree.text("state");
    RecordingContext recording;

    // Puts the entry at `relative` into the bin as the item `name` (a "$R"
    // beside its "$I"), and records it in the history as run `run` kept it.
    void recycle(const std::string& relative, const std::string& name, const std::string& run) {
        const std::string original = tree.text(relative);
        const fs::path data = bin.path() / ("$R" + name);
        // A move on the same volume keeps attributes and times. Moving a folder to another volume
        // would fail, so the tree has to be on the bin's drive. A failed ASSERT leaves only this
        // helper, not the calling test.
        ASSERT_TRUE(MoveFileW(platform::toUtf16(original).c_str(), data.c_str()));
        const std::wstring wide = platform::toUtf16(original);
        // The record names the original path, which ties the "$R" entry to where it came from. On
        // Windows wchar_t holds UTF-16 units, so they are copied one for one.
        bin.record(name, orvane::test::versionTwoRecord(std::u16string(wide.begin(), wide.end()),
                                                        kDeletedAt));
        // The history gets the original path and the data's place in the bin. The size is a fixed
        // 10, whatever the item really holds.
        HistoryWriter writer(history, run, "junk");
        writer.add(history_outcome::kInTrash, original, 10, platform::toUtf8(data.wstring()),
                   original);
    }

    ValueMap restore(ValueMap arguments) {
        return restoreItemsIn(recording.context(), Args(Value(std::move(arguments))), history,
                              trash);
    }

    // Absolute paths in the given order, to match the service's lists item by item.
    ValueList paths(const std::vector<std::string>& relative) const {
        ValueList list;
        for (const auto& each : relative)
            list.emplace_back(tree.text(each));
        return list;
    }
};

TEST(RestoreWin32Test, ItemsComeBackWithTheirContentAttributesAndTimes) {
    Fixture fixture;
    const fs::path report = fixture.tree.root() / "items" / "report.txt";
    const fs::path album = fixture.tree.root() / "items" / "album";
    writeContent(report, "quarterly figures");
    writeContent(album / "one.jpg", "jpeg bytes");
    // Read-only is set before the stamp is taken, so the stamp also shows whether that attribute
    // survives the round trip.
    SetFileAttributesW(report.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    setTimes(report, 131'000'000'000'000'000);
    setTimes(album / "one.jpg", 130'000'000'000'000'000);
    // Taken before the items enter the bin; these are the values the restored entries must match.
    const std::string reportStamp = stamp(report), photoStamp = stamp(album / "one.jpg");
    fixture.recycle("items/report.txt", "ABC123.txt", "w1");
    fixture.recycle("items/album", "DEF456", "w1");
    EXPECT_FALSE(fs::exists(report));

    const ValueMap restored = fixture.restore({{"run", "w1"}});
    EXPECT_EQ(restored.at("restored"), Value(fixture.paths({"items/report.txt", "items/album"})))
        << orvane::cli::toJson(Value(restored));
    // Stamps are compared before the contents are read, as reading may move the last access time.
    EXPECT_EQ(stamp(report), reportStamp);
    EXPECT_EQ(stamp(album / "one.jpg"), photoStamp);
    EXPECT_EQ(contentOf(report), "quarterly figures");
    EXPECT_EQ(contentOf(album / "one.jpg"), "jpeg bytes");
    // Both halves of each item must leave the bin. DEF456 is the folder, whose entries have no
    // extension.
    for (const char* gone : {"$IABC123.txt", "$RABC123.txt", "$IDEF456", "$RDEF456"})
        EXPECT_FALSE(fixture.bin.has(gone)) << gone;
    // Both deletions were written under one run name by separate writers, and they fold into a
    // single run.
    const auto runs = foldHistory(parseHistory(readHistoryText(fixture.history)));
    ASSERT_EQ(runs.size(), 1u);
    for (const auto& item : runs[0].items)
        EXPECT_EQ(item.outcome, "restored") << item.path;
    // Windows refuses to delete a read-only file, so the attribute is cleared before the tree is
    // removed.
    SetFileAttributesW(report.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(RestoreWin32Test, MissingFoldersOnTheWayBackAreMade) {
    Fixture fixture;
    writeContent(fixture.tree.root() / "items" / "deep" / "er" / "notes.md", "# notes");
    fixture.recycle("items/deep/er/notes.md", "NOTES1.md", "w1");
    // Both parent levels disappear, so the restore has to rebuild them before moving the file
    // back.
    fs::remove_all(fixture.tree.root() / "items" / "deep");
    const ValueMap restored = fixture.restore({{"run", "w1"}});
    EXPECT_EQ(restored.at("restored"), Value(fixture.paths({"items/deep/er/notes.md"})))
        << orvane::cli::toJson(Value(restored));
    EXPECT_EQ(contentOf(fixture.tree.root() / "items" / "deep" / "er" / "notes.md"), "# notes");
}

TEST(RestoreWin32Test, AFileStandingAtThePathIsNeverReplaced) {
    Fixture fixture;
    const fs::path original = fixture.tree.root() / "items" / "a.txt";
    writeContent(original, "old");
    fixture.recycle("items/a.txt", "AAAAAA.txt", "w1");
    // The path is occupied again by newer content, which must win over the item in the bin.
    writeContent(original, "written since");
    const ValueMap restored = fixture.restore({{"run", "w1"}});
    EXPECT_EQ(restored.at("conflict"), Value(fixture.paths({"items/a.txt"})));
    EXPECT_EQ(contentOf(original), "written since");
    // A conflict leaves data and record in place, so the item stays whole in the bin.
    EXPECT_TRUE(fixture.bin.has("$RAAAAAA.txt"));
    EXPECT_TRUE(fixture.bin.has("$IAAAAAA.txt"));
}

// One item's data was purged from the bin meanwhile and another's record
// now names another path: both are reported gone, and the bin's other
// entries stay as they were.
TEST(RestoreWin32Test, AnItemPurgedMeanwhileIsReportedAndNothingElseIsTouched) {
    Fixture fixture;
    writeContent(fixture.tree.root() / "items" / "a.txt", "a");
    writeContent(fixture.tree.root() / "items" / "b.txt", "b");
    writeContent(fixture.tree.root() / "items" / "c.txt", "c");
    fixture.recycle("items/a.txt", "AAAAAA.txt", "w1");
    fixture.recycle("items/b.txt", "BBBBBB.txt", "w1");
    fixture.recycle("items/c.txt", "CCCCCC.txt", "w2");
    // Only the data goes; the "$I" record stays behind and must not be enough to count as
    // restorable.
    DeleteFileW((fixture.bin.path() / "$RAAAAAA.txt").c_str());
    // Overwrites the record of b.txt so that it names another path, while its data remains in the
    // bin.
    fixture.bin.record("BBBBBB.txt",
                       orvane::test::versionTwoRecord(u"C:\\Elsewhere\\b.txt", kDeletedAt));

    const ValueMap restored = fixture.restore({{"run", "w1"}});
    EXPECT_EQ(restored.at("gone"), Value(fixture.paths({"items/a.txt", "items/b.txt"})));
    EXPECT_EQ(restored.at("restored"), Value(ValueList{}));
    EXPECT_FALSE(fs::exists(fixture.tree.root() / "items" / "b.txt"));
    // The foreign path in the changed record is not used as a destination either.
    EXPECT_FALSE(fs::exists("C:\\Elsewhere"));
    // Even the record that lost its data stays: reporting an item as gone does not tidy up after
    // it.
    for (const char* kept : {"$IAAAAAA.txt", "$IBBBBBB.txt", "$RBBBBBB.txt", "$RCCCCCC.txt"})
        EXPECT_TRUE(fixture.bin.has(kept)) << kept;
    const ValueMap listed = listHistoryIn(fixture.history, fixture.trash);
    // The newest run comes first, so index 0 is w2 with c.txt still restorable and index 1 is w1
    // with nothing left.
    EXPECT_EQ(listed.at("runs").as<ValueList>()[0]["restorable"], Value(std::int64_t{1}));
    EXPECT_EQ(listed.at("runs").as<ValueList>()[1]["restorable"], Value(std::int64_t{0}));
}

} // namespace
