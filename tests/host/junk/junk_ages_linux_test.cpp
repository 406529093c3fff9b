// The junk scan's ages on Linux: temp entries and logs, old downloads and
// the bin items deleted long enough ago, each at the edge of its age.

#include "host/services/deletion/delete_items.h"
#include "host/services/junk/junk_scan.h"
#include "host/services/trash/info_file.h"
#include "host/services/trash/trash_linux.h"
#include "junk_fixture_linux.h"
#include "support/deletion_request.h"
#include "support/junk_result.h"
#include "support/recording_context.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::itemsOf;
using orvane::test::JunkFixture;
using orvane::test::RecordingContext;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// Sets access and modified time, on a symlink itself and not its target. The change time cannot be
// set this way: the kernel moves it to the present with this very call.
void setModified(const fs::path& path, std::int64_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// A category that is absent gives a marker text and not an empty list, so that it cannot pass for
// one without items.
std::vector<std::string> pathsIn(const ValueMap& result, std::string_view id) {
    for (const auto& category : result.at("categories").as<ValueList>()) {
        if (category["id"] != Value(std::string(id))) continue;
        std::vector<std::string> paths;
        for (const auto& item : category["items"].as<ValueList>())
            paths.push_back(item["path"].as<std::string>());
        return paths;
    }
    return {"category missing"};
}

// The fixture's clock runs two days ahead of the files' change times, which
// no test can set: temp ages of up to a day are what can be tested exactly.
TEST(JunkAgesLinuxTest, TempAndLogsKeepWhatIsYoungerThanTheirAge) {
    struct Case {
        std::int64_t days;
        std::vector<std::string> temp;
        std::vector<std::string> logs;
    };
    // Expected items read name=size. At one day, an entry exactly a day old is already offered,
    // while .xsession-errors, a second short of it, is kept back. At zero days all four are
    // offered.
    const Case cases[] = {
        {0, {"minute-old.bin=12", "day-old.bin=11"}, {"Xorg.0.log=40", "~/.xsession-errors=30"}},
        {1, {"day-old.bin=11"}, {"Xorg.0.log=40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        // Each case gets a fresh tree, so its files and ages do not carry over into the next.
        JunkFixture fixture;
        const std::int64_t now = fixture.bases.now;
        fixture.bases.ages.tempDays = c.days;
        auto& tree = fixture.tree;
        setModified(tree.file("tmp/day-old.bin", 11), now - kDay);
        setModified(tree.file("tmp/minute-old.bin", 12), now - 60);
        setModified(tree.file("home/.local/share/xorg/Xorg.0.log", 40), now - kDay);
        setModified(tree.file("home/.xsession-errors", 30), now - kDay + 1);
        RecordingContext recording;
        const ValueMap result = fixture.scan(recording.context());
        EXPECT_EQ(itemsOf(result, "temp"), c.temp);
        EXPECT_EQ(itemsOf(result, "userLogs"), c.logs);
    }
}

TEST(JunkAgesLinuxTest, OldDownloadsAreTheFilesUnmodifiedForTheirAge) {
    JunkFixture fixture;
    const std::int64_t now = fixture.bases.now;
    auto& tree = fixture.tree;
    fixture.bases.downloads = tree.text("home/Downloads");
    fixture.bases.ages.downloadsDays = 60;
    setModified(tree.file("home/Downloads/old.iso", 30), now - 61 * kDay);
    // Exactly sixty days is old enough; young.pdf below is sixty seconds short of it and stays
    // out.
    setModified(tree.file("home/Downloads/edge.zip", 20), now - 60 * kDay);
    setModified(tree.file("home/Downloads/young.pdf", 10), now - 60 * kDay + 60);
    // Ninety days old, but hidden files are not offered.
    setModified(tree.file("home/Downloads/.hidden", 5), now - 90 * kDay);
    tree.file("home/Downloads/unpacked/readme.txt", 7);
    // Done after the file inside is made, since a new entry renews the folder's modified time. The
    // folder is then old enough, yet only files directly in Downloads are offered.
    setModified(tree.root() / "home/Downloads/unpacked", now - 90 * kDay);
    // If the link were followed, old.iso would be offered a second time.
    fs::create_symlink(tree.root() / "home/Downloads/old.iso", tree.root() / "home/Downloads/link");
    RecordingContext recording;
    const ValueMap result = fixture.scan(recording.context());
    EXPECT_EQ(itemsOf(result, "oldDownloads"),
              (std::vector<std::string>{"old.iso=30", "edge.zip=20"}));

    // A Downloads folder that is the home offers nothing.
    fixture.bases.downloads = fixture.bases.home;
    setModified(tree.file("home/.profile", 3), now - 90 * kDay);
    // Neither hidden nor young, so only the rule about the home keeps this file out.
    setModified(tree.file("home/notes.txt", 4), now - 90 * kDay);
    EXPECT_EQ(itemsOf(fixture.scan(recording.context()), "oldDownloads"),
              std::vector<std::string>{});
}

// Fills the home bin by hand, each item under files and its record under info, so that a test can
// choose the deletion date or leave it broken or out.
class BinAges : public ::testing::Test {
  protected:
    // With no record text no info file is written, but the info folder is still made, so the bin
    // has both of its folders.
    void trashItem(const std::string& entry, std::size_t size, const std::string& record) {
        const fs::path trash = fs::path(fixture.bases.dataHome) / "Trash";
        // The tree takes paths relative to its root, while the bin's place is known as a full
        // path.
        fixture.tree.file(fs::relative(trash / "files" / entry, fixture.tree.root()).string(),
                          size);
        fs::create_directories(trash / "info");
        if (!record.empty()) std::ofstream(trash / "info" / (entry + ".trashinfo")) << record;
    }
    // All dated records name the same original path, as only the date decides here.
    std::string dated(std::int64_t deletedAt) {
        return trashInfoText("/home/u/x", static_cast<std::time_t>(deletedAt));
    }
    fs::path trashPath(const std::string& rest) {
        return fs::path(fixture.bases.dataHome) / "Trash" / rest;
    }

    JunkFixture fixture;
};

// Only items whose record dates them before the age count and go; a record
// with a garbled date, or none, keeps its item, and so does the bin's own
// order when nothing is old enough.
TEST_F(BinAges, OnlyItemsDeletedBeforeTheAgeAreCountedAndCleaned) {
    const std::int64_t now = fixture.bases.now;
    fixture.bases.ages.trashDays = 30;
    // Five seconds past the thirty days, while young.jpg is five seconds short of them.
    trashItem("old.jpg", 100, dated(now - 30 * kDay - 5));
    trashItem("old.txt", 50, dated(now - 40 * kDay));
    trashItem("young.jpg", 7, dated(now - 30 * kDay + 5));
    // Month 13 and day 45 make no date, so the item's age is unknown and it must be kept.
    trashItem("garbled.jpg", 9, "[Trash Info]\nPath=/home/u/g\nDeletionDate=2020-13-45T10:00:00\n");
    trashItem("undated.jpg", 11, "[Trash Info]\nPath=/home/u/u\n");
    trashItem("no-record.jpg", 13, "");

    RecordingContext recording;
    const ValueMap result = fixture.scan(recording.context());
    const std::int64_t cutoff = now - 30 * kDay;
    // The whole category is one item whose path carries the cutoff in seconds. The deletion gets
    // nothing but this path, so it judges by the moment of the scan and not by a later one.
    EXPECT_EQ(pathsIn(result, "trash"),
              std::vector<std::string>{"recycle:before:" + std::to_string(cutoff)});
    // 100 + 50 = 150: the two old items, without the size of their info files.
    EXPECT_EQ(itemsOf(result, "trash"), std::vector<std::string>{"Recycle Bin=150/"});

    FreedesktopTrash trash(fixture.trashEnvironment());
    const ValueMap deleted = deletePathsWith(
        recording.context(), orvane::test::deletionOf(pathsIn(result, "trash"), false), trash, {});
    EXPECT_EQ(deleted.at("freed"), Value(std::int64_t{150}));
    EXPECT_EQ(deleted.at("failed"), Value(ValueList{}));
    // An item's record goes together with its file; one left behind would describe an item that is
    // no longer there.
    for (const char* gone : {"files/old.jpg", "info/old.jpg.trashinfo", "files/old.txt"})
        EXPECT_FALSE(fs::exists(trashPath(gone))) << gone;
    for (const char* kept : {"files/young.jpg", "info/young.jpg.trashinfo", "files/garbled.jpg",
                             "files/undated.jpg", "files/no-record.jpg"})
        EXPECT_TRUE(fs::exists(trashPath(kept))) << kept;

    // Nothing left is old enough: no item at all.
    EXPECT_EQ(itemsOf(fixture.scan(recording.context()), "trash"), std::vector<std::string>{});
}

} // namespace
