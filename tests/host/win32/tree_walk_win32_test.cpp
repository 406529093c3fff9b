// The Windows walk under deletion and measurement holds what it walks: a
// folder swapped for a junction after its parent was listed is not entered,
// a folder being walked cannot be renamed away, a locked file is one
// failure, and a folder's listing costs its names, not find records.

#include "host/platform/deletion_target.h"
#include "host/platform/win32/entry_handles.h"
#include "host/platform/win32/remove_tree.h"
#include "host/platform/win32/text.h"
#include "host/services/deletion/delete_items.h"
#include "support/heap_meter.h"
#include "support/recording_context.h"
#include "support/temp_tree.h"
#include "win32/extended_files_win32.h"
#include "win32/links_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace orvane::host;
using namespace orvane::test;
namespace fs = std::filesystem;

namespace {

platform::TreeTally removeWalking(const fs::path& top, const platform::TreeWalkOptions& options) {
    const platform::OpenedEntry entry =
        platform::openPath(top.wstring(), FILE_READ_ATTRIBUTES, platform::kShareAll, false);
    if (!entry.handle) return {0, false};
    return platform::walkTreeAt(entry.handle.get(), L"", platform::TreeAction::Remove, options);
}

bool renames(const fs::path& from, const fs::path& to) {
    return MoveFileW(from.c_str(), to.c_str()) != 0;
}

TEST(TreeWalkWin32Test, FolderSwappedForAJunctionAfterListingIsNotEntered) {
    TempTree tree;
    tree.file("victim\\sub\\own.bin", 10);
    tree.file("victim\\z.bin", 5);
    tree.file("outside\\precious.bin", 900);
    std::string why;
    bool swapped = false;
    platform::TreeWalkOptions options;
    options.beforeEntering = [&](std::wstring_view name) {
        if (name != L"sub" || swapped) return;
        swapped = renames(tree.root() / "victim" / "sub", tree.root() / "sub-moved") &&
                  makeJunction(tree.root() / "victim" / "sub", tree.root() / "outside", why);
    };
    const platform::TreeTally tally = removeWalking(tree.root() / "victim", options);
    if (!swapped) GTEST_SKIP() << "no junction could be made: " << why;
    EXPECT_EQ(fs::file_size(tree.root() / "outside" / "precious.bin"), 900u);
    EXPECT_EQ(tally.bytes, 5);
    EXPECT_TRUE(tally.complete);
    EXPECT_FALSE(fs::exists(tree.root() / "victim"));
}

// Were they renamed, the walk would go on removing wherever they were moved.
TEST(TreeWalkWin32Test, FoldersBeingWalkedCannotBeRenamedAway) {
    TempTree tree;
    tree.file("victim\\sub\\deeper\\f.bin", 10);
    tree.file("victim\\sub\\g.bin", 20);
    int tried = 0;
    platform::TreeWalkOptions options;
    options.beforeEntering = [&](std::wstring_view name) {
        if (name != L"deeper") return;
        for (const char* held : {"victim", "victim\\sub"}) {
            SCOPED_TRACE(held);
            EXPECT_FALSE(renames(tree.root() / held, tree.root() / "moved"));
            ++tried;
        }
    };
    const platform::TreeTally tally = removeWalking(tree.root() / "victim", options);
    EXPECT_EQ(tried, 2);
    EXPECT_TRUE(tally.complete);
    EXPECT_EQ(tally.bytes, 30);
    EXPECT_FALSE(fs::exists(tree.root() / "victim"));
    EXPECT_FALSE(fs::exists(tree.root() / "moved"));
}

// Between the resolution and the removal, the folders above the target are
// held the same way.
TEST(TreeWalkWin32Test, FoldersAboveAResolvedTargetCannotBeRenamed) {
    TempTree tree;
    tree.file("a\\b\\c.bin", 10);
    const platform::DeletionScope scope({{}, {}, {tree.text()}});
    const platform::DeletionTarget target = scope.resolve(tree.text("a\\b\\c.bin"));
    ASSERT_EQ(target.state(), platform::TargetState::Present);
    for (const char* held : {"a", "a\\b"}) {
        SCOPED_TRACE(held);
        EXPECT_FALSE(renames(tree.root() / held, tree.root() / "moved"));
    }
}

TEST(TreeWalkWin32Test, ALockedFileIsOneFailureAndTheRestGoes) {
    TempTree tree;
    tree.file("locked\\a\\b\\held.bin", 100);
    tree.file("locked\\a\\one.bin", 10);
    tree.file("locked\\two.bin", 20);
    const fs::path held = tree.root() / "locked" / "a" / "b" / "held.bin";
    HANDLE lock = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    RecordingContext recording;
    const ValueMap result =
        services::deletePaths(recording.context(), {tree.text("locked")}, false, {tree.text()});
    CloseHandle(lock);
    EXPECT_EQ(result.at("freed"), Value(std::int64_t{30}));
    EXPECT_EQ(result.at("failed"), Value(ValueList{tree.text("locked")}));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_FALSE(fs::exists(tree.root() / "locked" / "two.bin"));
    EXPECT_FALSE(fs::exists(tree.root() / "locked" / "a" / "one.bin"));
}

bool underWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

constexpr std::size_t kWideFolderFiles = 100'000;
// A find record alone is 592 bytes; a listed entry is 24 bytes and its name.
constexpr std::size_t kHeapPerEntry = 100;

// Wine makes files in one folder in time that grows with the folder (5,000
// take half a minute), so under Wine scripts/test makes this folder from
// outside and names it in ORVANE_WIDE_FOLDER.
TEST(TreeWalkWin32Test, AFolderOf100000FilesIsRemovedInBoundedMemory) {
    TempTree tree;
    fs::path folder;
    if (const char* given = std::getenv("ORVANE_WIDE_FOLDER"); given && *given) {
        folder = fs::path(platform::toUtf16(given));
    } else {
        if (underWine())
            GTEST_SKIP() << "Wine makes 100,000 files in one folder in hours; scripts/test makes "
                            "them from outside and sets ORVANE_WIDE_FOLDER";
        folder = tree.folder("wide");
        for (std::size_t i = 0; i < kWideFolderFiles; ++i)
            ASSERT_TRUE(makeFileAt((folder / ("f" + std::to_string(i))).wstring(), 1));
    }
    const HeapPeak peak;
    const platform::TreeTally tally = removeWalking(folder, {});
    const std::size_t growth = peak.growth();
    std::cout << "heap peak while removing " << kWideFolderFiles << " files: " << growth
              << " bytes\n";
    EXPECT_TRUE(tally.complete);
    EXPECT_EQ(tally.bytes, static_cast<std::int64_t>(kWideFolderFiles));
    EXPECT_LE(growth, kWideFolderFiles * kHeapPerEntry);
    EXPECT_FALSE(fs::exists(folder));
}

} // namespace
