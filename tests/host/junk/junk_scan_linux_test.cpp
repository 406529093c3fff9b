/*
 * Runs the junk scan against real files in a temporary tree and compares the listed items, totals
 * and progress records with exact values. Most tests build a JunkFixture, adjust its files or
 * bases, scan, and read the result through idsOf and itemsOf, which give an item as name=size with
 * a trailing slash for folders. One test feeds the scan's paths into the deletion service to prove
 * that the two agree on bytes. The last one reads the process environment instead and has to put
 * HOME back afterwards.
 */
#include "host/services/deletion/delete_items.h"
#include "host/services/junk/junk_scan.h"
#include "host/services/junk/table_linux.h"
#include "host/services/trash/trash_linux.h"
#include "junk_fixture_linux.h"
#include "support/deletion_request.h"
#include "support/junk_result.h"
#include "support/recording_context.h"
#include "support/temp_tree.h"
#include "support/value_print.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::idsOf;
using orvane::test::itemsOf;
using orvane::test::JunkFixture;
using orvane::test::pathsOf;
using orvane::test::RecordingContext;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// Sets the access and modification times separately; a negative value leaves that stamp as it is.
// Symbolic links are not followed, so a link's own times would change.
void setTimes(const fs::path& path, std::int64_t access, std::int64_t modify) {
    const auto time = [](std::int64_t seconds) {
        // UTIME_OMIT in the nanosecond field tells utimensat to keep the stamp; the seconds are
        // then ignored.
        return seconds < 0 ? timespec{0, UTIME_OMIT} : timespec{seconds, 0};
    };
    const timespec times[2] = {time(access), time(modify)};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Covers the whole table in one scan: category order, the items in each, their order by size, and
// the running progress.
TEST(JunkScanLinuxTest, ListsEveryCategoryFromItsRootsLargestFirst) {
    JunkFixture fixture;
    fixture.buildEveryCategory();
    RecordingContext recording;
    const ValueMap result = fixture.scan(recording.context());

    using Items = std::vector<std::string>;
    // Categories without items are still listed, so their positions are fixed; the index lookups
    // further down depend on this order.
    EXPECT_EQ(
        idsOf(result),
        (Items{"temp", "userCache", "userLogs", "systemCache", "trash", "developer", "browsers",
               "crashReports", "thumbnails", "windowsOld", "journal", "rotatedLogs", "flatpakCache",
               "snapRevisions", "flatpakUnused", "flatpakUnusedSystem", "oldDownloads"}));
    // Items from both temp folders are merged and sorted together: build-dir holds 600 + 100 = 700
    // bytes, and kept.dat comes from the second folder.
    EXPECT_EQ(itemsOf(result, "temp"), (Items{"build-dir=700/", "old.log=500", "kept.dat=300"}));
    EXPECT_EQ(itemsOf(result, "userCache"), (Items{"app-cache=1000/", "fontconfig.cache=35"}));
    // An entry found inside a listed folder shows its bare name, while a root that is itself the
    // item shows its path with ~ for the home.
    EXPECT_EQ(itemsOf(result, "userLogs"), (Items{"Xorg.0.log=60", "~/.xsession-errors=40"}));
    EXPECT_EQ(itemsOf(result, "systemCache"), (Items{"a.deb=2000", "b.deb=100"}));
    EXPECT_EQ(itemsOf(result, "trash"), (Items{"Recycle Bin=77/"}));
    EXPECT_EQ(itemsOf(result, "developer"),
              (Items{"~/.npm/_cacache=400/", "~/.cache/pip=250/", "~/.cargo/registry/cache=10/"}));
    EXPECT_EQ(itemsOf(result, "browsers"),
              (Items{"~/.cache/google-chrome/Default/Cache=90/",
                     "~/.config/chromium/Default/GPUCache=30/",
                     "~/.cache/mozilla/firefox/b.default/cache2=25/",
                     "~/.cache/mozilla/firefox/a.default/cache2=20/"}));
    EXPECT_EQ(itemsOf(result, "crashReports"), (Items{"core.x=65", "app.crash=55"}));
    EXPECT_EQ(itemsOf(result, "thumbnails"),
              (Items{"~/.cache/thumbnails/normal=15/", "~/.thumbnails=5/"}));
    EXPECT_EQ(itemsOf(result, "windowsOld"), Items{});
    // By category: 1500 + 1035 + 100 + 2100 + 77 + 660 + 165 + 120 + 20 = 5777, the two empty
    // package and model leftovers adding nothing.
    EXPECT_EQ(result.at("total"), Value(std::int64_t{5777}));
    EXPECT_EQ(result.at("count"), Value(std::int64_t{21}));
    EXPECT_EQ(result.at("cancelled"), Value(false));

    const auto& categories = result.at("categories").as<ValueList>();
    // Index 4 is the trash, whose single item carries the bin's own path instead of a folder on
    // disk.
    EXPECT_EQ(categories[4]["items"].as<ValueList>()[0]["path"], Value("recycle:"));
    EXPECT_EQ(categories[0]["size"], Value(std::int64_t{1500}));
    // The second temp item is old.log, since 700 sorts before 500.
    const Value& item = categories[0]["items"].as<ValueList>()[1];
    EXPECT_EQ(item["path"], Value(fixture.tree.text("tmp/old.log")));
    EXPECT_EQ(item["ext"], Value(""));
    EXPECT_GT(item["modified"].as<std::int64_t>(), 0);
    // A developer cache is listed as a whole folder and reports 0 for its modification time,
    // unlike the temp file above.
    EXPECT_EQ(categories[5]["items"].as<ValueList>()[0]["modified"], Value(std::int64_t{0}));

    // Progress after each item but the trash, then the totals, forced.
    ASSERT_EQ(recording.records().size(), 21u);
    // 21 items less the trash give 20 records, and the closing one makes 21; its empty path marks
    // it as the totals.
    EXPECT_EQ(recording.records().back(), Value(ValueMap{{"task", "junk"},
                                                         {"path", ""},
                                                         {"count", std::int64_t{21}},
                                                         {"bytes", std::int64_t{5777}}}));
    EXPECT_EQ(recording.records()[0]["count"], Value(std::int64_t{1}));
}

// Ties scan and deletion together: what the scan promised must be what the deletion frees, whether
// or not it goes by way of the trash.
TEST(JunkScanLinuxTest, ScannedItemsDeleteToExactlyTheirBytesInBothModes) {
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(toTrash ? "through the trash" : "permanently");
        // Each mode needs its own tree, because the deletion uses up the files.
        JunkFixture fixture;
        fixture.buildEveryCategory();
        RecordingContext recording;
        const ValueMap scanned = fixture.scan(recording.context());
        FreedesktopTrash trash(fixture.trashEnvironment());
        const ValueMap deleted = deletePathsWith(
            recording.context(), orvane::test::deletionOf(pathsOf(scanned), toTrash), trash, {});
        // The scanned paths include the bin itself, so its 77 bytes are part of both numbers.
        EXPECT_EQ(deleted.at("freed"), scanned.at("total"));
        EXPECT_EQ(deleted.at("failed"), Value(ValueList{}));
        EXPECT_EQ(deleted.at("inTrash"), Value(ValueList{}));
        // Even when items pass through the trash, nothing may be left in it at the end.
        EXPECT_EQ(trash.totalBytes(), 0);
        // A second scan proves the files are gone from disk and not merely reported as deleted.
        const ValueMap again = fixture.scan(recording.context());
        EXPECT_EQ(again.at("total"), Value(std::int64_t{0}));
        // User data beside the caches must outlive the deletion in both modes.
        EXPECT_TRUE(fs::exists(fixture.tree.root() / "home/.cache/google-chrome/Default/History"));
        EXPECT_TRUE(fs::exists(fixture.tree.root() / "home/.cache/torch/hub.bin"));
    }
}

// Sets up one temp entry for each reason to list or skip it, with sizes from 11 to 20 so that a
// wrong entry is known by its number. Files with untouched stamps count as two days old, because
// now runs ahead of the real clock.
TEST(JunkScanLinuxTest, TempListsOnlyTheUsersEntriesUntouchedForADay) {
    JunkFixture fixture;
    TempTree& tree = fixture.tree;
    const std::int64_t now = fixture.bases.now;
    tree.file("tmp/old.bin", 11);
    // Only the access time is recent here and only the modification time in the next line; either
    // one alone must keep a file off the list.
    setTimes(tree.file("tmp/just-read.bin", 12), now - 60, -1);
    setTimes(tree.file("tmp/just-written.bin", 13), -1, now - 60);
    // Exactly one day old is already old enough, so the limit itself is included.
    setTimes(tree.file("tmp/day-old.bin", 14), now - kDay, now - kDay);
    tree.file("tmp/listed-folder/f.bin", 15);
    // A recent access time does not hold back a folder, which merely listing it can renew.
    setTimes(tree.root() / "tmp" / "listed-folder", now - 60, -1);
    tree.file("tmp/busy-folder/f.bin", 16);
    // Done after the file inside was made, since creating an entry renews the folder's
    // modification time. That time does count, so this folder stays off the list.
    setTimes(tree.root() / "tmp" / "busy-folder", -1, now - 60);
    // Old enough by their times, but these names belong to running display servers and services
    // and must be skipped.
    tree.file("tmp/.X11-unix/X0", 17);
    tree.file("tmp/.X0-lock", 18);
    tree.file("tmp/systemd-private-abc-colord.service-x/tmp/f", 19);
    ::mkfifo((tree.root() / "tmp" / "pipe").c_str(), 0600);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = tree.text("tmp/sock");
    // Copies at most one byte less than the field holds; the zeroed struct supplies the
    // terminator.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const bool asRoot = ::geteuid() == 0;
    // Giving a file to another user takes root, so this case is only set up then.
    if (asRoot) ::lchown(tree.file("tmp/theirs.bin", 20).c_str(), 65534, 65534);

    RecordingContext recording;
    const ValueMap result = fixture.scan(recording.context());
    ::close(socketFd);
    EXPECT_EQ(itemsOf(result, "temp"),
              (std::vector<std::string>{"listed-folder=15/", "day-old.bin=14", "old.bin=11"}));
    // Skips only after the other expectations have run, so a failure among them is still reported.
    if (!asRoot) GTEST_SKIP() << "another user's entry needs root to make";
}

// Roots lie inside one another: temp holds the cache folder, which holds pip. Each byte must count
// once, for the innermost root, giving 250 + 40 + 7 = 297.
TEST(JunkScanLinuxTest, NestedRootsAreReportedOnceByTheirOwnCategory) {
    JunkFixture fixture;
    // The cache folder inside the temp folder, with a developer cache in it.
    fixture.bases.cacheHome = fixture.tree.text("tmp/cache");
    fixture.tree.file("tmp/cache/pip/w.whl", 250);
    fixture.tree.file("tmp/cache/other/o.bin", 40);
    fixture.tree.file("tmp/loose.bin", 7);
    RecordingContext recording;
    const ValueMap result = fixture.scan(recording.context());
    EXPECT_EQ(itemsOf(result, "temp"), std::vector<std::string>{"loose.bin=7"});
    EXPECT_EQ(itemsOf(result, "userCache"), std::vector<std::string>{"other=40/"});
    // The cache folder is outside the home here, so the name is the full path without a tilde.
    EXPECT_EQ(itemsOf(result, "developer"),
              std::vector<std::string>{fixture.tree.text("tmp/cache/pip") + "=250/"});
    EXPECT_EQ(result.at("total"), Value(std::int64_t{297}));
}

// Cancels from inside the scan, when the progress record for the first developer item arrives.
// That item is kept, pip and cargo are not reached, and later categories are missing from the
// result altogether.
TEST(JunkScanLinuxTest, CancelDuringACategoryKeepsWhatWasReachedAndStops) {
    JunkFixture fixture;
    fixture.buildEveryCategory();
    RecordingContext recording;
    ServiceContext& context = recording.context();
    const std::string cancelAt = fixture.tree.text("home/.npm/_cacache");
    context.setEventSink(std::make_unique<EventSink>([&](const Value& record) {
        if (record["path"] == Value(cancelAt)) context.requestCancel();
    }));
    const ValueMap result = fixture.scan(context);
    EXPECT_EQ(idsOf(result), (std::vector<std::string>{"temp", "userCache", "userLogs",
                                                       "systemCache", "trash", "developer"}));
    EXPECT_EQ(itemsOf(result, "developer"), std::vector<std::string>{"~/.npm/_cacache=400/"});
    EXPECT_EQ(result.at("cancelled"), Value(true));
    // 3 temp, 2 cache, 2 log and 2 package items, the bin and the one developer item make 11.
    EXPECT_EQ(result.at("count"), Value(std::int64_t{11}));
}

// Only root may remove downloaded packages, the journal, the logs and snap
// revisions: for anyone else the scan says so of these (which then start
// unselected), and of nothing else.
TEST(JunkScanLinuxTest, PackageCacheNeedsAnAdministratorUnlessRunAsRoot) {
    // The flag lives in the bases, so both answers are tested no matter which user runs the tests.
    for (const bool root : {false, true}) {
        SCOPED_TRACE(root ? "root" : "user");
        JunkFixture fixture;
        fixture.buildEveryCategory();
        fixture.bases.runsAsRoot = root;
        RecordingContext recording;
        const ValueMap result = fixture.scan(recording.context());
        for (const Value& category : result.at("categories").as<ValueList>()) {
            SCOPED_TRACE(category["id"].as<std::string>());
            const std::string id = category["id"].as<std::string>();
            const bool adminOnly = id == "systemCache" || id == "journal" || id == "rotatedLogs" ||
                                   id == "snapRevisions" || id == "flatpakUnusedSystem";
            EXPECT_EQ(category["needsAdmin"], Value(!root && adminOnly));
        }
    }
    // The real bases must take the flag from the effective user.
    EXPECT_EQ(currentXdgJunkBases().runsAsRoot, ::geteuid() == 0);
}

// A base folder from the environment counts only if it is an absolute path. Empty and relative
// values give the default, and trailing slashes are dropped: /x/tmp// becomes /x/tmp.
TEST(JunkScanLinuxTest, BasesComeFromTheEnvironmentWithTheirDefaults) {
    struct Case {
        const char* name;
        const char* cache;
        const char* tmp;
        std::string expectedCache;
        std::string expectedTemp;
    } cases[] = {
        {"set", "/x/cache/", "/x/tmp//", "/x/cache", "/x/tmp"},
        {"empty", "", "", "/h/.cache", "/tmp"},
        {"relative", "rel/cache", "rel/tmp", "/h/.cache", "/tmp"},
    };
    const char* savedHome = std::getenv("HOME");
    // Copied at once, because the pointer from getenv may not survive the setenv below.
    const std::string home = savedHome ? savedHome : "";
    ::setenv("HOME", "/h", 1);
    // The loop uses only EXPECT, so a failed comparison does not leave the test before HOME is
    // restored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::setenv("XDG_CACHE_HOME", c.cache, 1);
        ::setenv("TMPDIR", c.tmp, 1);
        const XdgJunkBases bases = currentXdgJunkBases();
        EXPECT_EQ(bases.home, "/h");
        EXPECT_EQ(bases.cacheHome, c.expectedCache);
        EXPECT_EQ(bases.tempDir, c.expectedTemp);
        EXPECT_EQ(bases.configHome, "/h/.config");
    }
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CACHE_HOME");
    ::unsetenv("TMPDIR");
}

} // namespace
