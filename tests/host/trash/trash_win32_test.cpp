/*
 * Exercises the Windows recycle bin functions on a `RecycleBinFolder` filled with hand-made
 * records and items. A record `$I…` and its item `$R…` share the rest of their name, and a purge
 * has to remove both. One test looks records up by original path, one by deletion time, and one
 * checks paths that can have no records. Near misses sit beside the matches and must still be
 * there at the end.
 */
#include "../win32/recycle_bin_folder_win32.h"
#include "host/platform/win32/text.h"
#include "host/services/trash/trash_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace orvane::host::services;
using namespace orvane::test;
namespace fs = std::filesystem;

namespace {

// Every record of the path is found whatever its date; a purge removes
// exactly the item of the record it is given (the deletion gives it the one
// record its own move wrote).
TEST(TrashWin32Test, RecordsOfAPathAreFoundAndEachPurgeTakesOnlyItsItem) {
    RecycleBinFolder bin;
    const std::u16string original = u"C:\\Users\\Ana\\Report.txt";
    bin.record("AAAAAA.txt", versionTwoRecord(original, 100));
    bin.dataFile("AAAAAA.txt", 10);
    // Same path in other letter case, with forward slashes and in the older record version: it
    // still has to match. Its item is a folder, so the purge must remove folders too.
    bin.record("BBBBBB.txt", versionOneRecord(u"c:/users/ana/REPORT.TXT", 200));
    bin.dataFolder("BBBBBB.txt");
    // Records that never match: corrupt, foreign version, other path.
    bin.record("CCCCCC.txt", RecordBytes(10, 1));
    // Everything but the version is valid and the path is right, so the version alone must rule
    // this record out.
    RecordBytes versionThree = versionTwoRecord(original, 900);
    versionThree[0] = 3;
    bin.record("DDDDDD.txt", versionThree);
    bin.dataFile("DDDDDD.txt", 1);
    // The searched path is only the beginning of this one, so a prefix comparison would wrongly
    // match.
    bin.record("EEEEEE.txt", versionTwoRecord(u"C:\\Users\\Ana\\Report.txt.bak", 999));
    bin.dataFile("EEEEEE.txt", 1);

    // Forward slashes and a trailing backslash must not hinder the lookup.
    const std::wstring asSent = L"C:/Users/Ana/Report.txt\\";
    std::vector<std::wstring> found = recycledRecords(asSent);
    // Sorted so that the check does not depend on the order in which records are found.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::wstring>{bin.recordPath("AAAAAA.txt"),
                                                bin.recordPath("BBBBBB.txt")}));

    EXPECT_TRUE(purgeRecycledItem(bin.recordPath("AAAAAA.txt")));
    EXPECT_FALSE(bin.has("$RAAAAAA.txt"));
    EXPECT_FALSE(bin.has("$IAAAAAA.txt"));
    // The other record of the same path keeps its item.
    EXPECT_TRUE(bin.has("$RBBBBBB.txt"));

    EXPECT_TRUE(purgeRecycledItem(bin.recordPath("BBBBBB.txt")));
    EXPECT_FALSE(bin.has("$RBBBBBB.txt"));
    EXPECT_FALSE(bin.has("$IBBBBBB.txt"));
    EXPECT_TRUE(recycledRecords(asSent).empty());
    for (const char* kept : {"$ICCCCCC.txt", "$RDDDDDD.txt", "$REEEEEE.txt"}) {
        SCOPED_TRACE(kept);
        EXPECT_TRUE(bin.has(kept));
    }
}

// The age rule reads each record's deletion time: only a real time before
// the cutoff, with the item still there, makes an item old.
TEST(TrashWin32Test, RecordsDeletedBeforeACutoffAreTheOldOnesOnly) {
    // File times count steps of 100 ns from 1601, so the Unix epoch is this far in.
    EXPECT_EQ(fileTimeOf(0), 116'444'736'000'000'000);
    const std::int64_t cutoff = fileTimeOf(1'600'000'000);
    RecycleBinFolder bin;
    const std::u16string original = u"C:\\Users\\Ana\\a.txt";
    // One step, 100 ns, before the cutoff is already old. The 10,000,000 steps used for OLDV1 are
    // one second.
    bin.record("OLD.txt", versionTwoRecord(original, cutoff - 1));
    bin.dataFile("OLD.txt", 10);
    bin.record("OLDV1.txt", versionOneRecord(original, cutoff - 10'000'000));
    bin.dataFolder("OLDV1.txt");
    // Exactly at the cutoff is not old.
    bin.record("EDGE.txt", versionTwoRecord(original, cutoff));
    bin.dataFile("EDGE.txt", 1);
    // Zero is below the cutoff as a number but stands for no real time, so the item must stay.
    bin.record("UNDATED.txt", versionTwoRecord(original, 0));
    bin.dataFile("UNDATED.txt", 1);
    bin.record("BROKEN.txt", RecordBytes(10, 1));
    bin.dataFile("BROKEN.txt", 1);
    // Old enough, but it has no item beside it and so is not listed.
    bin.record("NODATA.txt", versionTwoRecord(original, cutoff - 1));

    std::vector<std::wstring> old = recordsDeletedBefore({bin.path().wstring()}, cutoff);
    std::sort(old.begin(), old.end());
    EXPECT_EQ(old,
              (std::vector<std::wstring>{bin.recordPath("OLD.txt"), bin.recordPath("OLDV1.txt")}));
    for (const auto& record : old)
        EXPECT_TRUE(purgeRecycledItem(record));
    EXPECT_TRUE(recordsDeletedBefore({bin.path().wstring()}, cutoff).empty());
    for (const char* kept : {"$REDGE.txt", "$RUNDATED.txt", "$RBROKEN.txt", "$INODATA.txt"}) {
        SCOPED_TRACE(kept);
        EXPECT_TRUE(bin.has(kept));
    }
}

TEST(TrashWin32Test, OnlyDrivePathsHaveRecords) {
    // An empty path, a bare drive, a network share and a relative path each give an empty list.
    for (const wchar_t* path : {L"", L"C:", L"\\\\server\\share\\a.txt", L"relative\\a.txt"}) {
        SCOPED_TRACE(orvane::host::platform::toUtf8(path));
        EXPECT_TRUE(recycledRecords(path).empty());
    }
}

} // namespace
