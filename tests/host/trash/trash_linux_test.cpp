/*
 * Runs `FreedesktopTrash` against real files in a temporary tree: moving items in, purging one,
 * summing sizes and emptying. `plant` lays out items as if already trashed, `moveToTrash` sends a
 * file through the class, and `namesIn` and `readText` show what is left on disk. An item is a
 * pair, its data under `files` and its record under `info`, and the tests check both halves. The
 * two tests that need their own mount run in a child process, report back as a string, and are
 * skipped where mounting is not possible.
 */
#include "../linux/child_process.h"
#include "host/platform/linux/unique_fd.h"
#include "host/services/trash/trash_linux.h"
#include "support/temp_tree.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace orvane::host::services;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

// Trash folders on other mounts carry the user's number in their names, so this must be the same
// id that the tests pass to `FreedesktopTrash`.
const std::string kUid = std::to_string(::geteuid());

// A file that cannot be opened gives an empty string, which `parseTrashInfo` then refuses.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing folder gives an empty list, not an error, so an empty result does not prove that the
// folder exists. Sorting is needed because directory order is unspecified.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An item in a trash folder as another program would have left it: its info
// file (written as given) with the given modification time in nanoseconds.
void plant(TempTree& tree, const std::string& trash, const std::string& entry,
           const std::string& info, std::int64_t infoNanoseconds, std::uintmax_t size = 10) {
    tree.file(trash + "/files/" + entry, size);
    tree.folder(trash + "/info");
    const fs::path infoPath = tree.root() / trash / "info" / (entry + ".trashinfo");
    // The temporary stream closes at the end of this statement. The time must be set after that,
    // or the write would replace it.
    std::ofstream(infoPath, std::ios::binary) << info;
    // Access and modification time get the same value, split into seconds and the rest:
    // 1,500,000,000 becomes 1 s and 500,000,000 ns.
    const timespec times[2] = {{infoNanoseconds / 1'000'000'000, infoNanoseconds % 1'000'000'000},
                               {infoNanoseconds / 1'000'000'000, infoNanoseconds % 1'000'000'000}};
    ::utimensat(AT_FDCWD, infoPath.c_str(), times, 0);
}

// The path goes in as given, so callers must pass one that needs no percent-encoding.
std::string record(const std::string& path, const std::string& date) {
    return "[Trash Info]\nPath=" + path + "\nDeletionDate=" + date + "\n";
}

// Moves a path of the test's own tree, reached by its parent folder.
std::optional<FreedesktopTrash::TrashedItem> moveToTrash(FreedesktopTrash& trash,
                                                         const std::string& path) {
    // With a trailing slash `filename()` would be empty. "docs//report.txt/" is cut to
    // "docs//report.txt", and a lone "/" is left alone.
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const fs::path item(trimmed);
    // The descriptor closes when this function returns, so it is only valid during the call below.
    const orvane::host::platform::UniqueFd folder(
        ::open(item.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    // Only the parent is resolved. Resolving the whole path would follow an item that is itself a
    // link and record its target instead.
    return trash.moveToTrash(folder.get(), item.filename().string(),
                             (fs::canonical(item.parent_path()) / item.filename()).string());
}

TEST(FreedesktopTrashTest, MovingWritesTheRecordAndKeepsEveryCopy) {
    TempTree tree;
    FreedesktopTrash trash({tree.text("data"), ::geteuid(), {}});
    tree.file("docs/report.txt", 11);
    const auto first = moveToTrash(trash, tree.text("docs/report.txt"));
    ASSERT_TRUE(first);
    // The same path is filled again with another size, so the two trashed copies can be told
    // apart.
    tree.file("docs/report.txt", 22);
    const auto second = moveToTrash(trash, tree.text("docs//report.txt/"));
    ASSERT_TRUE(second);
    EXPECT_FALSE(fs::exists(tree.root() / "docs" / "report.txt"));

    const fs::path home = tree.root() / "data" / "Trash";
    // The second copy takes the next free name and leaves the first untouched.
    EXPECT_EQ(namesIn(home / "files"), (std::vector<std::string>{"report.txt", "report.txt.2"}));
    EXPECT_EQ(namesIn(home / "info"),
              (std::vector<std::string>{"report.txt.2.trashinfo", "report.txt.trashinfo"}));
    EXPECT_EQ(fs::file_size(home / "files" / "report.txt.2"), 22u);
    const auto info = parseTrashInfo(readText(home / "info" / "report.txt.trashinfo"));
    ASSERT_TRUE(info);
    // The record holds the resolved path, without the temporary tree's links.
    EXPECT_EQ(info->path, fs::canonical(tree.root() / "docs").string() + "/report.txt");
    EXPECT_EQ(info->deletionDate.size(), 14u);
    // The trash folder is created open to its owner alone, mode 0700.
    EXPECT_EQ(fs::status(home).permissions(), fs::perms::owner_all);

    // Each purge takes exactly the item it is given.
    EXPECT_EQ(first->entry, "report.txt");
    EXPECT_TRUE(trash.purge(*first));
    EXPECT_EQ(namesIn(home / "files"), std::vector<std::string>{"report.txt.2"});
    EXPECT_EQ(namesIn(home / "info"), std::vector<std::string>{"report.txt.2.trashinfo"});
    EXPECT_TRUE(trash.purge(*second));
    EXPECT_TRUE(namesIn(home / "files").empty());
    EXPECT_TRUE(namesIn(home / "info").empty());
}

// Records of the same path, dated later or earlier, and broken ones are
// other items: the purge after a move never picks among them.
TEST(FreedesktopTrashTest, PurgeAfterAMoveTakesOnlyThatItem) {
    TempTree tree;
    // Resolved first, so that the planted records name the same path as the one the move will
    // write.
    const std::string original = fs::canonical(tree.root()).string() + "/docs/a.txt";
    // One record is dated far ahead and the next in the past. A purge that chose by newest or
    // oldest date would take one of them instead of the moved item.
    plant(tree, "data/Trash", "a.txt", record(original, "2099-01-01T00:00:00"), 0);
    plant(tree, "data/Trash", "a.txt.2", record(original, "2001-01-01T00:00:00"), 0);
    plant(tree, "data/Trash", "broken", "[Trash Info]\nPath=" + original + "%Z\n", 0);
    tree.file("docs/a.txt", 5);
    FreedesktopTrash trash({tree.text("data"), ::geteuid(), {}});
    const auto moved = moveToTrash(trash, tree.text("docs/a.txt"));
    ASSERT_TRUE(moved);
    // "a.txt" and "a.txt.2" are taken, so the moved file becomes "a.txt.3".
    EXPECT_EQ(moved->entry, "a.txt.3");
    EXPECT_TRUE(trash.purge(*moved));
    EXPECT_EQ(namesIn(tree.root() / "data/Trash/files"),
              (std::vector<std::string>{"a.txt", "a.txt.2", "broken"}));
    EXPECT_EQ(
        namesIn(tree.root() / "data/Trash/info"),
        (std::vector<std::string>{"a.txt.2.trashinfo", "a.txt.trashinfo", "broken.trashinfo"}));
}

TEST(FreedesktopTrashTest, TotalAndEmptyCoverEveryTrashOfTheUserAndNothingElse) {
    TempTree tree;
    const std::string home = "data/Trash";
    plant(tree, home, "file.bin", record("/x/file.bin", "2024-01-01T10:00:00"), 0, 100);
    tree.file(home + "/files/readonly/inner.bin", 20);
    // Without write permission on this folder an ordinary user cannot delete what is inside, so
    // emptying has to deal with the mode first.
    fs::permissions(tree.root() / home / "files" / "readonly", fs::perms(0555));
    // The link's target does not exist. It has to be removed as a link, since following it would
    // find nothing.
    fs::create_symlink(tree.root() / "nowhere", tree.root() / home / "files" / "dangling");
    plant(tree, home, "gone", record("/x/gone", "2024-01-01T10:00:00"), 0);
    fs::remove(tree.root() / home / "files" / "gone"); // an info file without its item
    tree.file(home + "/directorysizes", 3);
    tree.folder("usb/.Trash");
    // World-writable with the sticky bit, as a folder shared by several users would be.
    fs::permissions(tree.root() / "usb" / ".Trash", fs::perms(01777));
    plant(tree, "usb/.Trash/" + kUid, "shared.bin", record("a", "2024-01-01T10:00:00"), 0, 7);
    plant(tree, "usb/.Trash-" + kUid, "own.bin", record("b", "2024-01-01T10:00:00"), 0, 50);
    // Not the user's trash: a link in place of .Trash-$uid.
    tree.file("elsewhere/files/precious.bin", 1000);
    tree.folder("linked");
    fs::create_directory_symlink(tree.root() / "elsewhere",
                                 tree.root() / "linked" / (".Trash-" + kUid));

    FreedesktopTrash trash(
        {tree.text("data"), ::geteuid(), {tree.text("usb"), tree.text("linked")}});
    // 100 + 20 in the home trash, 7 in the shared one and 50 in the user's own: 177. The dangling
    // link, `directorysizes`, the record without an item and the 1000 bytes behind the link add
    // nothing.
    EXPECT_EQ(trash.totalBytes(), 177);
    EXPECT_TRUE(trash.emptyAll());
    EXPECT_EQ(trash.totalBytes(), 0);
    EXPECT_TRUE(namesIn(tree.root() / home / "files").empty());
    EXPECT_TRUE(namesIn(tree.root() / home / "info").empty());
    EXPECT_FALSE(fs::exists(tree.root() / home / "directorysizes"));
    EXPECT_TRUE(namesIn(tree.root() / "usb" / (".Trash-" + kUid) / "files").empty());
    EXPECT_TRUE(namesIn(tree.root() / "usb" / ".Trash" / kUid / "info").empty());
    EXPECT_TRUE(fs::exists(tree.root() / "elsewhere" / "files" / "precious.bin"));
    // Emptying a trash that is already empty still counts as success.
    EXPECT_TRUE(trash.emptyAll());
}

TEST(FreedesktopTrashTest, WhatIsNotARecordInInfoIsPassedOver) {
    TempTree tree;
    const std::string home = "data/Trash";
    plant(tree, home, "file.bin", record("/x/file.bin", "2024-01-01T10:00:00"), 0, 100);
    // A folder with the name of an info file, and not empty, so it cannot be removed like a file.
    tree.folder(home + "/info/x.trashinfo");
    tree.file(home + "/info/x.trashinfo/inside", 1);

    FreedesktopTrash trash({tree.text("data"), ::geteuid(), {}});
    // The second round shows that the folder left behind does not make later calls fail.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(trash.emptyAll());
        EXPECT_EQ(namesIn(tree.root() / home / "info"), std::vector<std::string>{"x.trashinfo"});
    }
    EXPECT_TRUE(namesIn(tree.root() / home / "files").empty());
}

TEST(FreedesktopTrashTest, NoTrashYetIsAnEmptyTrash) {
    TempTree tree;
    FreedesktopTrash trash({tree.text("data"), ::geteuid(), {}});
    EXPECT_EQ(trash.totalBytes(), 0);
    EXPECT_TRUE(trash.emptyAll());
    // Neither asking for the size nor emptying may create the trash folder.
    EXPECT_FALSE(fs::exists(tree.root() / "data"));
}

// Needs root for the mounts; the child's namespace takes them away again.
TEST(FreedesktopTrashTest, FullDiskLeavesTheItemAndNoRecord) {
    TempTree tree;
    tree.folder("disk");
    // Mounting happens in a child process so that the test process keeps its own view of the file
    // system. Only the returned string comes back.
    const auto outcome = orvane::test::runInChild([&] {
        if (!orvane::test::enterPrivateMounts() ||
            ::mount("orvane-test", tree.text("disk").c_str(), "tmpfs", 0, "size=256k") != 0)
            return std::string("skip");
        // The trash folders are made before the disk is filled, so the move cannot fail merely for
        // want of them.
        tree.folder("disk/data/Trash/files");
        tree.folder("disk/data/Trash/info");
        tree.file("disk/item.bin", 4096);
        // Runs until no space is available, so `tree.file` must really take up blocks.
        for (int i = 0; fs::space(tree.root() / "disk").available > 0; ++i)
            tree.file("disk/filler" + std::to_string(i), 64 * 1024);
        FreedesktopTrash trash({tree.text("disk/data"), ::geteuid(), {}});
        const bool moved = moveToTrash(trash, tree.text("disk/item.bin")).has_value();
        return std::string(moved ? "moved" : "stayed") +
               (fs::exists(tree.root() / "disk" / "item.bin") ? " item" : " no-item") + " info=" +
               std::to_string(namesIn(tree.root() / "disk" / "data" / "Trash" / "info").size());
    });
    ASSERT_TRUE(outcome);
    if (*outcome == "skip") GTEST_SKIP() << "no private mount namespace here (needs root)";
    // The item must still be in place and no half-made record may remain.
    EXPECT_EQ(*outcome, "stayed item info=0");
}

TEST(FreedesktopTrashTest, ItemOnAnotherMountGoesToThatMountsTrash) {
    TempTree tree;
    tree.folder("usb");
    const auto outcome = orvane::test::runInChild([&] {
        if (!orvane::test::enterPrivateMounts() ||
            ::mount("orvane-test", tree.text("usb").c_str(), "tmpfs", 0, "size=1m") != 0)
            return std::string("skip");
        tree.file("usb/photos/a.jpg", 300);
        // Both listed mounts contain the item, and the trash has to be made on the nearer one,
        // `usb`.
        FreedesktopTrash trash({tree.text("data"), ::geteuid(), {"/", tree.text("usb")}});
        const auto moved = moveToTrash(trash, tree.text("usb/photos/a.jpg"));
        if (!moved) return std::string("not moved");
        const fs::path own = tree.root() / "usb" / (".Trash-" + kUid);
        const auto info = parseTrashInfo(readText(own / "info" / "a.jpg.trashinfo"));
        std::ostringstream text;
        // `std::oct` stays in force until `std::dec`; without the switch the total of 300 would
        // print as 454. The operands run from left to right, so the total is taken before the
        // purge and `left` counted after it. A failed total shows as -1.
        text << "files=" << namesIn(own / "files").size() << " path=" << (info ? info->path : "")
             << " mode=" << std::oct << (static_cast<unsigned>(fs::status(own).permissions()))
             << " total=" << std::dec << trash.totalBytes().value_or(-1)
             << " purged=" << trash.purge(*moved) << " left=" << namesIn(own / "files").size();
        return text.str();
    });
    ASSERT_TRUE(outcome);
    if (*outcome == "skip") GTEST_SKIP() << "no private mount namespace here (needs root)";
    // The recorded path is relative to the mount, not absolute as in the home trash.
    EXPECT_EQ(*outcome, "files=1 path=photos/a.jpg mode=700 total=300 purged=1 left=0");
}

} // namespace
