/*
 * Deletes real files on Linux, permanently or by way of the trash, and checks both the reported
 * result and what is left on disk. `describe` flattens a result into one line of text, which also
 * lets a child process hand it back to the test. Steps that change the whole process, such as
 * dropping privileges, mounting or lowering a limit, run in such a child so that the test process
 * keeps its own state. The trash is placed inside the temporary tree, where its `files` and `info`
 * folders can be examined. Some tests need root or file system support and skip themselves without
 * it.
 */
#include "../linux/child_process.h"
#include "delete_result_text.h"
#include "host/platform/linux/unique_fd.h"
#include "host/services/deletion/delete_items.h"
#include "host/services/trash/trash_linux.h"
#include "support/deletion_request.h"
#include "support/recording_context.h"
#include "support/temp_tree.h"
#include "support/value_print.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace orvane::host;
using orvane::test::describe;
using orvane::test::RecordingContext;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

ValueMap deletePermanently(const std::vector<std::string>& paths) {
    RecordingContext recording;
    return services::deletePaths(recording.context(), paths, false);
}

// `lchown` changes a symbolic link itself and not its target, so nothing outside the tree is
// touched. The root gets its own call because the iterator visits only what lies below it. The
// number serves as both user and group.
void chownTree(const fs::path& root, uid_t uid) {
    ::lchown(root.c_str(), uid, uid);
    for (const auto& entry : fs::recursive_directory_iterator(root))
        ::lchown(entry.path().c_str(), uid, uid);
}

TEST(DeleteItemsLinuxTest, NamesThatAreNotUtf8AreRemovedByTheirBytes) {
    TempTree tree;
    tree.file("bad\xff\xfe/x\xe9.bin", 30);
    tree.file("caf\xe9.bin", 20);
    tree.file("kept\xff/y.bin", 5);
    tree.file("kept\xfe/z.bin", 6);
    const ValueMap result = deletePermanently({
        tree.text("bad\xff\xfe"),
        tree.text("caf\xe9.bin"),
        // What a front end that decoded the names lossily would send back:
        // it could stand for either folder.
        tree.text("kept\xef\xbf\xbd"),
        tree.text("never-there"),
    });
    // The 50 bytes are 30 + 20 from the two names given by their exact bytes. The ambiguous name
    // is reported as failed and both folders it could mean stay, while `never-there` is neither a
    // failure nor counted.
    EXPECT_EQ(describe(result),
              "freed=50 failed=[" + tree.text("kept\xef\xbf\xbd") + "] inTrash=[] inTrashBytes=0");
    EXPECT_FALSE(fs::exists(tree.root() / "bad\xff\xfe"));
    EXPECT_FALSE(fs::exists(tree.root() / "caf\xe9.bin"));
    EXPECT_TRUE(fs::exists(tree.root() / "kept\xff" / "y.bin"));
    EXPECT_TRUE(fs::exists(tree.root() / "kept\xfe" / "z.bin"));
}

TEST(DeleteItemsLinuxTest, WhatCannotBeRemovedIsReportedAndOnlyTheRestCounts) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to build another user's tree";
    TempTree tree;
    tree.file("junk/mine.bin", 100);
    tree.file("junk/locked/theirs.bin", 40);
    tree.file("readonly-own/f.bin", 30);
    tree.file("readonly-own/sub/g.bin", 20);
    // The whole tree goes to the unprivileged user first, then `locked` and its file go back to
    // root. The order matters, as this call would overwrite the exceptions. The user can then
    // empty `junk` but not `locked`.
    chownTree(tree.root(), 65534);
    ::lchown((tree.root() / "junk" / "locked").c_str(), 0, 0);
    ::lchown((tree.root() / "junk" / "locked" / "theirs.bin").c_str(), 0, 0);
    // Without write permission, entries of a folder cannot be removed even by its owner. The owner
    // may change the mode, though, so the deletion is expected to get through these two folders.
    fs::permissions(tree.root() / "readonly-own" / "sub", fs::perms(0555));
    fs::permissions(tree.root() / "readonly-own", fs::perms(0555));
    // The trailing slash is deliberate: a failed path must come back exactly as it was given.
    const std::string junk = tree.text("junk") + "/";

    // Privileges are dropped only in the child; the parent stays root for the checks and for
    // cleaning up files that belong to root.
    const auto outcome = orvane::test::runInChild([&] {
        if (!orvane::test::becomeNobody()) return std::string("cannot drop privileges");
        return describe(deletePermanently({junk, tree.text("readonly-own")}));
    });
    ASSERT_TRUE(outcome);
    // The freed bytes are 100 + 30 + 20. `junk` is listed as failed although `mine.bin` inside it
    // went and was counted; the 40 bytes under `locked` are not.
    EXPECT_EQ(*outcome, "freed=150 failed=[" + junk + "] inTrash=[] inTrashBytes=0");
    EXPECT_FALSE(fs::exists(tree.root() / "junk" / "mine.bin"));
    EXPECT_TRUE(fs::exists(tree.root() / "junk" / "locked" / "theirs.bin"));
    EXPECT_FALSE(fs::exists(tree.root() / "readonly-own"));
}

TEST(DeleteItemsLinuxTest, MountPointsAreNeverDeletedThrough) {
    TempTree tree;
    tree.file("junk/a.bin", 100);
    tree.folder("junk/mnt");
    tree.folder("mounted");
    // The mounts exist only in the child's private namespace. The files on them cannot be seen
    // from the parent, so the child checks what was kept and adds it to its text before it ends.
    const auto outcome = orvane::test::runInChild([&] {
        if (!orvane::test::enterPrivateMounts() ||
            ::mount("orvane-test", tree.text("junk/mnt").c_str(), "tmpfs", 0, "size=1m") != 0 ||
            ::mount("orvane-test", tree.text("mounted").c_str(), "tmpfs", 0, "size=1m") != 0)
            return std::string("skip");
        tree.file("junk/mnt/inside.bin", 50);
        tree.file("mounted/inside.bin", 60);
        std::string text = describe(deletePermanently({tree.text("junk"), tree.text("mounted")}));
        for (const char* kept : {"junk/mnt/inside.bin", "mounted/inside.bin", "junk/a.bin"})
            text += std::string(" ") + kept + "=" + (fs::exists(tree.root() / kept) ? "1" : "0");
        return text;
    });
    ASSERT_TRUE(outcome);
    if (*outcome == "skip") GTEST_SKIP() << "no private mount namespace here (needs root)";
    // Only `a.bin` counts, with 100 bytes. Both requested paths fail: `junk` because a mount point
    // remains inside it, `mounted` because it is a mount point itself. The files on the mounts
    // stay.
    EXPECT_EQ(*outcome, "freed=100 failed=[" + tree.text("junk") + "|" + tree.text("mounted") +
                            "] inTrash=[] inTrashBytes=0 junk/mnt/inside.bin=1 "
                            "mounted/inside.bin=1 junk/a.bin=0");
}

services::TrashEnvironment homeTrashIn(const TempTree& tree) {
    return {tree.text("data"), ::geteuid(), {}};
}

// Puts an entry of the tree into the trash, as a deletion in the bin's mode
// would before it purges it again.
bool moveToTrash(services::FreedesktopTrash& trash, const TempTree& tree, const std::string& name) {
    // The folder is passed as a descriptor and the original path as text. Only the root is made
    // canonical and the name is appended as it is, so an entry that is itself a link would not be
    // resolved to its target.
    const platform::UniqueFd folder(::open(tree.text().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return trash.moveToTrash(folder.get(), name, fs::canonical(tree.root()).string() + "/" + name)
        .has_value();
}

// The order of a directory listing is unspecified, so comparing the result with a fixed list works
// only for folders with at most one entry. A missing folder makes the iterator throw.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(DeleteItemsLinuxTest, TrashModeLeavesNothingOnDiskOrInTheTrash) {
    TempTree tree;
    tree.file("items/a.bin", 1000);
    tree.file("items/folder/b.bin", 200);
    tree.file("items/folder/deeper/c.bin", 30);
    tree.file("items/readonly/d.bin", 4);
    fs::permissions(tree.root() / "items" / "readonly", fs::perms(0555));
    tree.file("items/bad\xff.bin", 5);
    services::FreedesktopTrash trash(homeTrashIn(tree));
    RecordingContext recording;
    const std::vector<std::string> paths = {tree.text("items/a.bin"), tree.text("items/folder"),
                                            tree.text("items/readonly"),
                                            tree.text("items/bad\xff.bin")};
    const ValueMap result = services::deletePathsWith(
        recording.context(), orvane::test::deletionOf(paths, true), trash, {});
    // The items are moved to the trash and purged from there, so all their bytes count as freed:
    // 1000 + 200 + 30 + 4 + 5 = 1239. The read-only folder and the name that is not UTF-8 must
    // pass both steps.
    EXPECT_EQ(describe(result), "freed=1239 failed=[] inTrash=[] inTrashBytes=0");
    EXPECT_TRUE(fs::is_empty(tree.root() / "items"));
    EXPECT_TRUE(namesIn(tree.root() / "data" / "Trash" / "files").empty());
    EXPECT_TRUE(namesIn(tree.root() / "data" / "Trash" / "info").empty());
}

TEST(DeleteItemsLinuxTest, ItemThatCannotBePurgedStaysInTheTrashAndIsReported) {
    TempTree tree;
    tree.file("items/stuck/fixed.bin", 70);
    tree.file("items/stuck/other.bin", 30);
    tree.file("items/free.bin", 5);
    // An immutable file can be neither removed nor renamed, but the folder holding it can be
    // renamed. So the move of `stuck` to the trash works and only the purge fails.
    if (!orvane::test::setImmutable(tree.text("items/stuck/fixed.bin"), true))
        GTEST_SKIP() << "needs chattr +i (root on a file system that has it)";
    services::FreedesktopTrash trash(homeTrashIn(tree));
    RecordingContext recording;
    const ValueMap result = services::deletePathsWith(
        recording.context(),
        orvane::test::deletionOf({tree.text("items/stuck"), tree.text("items/free.bin")}, true),
        trash, {});
    const fs::path trashed = tree.root() / "data" / "Trash" / "files" / "stuck" / "fixed.bin";
    // The flag is cleared in the trash and at the old place, since the file could be in either.
    // Left set, it would keep the temporary tree from being removed.
    orvane::test::setImmutable(trashed.string(), false);
    orvane::test::setImmutable(tree.text("items/stuck/fixed.bin"), false);
    // The item is listed under its original path, not its place in the trash, and with its full
    // size, 70 + 30 = 100. It does not count as failed, and only `free.bin` adds to the freed
    // bytes.
    EXPECT_EQ(describe(result),
              "freed=5 failed=[] inTrash=[" + tree.text("items/stuck") + "] inTrashBytes=100");
    EXPECT_TRUE(fs::exists(trashed));
    // The info record must survive with the item, or the trash would no longer know where to
    // restore it.
    EXPECT_EQ(namesIn(tree.root() / "data" / "Trash" / "info"),
              std::vector<std::string>{"stuck.trashinfo"});
}

TEST(DeleteItemsLinuxTest, RecyclePathEmptiesTheTrashAndFreesWhatItHeld) {
    TempTree tree;
    services::FreedesktopTrash trash(homeTrashIn(tree));
    RecordingContext recording;
    // Emptying a trash that holds nothing is a success with 0 bytes, not a failure.
    EXPECT_EQ(describe(services::deletePathsWith(
                  recording.context(), orvane::test::deletionOf({"recycle:"}, false), trash, {})),
              "freed=0 failed=[] inTrash=[] inTrashBytes=0");

    tree.file("a.bin", 300);
    tree.file("folder/readonly/b.bin", 40);
    fs::permissions(tree.root() / "folder" / "readonly", fs::perms(0555));
    ASSERT_TRUE(moveToTrash(trash, tree, "a.bin"));
    ASSERT_TRUE(moveToTrash(trash, tree, "folder"));
    EXPECT_EQ(describe(services::deletePathsWith(
                  recording.context(), orvane::test::deletionOf({"recycle:"}, false), trash, {})),
              "freed=340 failed=[] inTrash=[] inTrashBytes=0");
    EXPECT_TRUE(namesIn(tree.root() / "data" / "Trash" / "files").empty());
    // No progress record for "recycle:", only the final ones.
    EXPECT_EQ(recording.records().size(), 2u);

    tree.file("fixed.bin", 9);
    ASSERT_TRUE(moveToTrash(trash, tree, "fixed.bin"));
    const std::string trashed = tree.text("data/Trash/files/fixed.bin");
    // The flag is set only after the move, because an immutable file could not be moved to the
    // trash at all.
    if (!orvane::test::setImmutable(trashed, true))
        GTEST_SKIP() << "needs chattr +i (root on a file system that has it)";
    const ValueMap stuck = services::deletePathsWith(
        recording.context(), orvane::test::deletionOf({"recycle:"}, false), trash, {});
    orvane::test::setImmutable(trashed, false);
    // The failure is reported as `recycle:`, the path that was requested, and not as the file that
    // stayed.
    EXPECT_EQ(describe(stuck), "freed=0 failed=[recycle:] inTrash=[] inTrashBytes=0");
}

TEST(DeleteItemsLinuxTest, TrashModeRefusesAFolderWithALiveMountInside) {
    TempTree tree;
    tree.file("junk/a.bin", 100);
    tree.folder("junk/mnt");
    const auto outcome = orvane::test::runInChild([&] {
        if (!orvane::test::enterPrivateMounts() ||
            ::mount("orvane-test", tree.text("junk/mnt").c_str(), "tmpfs", 0, "size=1m") != 0)
            return std::string("skip");
        tree.file("junk/mnt/inside.bin", 50);
        services::FreedesktopTrash trash(homeTrashIn(tree));
        RecordingContext recording;
        // Unlike permanent deletion, which removes what it can around a mount, this mode refuses
        // the folder as a whole: `a.bin` stays, nothing is freed and nothing reaches the trash.
        std::string text = describe(services::deletePathsWith(
            recording.context(), orvane::test::deletionOf({tree.text("junk")}, true, {tree.text()}),
            trash, {}));
        for (const char* kept : {"junk/mnt/inside.bin", "junk/a.bin"})
            text += std::string(" ") + kept + "=" + (fs::exists(tree.root() / kept) ? "1" : "0");
        // The refusal may come before the trash folders are created, so the folder is checked
        // before it is listed.
        const fs::path trashed = tree.root() / "data/Trash/files";
        return text +
               " trashed=" + std::to_string(fs::exists(trashed) ? namesIn(trashed).size() : 0);
    });
    ASSERT_TRUE(outcome);
    if (*outcome == "skip") GTEST_SKIP() << "no private mount namespace here (needs root)";
    EXPECT_EQ(*outcome, "freed=0 failed=[" + tree.text("junk") +
                            "] inTrash=[] inTrashBytes=0 junk/mnt/inside.bin=1 junk/a.bin=1 "
                            "trashed=0");
}

// A record of the same path dated later (a clock or time zone change is
// enough) is another item the user may still restore.
TEST(DeleteItemsLinuxTest, TrashModePurgesExactlyTheItemItMoved) {
    TempTree tree;
    tree.file("data/Trash/files/app.log", 3);
    tree.folder("data/Trash/info");
    tree.file("items/app.log", 700);
    // The older item claims the same original path as the one about to be deleted, with a later
    // date. Finding the moved item again by path and newest date would therefore purge the wrong
    // one. The canonical path is needed for the two records to really agree.
    std::ofstream(tree.root() / "data/Trash/info/app.log.trashinfo")
        << "[Trash Info]\nPath=" << fs::canonical(tree.root() / "items").string()
        << "/app.log\nDeletionDate=2099-01-01T00:00:00\n";
    services::FreedesktopTrash trash(homeTrashIn(tree));
    RecordingContext recording;
    // 700 bytes is the size of the new file. Had the older item been purged instead, its 3-byte
    // file would be gone and the checks below would fail.
    EXPECT_EQ(describe(services::deletePathsWith(
                  recording.context(),
                  orvane::test::deletionOf({tree.text("items/app.log")}, true, {tree.text()}),
                  trash, {})),
              "freed=700 failed=[] inTrash=[] inTrashBytes=0");
    EXPECT_FALSE(fs::exists(tree.root() / "items" / "app.log"));
    EXPECT_EQ(namesIn(tree.root() / "data/Trash/files"), std::vector<std::string>{"app.log"});
    EXPECT_EQ(fs::file_size(tree.root() / "data/Trash/files/app.log"), 3u);
    EXPECT_EQ(namesIn(tree.root() / "data/Trash/info"),
              std::vector<std::string>{"app.log.trashinfo"});
}

// One folder inside the next, levels deep, with a one-byte file on each
// level; built through descriptors, as the path outgrows PATH_MAX.
void makeDeepTree(const fs::path& root, int levels) {
    // Each step opens one name relative to the current folder, so no long path is ever passed to
    // the system. On an error the function just returns, and the caller notices through the byte
    // count, which is then too low.
    platform::UniqueFd folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY));
    for (int level = 0; level < levels && folder; ++level) {
        platform::UniqueFd file(::openat(folder.get(), "f", O_WRONLY | O_CREAT, 0644));
        if (!file || ::write(file.get(), "x", 1) != 1 || ::mkdirat(folder.get(), "d", 0755) != 0)
            return;
        folder = platform::UniqueFd(::openat(folder.get(), "d", O_RDONLY | O_DIRECTORY));
    }
}

// Depth is bounded by neither the descriptor limit nor the stack.
TEST(DeleteItemsLinuxTest, TreeDeeperThanTheDescriptorLimitGoesWhole) {
    TempTree tree;
    tree.folder("deep");
    // 3000 levels are nearly three times the 1024 descriptors allowed below, so holding one open
    // for each level would fail. At two characters a level, the path grows to about 6000, beyond
    // the 4096 of PATH_MAX.
    constexpr int kLevels = 3000;
    makeDeepTree(tree.root() / "deep", kLevels);
    const auto outcome = orvane::test::runInChild([&] {
        // The limit is lowered in the child only, after the tree is built, so the test process
        // keeps its own.
        const rlimit limit{1024, 1024};
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return std::string("no limit");
        return describe(deletePermanently({tree.text("deep")}));
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome,
              "freed=" + std::to_string(kLevels) + " failed=[] inTrash=[] inTrashBytes=0");
    EXPECT_FALSE(fs::exists(tree.root() / "deep"));
}

// While one large folder goes, records of that path tell what is freed so
// far; the throttle decides which pass.
TEST(DeleteItemsLinuxTest, LargeFolderSendsProgressWhileItGoes) {
    TempTree tree;
    tree.file("small.bin", 7);
    // With 10 bytes a file, the expected sums show a report after every 256 entries: 7 + 2560,
    // then 7 + 5120 after 512, and 7 + 6000 when all 600 are gone. The 7 is `small.bin`, deleted
    // first, so the bytes add up over the whole request.
    for (int i = 0; i < 600; ++i)
        tree.file("cache/entry-" + std::to_string(i), 10);
    RecordingContext recording;
    const std::vector<std::string> paths = {tree.text("small.bin"), tree.text("cache")};
    services::deletePaths(recording.context(), paths, false, {tree.text()});
    std::vector<std::int64_t> during;
    for (const auto& record : recording.records()) {
        EXPECT_EQ(record["task"], Value("delete"));
        if (record["path"] == Value(paths[1])) {
            // The count stays at 2 in each record of the folder while its 600 files go, so it
            // follows the requested paths and not the files.
            EXPECT_EQ(record["count"], Value(std::int64_t{2}));
            during.push_back(record["bytes"].as<std::int64_t>());
        }
    }
    EXPECT_EQ(during, (std::vector<std::int64_t>{7 + 2560, 7 + 5120, 7 + 6000}));
}

} // namespace
