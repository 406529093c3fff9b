/*
 * Checks the Windows junk table and the scan over it, with the known folders laid out in a
 * temporary tree and the bin replaced by a fixed number. WindowsFixture holds the tree and the
 * bases; a scan builds the table from them afresh, so tests create files and change bases first
 * and scan afterwards. The first test looks at the table alone, the others at scan results with
 * exact sizes. The previous-installation test is the exception that also writes outside the tree,
 * at the root of the drive.
 */
#include "host/services/junk/junk_scan.h"
#include "host/services/junk/table_win32.h"
#include "support/junk_result.h"
#include "support/recording_context.h"
#include "support/temp_tree.h"
#include "support/value_print.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::idsOf;
using orvane::test::itemsOf;
using orvane::test::RecordingContext;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

using Items = std::vector<std::string>;

// The bins as a fixed size: the scan only asks for the total.
class FixedTrash final : public Trash {
  public:
    // nullopt stands for a bin that can't be read, which is kept apart from an empty bin of 0
    // bytes.
    explicit FixedTrash(std::optional<std::int64_t> bytes) : m_bytes(bytes) {}
    std::optional<std::int64_t> totalBytes() override { return m_bytes; }
    // The remaining methods exist only to complete the interface and return fixed answers without
    // touching a bin.
    bool emptyAll() override { return true; }
    std::int64_t bytesDeletedBefore(std::int64_t) override { return 0; }
    bool emptyDeletedBefore(std::int64_t) override { return true; }
    Recycled recycle(const orvane::host::platform::DeletionTarget&, bool,
                     const orvane::host::platform::RemovalProgress&) override {
        return {};
    }
    bool holds(const std::string&, const std::string&) override { return false; }
    Restoral restore(const std::string&, const std::string&, bool) override {
        return {RestoreOutcome::Gone, {}};
    }

  private:
    std::optional<std::int64_t> m_bytes;
};

// Known folders laid out as on a real system, all inside one temporary tree;
// TEMP is LocalAppData\Temp, as it is by default.
struct WindowsFixture {
    TempTree tree;
    WindowsJunkBases bases;

    // Only the Temp folder is created; the other paths are just names until a test puts files
    // there. The bases use backslashes, while tree calls take forward slashes.
    WindowsFixture() {
        bases.profile = tree.text("Profile");
        bases.localAppData = bases.profile + "\\AppData\\Local";
        bases.roamingAppData = bases.profile + "\\AppData\\Roaming";
        bases.windows = tree.text("Windows");
        bases.programData = tree.text("ProgramData");
        // Temp lies inside the local application data, so roots of other categories can be nested
        // in it, as one scan test relies on.
        bases.temp = bases.localAppData + "\\Temp";
        bases.downloads = bases.profile + "\\Downloads";
        tree.folder("Profile/AppData/Local/Temp");
    }

    // The bin and the recording context live only for this call; the result is returned by value
    // and does not need them.
    ValueMap scan(std::optional<std::int64_t> trashBytes) {
        FixedTrash trash(trashBytes);
        RecordingContext recording;
        return scanJunkTable(recording.context(), windowsJunkTable(bases), trash);
    }
};

// Pins the order, modes and outer roots of the table. Only the first and last root of a category
// are compared, with full counts for the two longest lists, so a change in the middle of another
// list would go unnoticed here.
TEST(JunkScanWin32Test, TableHasTheTenCategoriesAndOldDownloadsWithTheirRoots) {
    WindowsFixture fixture;
    // Must exist before the table is built, because the Firefox roots come from the profile
    // folders found on disk. The cache2 folder inside it need not exist for that.
    fixture.tree.folder("Profile/AppData/Local/Mozilla/Firefox/Profiles/a.default");
    const WindowsJunkBases& b = fixture.bases;
    const JunkTable table = windowsJunkTable(b);
    const std::string local = b.localAppData;
    struct Expected {
        const char* id;
        ListingMode mode;
        std::string firstRoot;
        std::string lastRoot;
    } expected[] = {
        {"temp", ListingMode::Expand, b.temp, b.windows + "\\Temp"},
        {"userCache", ListingMode::Whole, local + "\\Microsoft\\Windows\\INetCache",
         local + "\\Microsoft\\Windows\\Caches"},
        {"userLogs", ListingMode::Expand, local + "\\Microsoft\\Windows\\WER",
         b.windows + "\\Debug"},
        {"systemCache", ListingMode::Whole, b.windows + "\\Prefetch",
         b.programData + "\\Microsoft\\Windows Defender\\Scans\\History"},
        {"trash", ListingMode::Trash, "recycle:", "recycle:"},
        {"developer", ListingMode::Whole, local + "\\npm-cache", b.profile + "\\.cache"},
        {"browsers", ListingMode::Whole, local + "\\Google\\Chrome\\User Data\\Default\\Cache",
         local + "\\Mozilla\\Firefox\\Profiles\\a.default\\cache2"},
        {"crashReports", ListingMode::Expand, local + "\\CrashDumps",
         b.programData + "\\Microsoft\\Windows\\WER\\ReportQueue"},
        {"thumbnails", ListingMode::PrefixedFiles,
         local + "\\Microsoft\\Windows\\Explorer\\thumbcache_",
         local + "\\Microsoft\\Windows\\Explorer\\thumbcache_"},
        {"windowsOld", ListingMode::Whole, b.windows.substr(0, 3) + "Windows.old",
         b.windows.substr(0, 3) + "Windows.old"},
        {"oldDownloads", ListingMode::Expand, b.downloads, b.downloads},
    };
    // Stops here on a different size, as the loop below indexes both lists together.
    ASSERT_EQ(table.categories.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].id);
        // Matching by position also fixes the order in which categories are scanned and shown.
        const JunkCategory& category = table.categories[i];
        EXPECT_EQ(category.id, expected[i].id);
        EXPECT_EQ(category.mode, expected[i].mode);
        // Guards front() and back(), which are undefined on an empty list.
        ASSERT_FALSE(category.roots.empty());
        EXPECT_EQ(category.roots.front(), expected[i].firstRoot);
        EXPECT_EQ(category.roots.back(), expected[i].lastRoot);
    }
    // One of the 13 browser roots is the a.default profile made above; without that folder the
    // count would be lower.
    EXPECT_EQ(table.categories[6].roots.size(), 13u);
    EXPECT_EQ(table.categories[5].roots.size(), 17u);
}

// Places files where roots overlap or names nearly match, then checks that each one lands in a
// single category or in none.
TEST(JunkScanWin32Test, ScanListsEachCategoryOnceAndShowsProfilePathsShort) {
    WindowsFixture fixture;
    TempTree& tree = fixture.tree;
    const std::string local = "Profile/AppData/Local/";
    tree.file(local + "Temp/setup.log", 100);
    // Inside Temp, yet a developer root of its own, so temp must list only setup.log and w.tmp.
    tree.file(local + "Temp/VSFeedbackIntelliCodeLogs/x.log", 300);
    tree.file("Windows/Temp/w.tmp", 50);
    tree.file(local + "Microsoft/Windows/INetCache/a.dat", 200);
    // WER is a log root, but its ReportArchive and ReportQueue folders belong to the crash
    // reports. Only other.txt is left for the logs.
    tree.file(local + "Microsoft/Windows/WER/other.txt", 5);
    tree.file(local + "Microsoft/Windows/WER/ReportArchive/r1/Report.wer", 40);
    tree.file(local + "Microsoft/Windows/WER/ReportQueue/q1/Report.wer", 45);
    tree.file(local + "CrashDumps/app.dmp", 80);
    tree.file("Windows/Logs/CBS/CBS.log", 70);
    tree.file("Windows/Prefetch/X.pf", 60);
    tree.file("Profile/.cache/x.bin", 9);
    tree.file(local + "Mozilla/Firefox/Profiles/p1.default/cache2/e", 20);
    tree.file(local + "Mozilla/Firefox/Profiles/p2.default/cache2/e", 25);
    // This profile has no cache2 folder and so adds no browser item.
    tree.file(local + "Mozilla/Firefox/Profiles/p3.default/prefs.js", 3);
    // The capitals show that the name prefix is compared without regard to case.
    tree.file(local + "Microsoft/Windows/Explorer/ThumbCache_96.db", 33);
    tree.file(local + "Microsoft/Windows/Explorer/iconcache_16.db", 12);
    // Lacks the underscore prefix of the thumbnail caches, so it must not be listed.
    tree.file(local + "Microsoft/Windows/Explorer/thumbs.db", 7);
    // The name fits but the file is empty, and items of 0 bytes are left out.
    tree.file(local + "Microsoft/Windows/Explorer/thumbcache_idx.db", 0);

    const ValueMap result = fixture.scan(77);
    const std::string firefox = "~\\AppData\\Local\\Mozilla\\Firefox\\Profiles\\";
    EXPECT_EQ(idsOf(result),
              (Items{"temp", "userCache", "userLogs", "systemCache", "trash", "developer",
                     "browsers", "crashReports", "thumbnails", "windowsOld", "oldDownloads"}));
    EXPECT_EQ(itemsOf(result, "temp"), (Items{"setup.log=100", "w.tmp=50"}));
    EXPECT_EQ(itemsOf(result, "userCache"),
              Items{"~\\AppData\\Local\\Microsoft\\Windows\\INetCache=200/"});
    EXPECT_EQ(itemsOf(result, "userLogs"), (Items{"CBS=70/", "other.txt=5"}));
    // Outside the profile, so the path is shown in full instead of starting with a tilde.
    EXPECT_EQ(itemsOf(result, "systemCache"), Items{fixture.bases.windows + "\\Prefetch=60/"});
    EXPECT_EQ(itemsOf(result, "trash"), Items{"Recycle Bin=77/"});
    EXPECT_EQ(itemsOf(result, "developer"),
              (Items{"~\\AppData\\Local\\Temp\\VSFeedbackIntelliCodeLogs=300/", "~\\.cache=9/"}));
    EXPECT_EQ(itemsOf(result, "browsers"),
              (Items{firefox + "p2.default\\cache2=25/", firefox + "p1.default\\cache2=20/"}));
    EXPECT_EQ(itemsOf(result, "crashReports"), (Items{"app.dmp=80", "q1=45/", "r1=40/"}));
    EXPECT_EQ(itemsOf(result, "thumbnails"), (Items{"ThumbCache_96.db=33", "iconcache_16.db=12"}));
    // By category: 150 + 200 + 75 + 60 + 77 + 309 + 45 + 165 + 45 = 1126, with the bin's 77 bytes
    // taken from the scan argument.
    EXPECT_EQ(result.at("total"), Value(std::int64_t{1126}));
    EXPECT_EQ(result.at("count"), Value(std::int64_t{16}));
    // Windows lets each category start as the defaults say.
    for (const Value& category : result.at("categories").as<ValueList>())
        EXPECT_EQ(category["needsAdmin"], Value(false)) << category["id"].as<std::string>();
}

// Windows offers every temp entry unless the user sets an age; then temp
// and logs keep what is younger, as old downloads do by theirs.
TEST(JunkScanWin32Test, AgesKeepWhatIsYounger) {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    WindowsFixture fixture;
    TempTree& tree = fixture.tree;
    // A fixed time makes the ages below exact and independent of when the test runs, as long as
    // the files get their stamps relative to it.
    fixture.bases.now = 1'700'000'000;
    const auto modifiedAt = [&](const std::string& path, std::int64_t unixSeconds) {
        const fs::path file = tree.file(path, 10);
        // Turns Unix seconds into the file clock's time by going back from its present by the same
        // distance. This needs no knowledge of where the file clock starts counting.
        const auto since1970 = std::filesystem::file_time_type::clock::now() -
                               std::chrono::seconds(std::time(nullptr) - unixSeconds);
        fs::last_write_time(file, since1970);
    };
    const std::int64_t now = fixture.bases.now;
    modifiedAt("Profile/AppData/Local/Temp/old.tmp", now - 2 * kDay);
    // One minute short of a day, so an age of 1 must keep it, while the two-day-old file next to
    // it is offered.
    modifiedAt("Profile/AppData/Local/Temp/young.tmp", now - kDay + 60);
    modifiedAt("Windows/Logs/old.log", now - 2 * kDay);
    modifiedAt("Windows/Logs/young.log", now - 60);
    // Two days apart around the default of 60 days for downloads, which this test leaves
    // unchanged.
    modifiedAt("Profile/Downloads/old.msi", now - 61 * kDay);
    modifiedAt("Profile/Downloads/young.msi", now - 59 * kDay);
    // A folder in Downloads must not appear among the old downloads in either case.
    tree.file("Profile/Downloads/folder/inside.txt", 3);

    struct Case {
        std::int64_t tempDays;
        Items temp;
        Items logs;
    };
    // An age of 0 turns the limit off for temp and logs; 1 drops the young files. Scanning deletes
    // nothing, so both cases can use the same tree.
    for (const auto& c : {Case{0, {"old.tmp=10", "young.tmp=10"}, {"old.log=10", "young.log=10"}},
                          Case{1, {"old.tmp=10"}, {"old.log=10"}}}) {
        SCOPED_TRACE(c.tempDays);
        fixture.bases.ages.tempDays = c.tempDays;
        const ValueMap result = fixture.scan(0);
        EXPECT_EQ(itemsOf(result, "temp"), c.temp);
        EXPECT_EQ(itemsOf(result, "userLogs"), c.logs);
        EXPECT_EQ(itemsOf(result, "oldDownloads"), Items{"old.msi=10"});
    }
}

// An unknown size is treated like an empty bin: the category stays in its place with no item and
// size 0, and the scan goes on.
TEST(JunkScanWin32Test, EmptyOrUnreadableBinGivesAnEmptyTrashCategory) {
    for (const auto bytes : {std::optional<std::int64_t>{0}, std::optional<std::int64_t>{}}) {
        WindowsFixture fixture;
        const ValueMap result = fixture.scan(bytes);
        EXPECT_EQ(itemsOf(result, "trash"), Items{});
        EXPECT_EQ(result.at("categories").as<ValueList>()[4]["size"], Value(std::int64_t{0}));
    }
}

TEST(JunkScanWin32Test, PreviousInstallationShowsItsFullPath) {
    WindowsFixture fixture;
    // The table takes this root from the drive letter of the Windows folder, so the folder has to
    // be made at the top of the real drive holding the tree.
    const fs::path old = fs::path(fixture.bases.windows.substr(0, 3)) / "Windows.old";
    // An existing folder must be left alone, because the cleanup below removes the whole tree
    // under that name.
    if (fs::exists(old)) GTEST_SKIP() << "a real Windows.old is here";
    fs::create_directories(old / "Program Files");
    { std::ofstream(old / "Program Files" / "a.exe", std::ios::binary) << std::string(64, 'x'); }
    const ValueMap result = fixture.scan(0);
    std::error_code error;
    // Cleans up before the comparison, so a wrong result doesn't leave the folder behind. The
    // error code form keeps a failed removal from throwing.
    fs::remove_all(old, error);
    EXPECT_EQ(itemsOf(result, "windowsOld"),
              Items{fixture.bases.windows.substr(0, 3) + "Windows.old=64/"});
}

} // namespace
