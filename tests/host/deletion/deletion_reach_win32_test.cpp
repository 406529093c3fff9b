/*
 * Checks on Windows which paths the host accepts and that a refused one changes nothing on disk.
 * It starts with the pure text rule, goes on to whole deletions with wildcards and NULs, then asks
 * the deletion scope directly about standard folders, and ends with a parent folder replaced by a
 * link. Resolving a path only classifies it as refused, present or absent, which is why the real
 * profile folders can be used there without being deleted.
 */
#include "delete_result_text.h"
#include "host/platform/deletion_target.h"
#include "host/platform/path_rule.h"
#include "host/platform/win32/text.h"
#include "host/services/deletion/delete_items.h"
#include "host/services/size_of/size_of.h"
#include "scan_fixtures.h"
#include "support/recording_context.h"
#include "support/temp_tree.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>

using namespace orvane::host;
using orvane::test::describe;
using orvane::test::RecordingContext;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

TEST(DeletionReachWin32Test, OnlyFullyQualifiedPathsWithoutWildcardsAreUsable) {
    // A drive needs the separator after its colon, as "C:folder" depends on the current folder of
    // that drive. A network path needs both server and share. The string with an explicit length
    // keeps its NUL and the text behind it, which a plain literal would lose.
    const std::pair<std::string, bool> cases[] = {
        {"C:\\Users\\Bob\\file.txt", true},
        {"c:/Users/Bob", true},
        {"C:\\", true},
        {"\\\\server\\share\\folder", true},
        {"\\\\server\\share", true},
        {"C:", false},
        {"D:", false},
        {"C:folder\\file.txt", false},
        {"folder\\file.txt", false},
        {"\\folder\\file.txt", false},
        {"", false},
        {"C:\\t1\\*.txt", false},
        {"C:\\t1\\file?.txt", false},
        {"C:\\t1\\<x", false},
        {"C:\\t1\\a\"b", false},
        {std::string("C:\\t1\\a.txt\0C:\\t1\\b.txt", 22), false},
        {"\\\\?\\C:\\t1\\a.txt", false},
        {"\\\\.\\C:", false},
        {"\\\\server", false},
        {"\\\\server\\", false},
    };
    for (const auto& [path, usable] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(platform::isUsablePath(path), usable);
    }
}

// The shell expands wildcards and reads a NUL as the end of one path and
// the start of the next: such a path never reaches it.
TEST(DeletionReachWin32Test, WildcardsAndNulsNeverReachTheShellOrTheDisk) {
    for (const bool toTrash : {true, false}) {
        SCOPED_TRACE(toTrash ? "through the bin" : "permanently");
        TempTree tree;
        tree.file("t1\\a.txt", 10);
        tree.file("t1\\b.txt", 20);
        tree.file("second.txt", 30);
        // Expanded, each of the two patterns would match a.txt and b.txt, 30 bytes together. Split
        // at the NUL, the third path would name two existing files.
        const std::vector<std::string> paths = {tree.text("t1\\*.txt"), tree.text("t1\\?.txt"),
                                                tree.text("t1\\a.txt") + std::string("\0", 1) +
                                                    tree.text("second.txt")};
        RecordingContext recording;
        // The three paths come back in failed exactly as sent, in both modes, and nothing is
        // counted as freed or moved to the bin.
        EXPECT_EQ(describe(services::deletePaths(recording.context(), paths, toTrash, {})),
                  "freed=0 failed=[" + paths[0] + "|" + paths[1] + "|" + paths[2] +
                      "] inTrash=[] inTrashBytes=0");
        for (const char* kept : {"t1\\a.txt", "t1\\b.txt", "second.txt"})
            EXPECT_TRUE(fs::exists(tree.root() / kept)) << kept;
    }
}

// Asks the system for the folder, since its place differs between machines and accounts.
std::string known(const KNOWNFOLDERID& id) {
    return platform::toUtf8(platform::knownFolder(&id));
}

// Drive-relative and relative paths name a folder nobody chose; the
// profile, the known folders and the Windows folder go only by their
// contents. Nothing is removed here: the resolution alone decides.
TEST(DeletionReachWin32Test, RelativePathsAndStandardFoldersAreRefused) {
    TempTree tree;
    tree.file("inside.bin", 5);
    // The scope lists this tree, so the one existing file in it can resolve as present further
    // down.
    const platform::DeletionScope scope({{}, {}, {tree.text()}});
    const std::string profile = known(FOLDERID_Profile);
    // The first four depend on a current folder. The profile is then spelled in four ways, because
    // a trailing separator, "\." or a trailing dot would still lead Win32 to the same folder.
    const std::string refused[] = {
        "C:",
        "C:.",
        "C:inside.bin",
        "inside.bin",
        "C:\\",
        profile,
        profile + "\\",
        profile + "\\.",
        profile + ".",
        known(FOLDERID_Documents),
        known(FOLDERID_Desktop),
        known(FOLDERID_LocalAppData),
        known(FOLDERID_RoamingAppData),
        known(FOLDERID_Windows),
        known(FOLDERID_ProgramData),
    };
    for (const auto& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_EQ(scope.resolve(path).state(), platform::TargetState::Refused);
    }
    // The counterpart to the refusals: the same scope does accept an ordinary file, so it is not
    // refusing everything.
    EXPECT_EQ(scope.resolve(tree.text("inside.bin")).state(), platform::TargetState::Present);
    // Names are taken as written, never trimmed to another entry's.
    for (const char* absent : {"missing.bin", "inside.bin ", "inside.bin."}) {
        SCOPED_TRACE(absent);
        // Absent differs from refused: the path is well formed but nothing has that exact name,
        // even though inside.bin stands right beside it.
        EXPECT_EQ(scope.resolve(tree.text(absent)).state(), platform::TargetState::Absent);
    }
    RecordingContext recording;
    // Measuring follows the same rule as deleting, so a path that depends on the current folder
    // gives 0.
    for (const char* path : {"C:", "C:inside.bin", "inside.bin"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(services::sizeOf(recording.context(), Args(ValueMap{{"path", path}})).at("size"),
                  Value(std::int64_t{0}));
    }
}

// Where links cannot be made (Wine 8), the test is skipped rather than
// passed vacuously.
TEST(DeletionReachWin32Test, ParentSwappedForALinkLeadsNowhere) {
    TempTree tree;
    tree.file("cache\\app1\\data.bin", 100);
    tree.file("other\\app1\\precious.bin", 900);
    // The swap is complete before the deletion starts. The listed cache\app1 would now lead to
    // other\app1 with its 900 bytes, while the original data sits in cache-old.
    fs::rename(tree.root() / "cache", tree.root() / "cache-old");
    if (!orvane::test::tryDirectoryLink(tree.root() / "other", tree.root() / "cache"))
        GTEST_SKIP() << "links cannot be made here: " << orvane::test::lastLinkFailure();
    const std::string item = tree.text("cache\\app1");
    // One tree serves both modes, because a refused deletion leaves it unchanged for the second
    // round.
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(toTrash ? "through the bin" : "permanently");
        RecordingContext recording;
        // The tree is passed as a listed folder, so the refusal comes from the link on the way and
        // not from the item lying outside it.
        EXPECT_EQ(
            describe(services::deletePaths(recording.context(), {item}, toTrash, {tree.text()})),
            "freed=0 failed=[" + item + "] inTrash=[] inTrashBytes=0");
        EXPECT_TRUE(fs::exists(tree.root() / "other" / "app1" / "precious.bin"));
    }
}

} // namespace
