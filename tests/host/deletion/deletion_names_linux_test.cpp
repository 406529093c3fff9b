/*
 * Checks on Linux which entry a path text may stand for when it is measured or deleted. The cases
 * cover standard folders, malformed paths, names that are not UTF-8 and links written with a
 * trailing slash. Trees are built on disk, handed to the deletion service with a trash whose data
 * home lies inside the same tree, and the result is compared as one line of text. Most deletions
 * go through a small helper, while the standard folder test builds its own trash because there the
 * data home is itself one of the refused folders.
 */
#include "../linux/env_override.h"
#include "delete_result_text.h"
#include "host/platform/deletion_target.h"
#include "host/services/deletion/delete_items.h"
#include "host/services/size_of/size_of.h"
#include "host/services/trash/trash_linux.h"
#include "support/deletion_request.h"
#include "support/recording_context.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace orvane::host;
using orvane::test::describe;
using orvane::test::RecordingContext;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

// Deletes with the tree as the one listed root and with the trash kept in its "data" folder, so
// the real trash of the user is not involved.
ValueMap deleteAs(bool toTrash, const std::vector<std::string>& paths, const TempTree& tree) {
    RecordingContext recording;
    services::FreedesktopTrash trash({tree.text("data"), ::geteuid(), {}});
    return services::deletePathsWith(
        recording.context(), orvane::test::deletionOf(paths, toTrash, {tree.text()}), trash, {});
}

// A folder that cannot be opened gives an empty list, because the error code overload yields an
// end iterator. Names are sorted since directory order is unspecified.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The home and the standard folders go only by their contents.
TEST(DeletionNamesLinuxTest, StandardFoldersAreNeverRemovedWhole) {
    TempTree tree;
    orvane::test::EnvOverride environment;
    // HOME must point into the tree and the XDG variables must be gone before any path is
    // resolved. Otherwise the standard folders would come from the account running the tests.
    environment.set("HOME", tree.text("home"));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                 "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        environment.unset(variable);
    // Makes the parent folders along with an empty file. The stream below then fills it, as an
    // ofstream creates no folders itself.
    tree.file("home/.config/user-dirs.dirs", 0);
    std::ofstream(tree.root() / "home/.config/user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_MUSIC_DIR=\"$HOME/Tunes\"\n"
        << "XDG_DOWNLOAD_DIR=\"" << tree.text("elsewhere/Incoming") << "\"\n";
    const char* standard[] = {"home/.config",      "home/.local/share", "home/.local/state",
                              "home/.local/bin",   "home/.cache",       "home/Tunes",
                              "elsewhere/Incoming"};
    // The home is given with no, one and two trailing slashes, all naming the same folder.
    // home/.local is not in the list above but holds three folders that are, so removing it would
    // take them along.
    std::vector<std::string> paths = {tree.text("home"), tree.text("home") + "/",
                                      tree.text("home") + "//", tree.text("home/.local")};
    for (const char* folder : standard) {
        tree.file(std::string(folder) + "/inside.bin", 10);
        paths.push_back(tree.text(folder));
    }
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(toTrash ? "through the trash" : "permanently");
        RecordingContext recording;
        services::FreedesktopTrash trash({tree.text("home/.local/share"), ::geteuid(), {}});
        const ValueMap result = services::deletePathsWith(
            recording.context(), orvane::test::deletionOf(paths, toTrash, {tree.text("elsewhere")}),
            trash, {});
        // The whole input is expected back, in the order given and with its spelling unchanged.
        ValueList failed(paths.begin(), paths.end());
        EXPECT_EQ(result.at("failed"), Value(failed));
        EXPECT_EQ(result.at("freed"), Value(std::int64_t{0}));
        for (const char* folder : standard)
            EXPECT_TRUE(fs::exists(tree.root() / folder / "inside.bin")) << folder;
    }
    // Their contents may go; so may a folder named like a standard one
    // elsewhere.
    tree.file("home/Music/song.bin", 3);
    // 10 + 10 + 3 = 23 bytes. home/Music is an ordinary folder here because user-dirs.dirs places
    // the music folder at home/Tunes.
    EXPECT_EQ(describe(deleteAs(false,
                                {tree.text("home/.cache/inside.bin"),
                                 tree.text("home/Tunes/inside.bin"), tree.text("home/Music")},
                                tree)),
              "freed=23 failed=[] inTrash=[] inTrashBytes=0");
    // What lies above the home is refused before anything is looked at.
    const platform::DeletionScope scope({{}, {}, {"/"}});
    // The scope lists "/" itself, so these refusals cannot come from a path lying outside the
    // listed folders. The tree's root counts as above the home because HOME is its "home"
    // subfolder.
    for (const std::string& above :
         {std::string("/"), tree.text(), tree.root().parent_path().string()}) {
        SCOPED_TRACE(above);
        EXPECT_EQ(scope.resolve(above).state(), platform::TargetState::Refused);
    }
}

// Text that names something other than what the file system would reach is
// refused, never trimmed to a path that exists.
TEST(DeletionNamesLinuxTest, PathsThatBreakThePathRuleTouchNothing) {
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(toTrash ? "through the trash" : "permanently");
        TempTree tree;
        tree.file("victim", 40);
        tree.file("folder/inner.bin", 5);
        // The lengths are explicit because a string built from a plain literal would stop at the
        // NUL. Cut there, the first path would name victim and the second folder, both of which
        // exist.
        const std::vector<std::string> paths = {
            tree.text("victim") + std::string("\0.junk", 6),
            tree.text("folder") + std::string("\0", 1) + tree.text("victim"),
            "victim",
            tree.text("folder/../victim"),
            tree.text("folder/./inner.bin"),
        };
        // Failed paths come back whole, NUL included, so the caller can match them with what it
        // sent.
        EXPECT_EQ(describe(deleteAs(toTrash, paths, tree)),
                  "freed=0 failed=[" + paths[0] + "|" + paths[1] + "|victim|" + paths[3] + "|" +
                      paths[4] + "] inTrash=[] inTrashBytes=0");
        EXPECT_TRUE(fs::exists(tree.root() / "victim"));
        EXPECT_TRUE(fs::exists(tree.root() / "folder" / "inner.bin"));
        // An empty info folder, or none at all, shows that no trash record was written for a
        // refused path.
        EXPECT_TRUE(namesIn(tree.root() / "data" / "Trash" / "info").empty());
    }
}

TEST(DeletionNamesLinuxTest, EveryMethodThatTakesAPathMeasuresNothingForABrokenOne) {
    TempTree tree;
    tree.file("victim/data.bin", 40);
    RecordingContext recording;
    // Cut at its NUL, the first path would measure the victim folder as 40 bytes. The second is
    // relative, so it would depend on the working directory.
    for (const std::string& path :
         {tree.text("victim") + std::string("\0x", 2), std::string("victim")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(services::sizeOf(recording.context(), Args(ValueMap{{"path", path}})).at("size"),
                  Value(std::int64_t{0}));
    }
}

// Names that are not UTF-8 reach the caller with U+FFFD in place of their
// bad bytes; such a name reaches only the one entry it can stand for.
TEST(DeletionNamesLinuxTest, ShownNamesReachOnlyTheEntryTheyStandFor) {
    // The three names in "many" all display as the same text. Under "one", each replaced name has
    // a single candidate.
    TempTree tree;
    tree.file("many/bad\xff", 1);
    tree.file("many/bad\xfe", 2);
    tree.file("many/bad\xef\xbf\xbd", 4);
    tree.file("one/solo\xff/x.bin", 8);
    tree.file("one/dir\xe9/inner.bin", 16);
    tree.file("one/dir\xe9/kept.bin", 32);
    tree.file("one/real\xef\xbf\xbd.bin", 64);
    const std::vector<std::string> paths = {
        tree.text("many/bad\xef\xbf\xbd"), tree.text("one/solo\xef\xbf\xbd"),
        tree.text("one/dir\xef\xbf\xbd/inner.bin"), tree.text("one/real\xef\xbf\xbd.bin"),
        tree.text("one/gone\xef\xbf\xbd")};
    // 8 + 16 + 64 = 88. The first path fails although one entry has exactly that name, because two
    // others are shown the same way. The last path matches nothing, which is not a failure.
    EXPECT_EQ(describe(deleteAs(false, paths, tree)),
              "freed=88 failed=[" + paths[0] + "] inTrash=[] inTrashBytes=0");
    // Strings compare as unsigned bytes, so ef sorts before fe and fe before ff.
    EXPECT_EQ(namesIn(tree.root() / "many"),
              (std::vector<std::string>{"bad\xef\xbf\xbd", "bad\xfe", "bad\xff"}));
    EXPECT_EQ(namesIn(tree.root() / "one"), std::vector<std::string>{"dir\xe9"});
    EXPECT_EQ(namesIn(tree.root() / "one" / "dir\xe9"), std::vector<std::string>{"kept.bin"});
}

// "link/" names the link: it goes as a link, and only what went counts.
TEST(DeletionNamesLinuxTest, TrailingSeparatorOnALinkMeasuresAndRemovesTheLink) {
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(toTrash ? "through the trash" : "permanently");
        TempTree tree;
        tree.file("target/big.bin", 5000);
        fs::create_directory_symlink(tree.root() / "target", tree.root() / "link");
        RecordingContext recording;
        // Following the link would give 5000 here.
        EXPECT_EQ(
            services::sizeOf(recording.context(), Args(ValueMap{{"path", tree.text("link") + "/"}}))
                .at("size"),
            Value(std::int64_t{0}));
        // Both modes give the same line: even through the trash, the link is not listed in
        // inTrash.
        EXPECT_EQ(describe(deleteAs(toTrash, {tree.text("link") + "/"}, tree)),
                  "freed=0 failed=[] inTrash=[] inTrashBytes=0");
        EXPECT_FALSE(fs::is_symlink(tree.root() / "link"));
        EXPECT_EQ(fs::file_size(tree.root() / "target" / "big.bin"), 5000u);
    }
}

} // namespace
