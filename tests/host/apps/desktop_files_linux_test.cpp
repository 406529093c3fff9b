/*
 * Follows the lookup of installed programs on Linux from environment variables to files: data
 * folders, the desktop entries inside them, the icon theme folders and finally the icon's bytes as
 * base64. The fixture points the variables into a temporary tree, so the tests decide which folder
 * comes first and what it holds. Tests using the fixture write their files before they search. The
 * theme and base64 tests need no files.
 */
#include "../linux/env_override.h"
#include "host/services/apps/base64.h"
#include "host/services/apps/desktop_files_linux.h"
#include "host/services/apps/icons_linux.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace orvane::host::services;
using orvane::test::EnvOverride;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

void writeText(const fs::path& path, const std::string& text) {
    // The stream does not create folders, so they must exist before it opens the file.
    fs::create_directories(path.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the text is written out
    // before a test reads it.
    std::ofstream(path, std::ios::binary) << text;
}

// A data home and two data dirs of the test's own.
struct XdgFixture : ::testing::Test {
    TempTree tree;
    EnvOverride environment;

    XdgFixture() {
        // HOME is replaced as well, because icons are also looked up in its .icons folder.
        environment.set("HOME", tree.text("home"));
        environment.set("XDG_DATA_HOME", tree.text("data-home"));
        // Holds two traps: a relative path, which must be skipped, and a trailing slash, which
        // must not show in the result.
        environment.set("XDG_DATA_DIRS",
                        tree.text("first") + ":relative/ignored:" + tree.text("second") + "/");
    }
    void entry(const std::string& relative, const std::string& name) {
        writeText(tree.root() / relative, "[Desktop Entry]\nType=Application\nName=" + name + "\n");
    }
};

TEST_F(XdgFixture, DataAndEntryDirsInPrecedenceOrder) {
    // The user's folder comes first, then the listed ones in their order, and Flatpak's exports
    // last, the user's before the system's.
    EXPECT_EQ(
        applicationDataDirs(),
        (std::vector<std::string>{tree.text("data-home"), tree.text("first"), tree.text("second"),
                                  tree.text("data-home") + "/flatpak/exports/share",
                                  "/var/lib/flatpak/exports/share"}));
    const auto dirs = desktopEntryDirs();
    // One folder for each of the five data dirs, and Snap's at the end.
    ASSERT_EQ(dirs.size(), 6u);
    EXPECT_EQ(dirs.front(), tree.text("data-home") + "/applications");
    EXPECT_EQ(dirs.back(), "/var/lib/snapd/desktop/applications");
}

TEST_F(XdgFixture, FirstFolderWinsEachDesktopFileId) {
    // The user's copy hides the entry of the same ID in a later folder.
    entry("data-home/applications/editor.desktop", "Editor (user copy)");
    entry("first/applications/editor.desktop", "Editor");
    // A subfolder becomes part of the ID: kde/tool.desktop is kde-tool.desktop, so it hides the
    // file of that name in the second folder.
    entry("first/applications/kde/tool.desktop", "Tool");
    entry("second/applications/kde-tool.desktop", "Same ID, lower down");
    entry("second/applications/viewer.desktop", "Viewer");
    writeText(tree.root() / "second/applications/notes.txt", "not an entry");
    // Were the link followed, the first folder's entries would show up again under IDs such as
    // loop-applications-editor.desktop.
    fs::create_directory_symlink(tree.root() / "first", tree.root() / "second/applications/loop");

    std::vector<std::pair<std::string, std::string>> found;
    for (const DesktopFile& file : findDesktopFiles(desktopEntryDirs()))
        found.emplace_back(file.id, file.path);
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{
                         {"editor.desktop", tree.text("data-home/applications/editor.desktop")},
                         {"kde-tool.desktop", tree.text("first/applications/kde/tool.desktop")},
                         {"viewer.desktop", tree.text("second/applications/viewer.desktop")}}));
}

// Mixes the three folder types, and has one folder for double scale that must not be offered at
// normal scale.
constexpr const char* kThemeIndex = R"([Icon Theme]
Name=Hicolor
Directories=16x16/apps,32x32/apps,48x48/apps,48x48@2/apps,64x64/apps,scalable/apps

[16x16/apps]
Size=16
Type=Threshold

[32x32/apps]
Size=32
Type=Fixed

[48x48/apps]
Size=48
Type=Threshold

[48x48@2/apps]
Size=48
Scale=2
Type=Threshold

[64x64/apps]
Size=64
Type=Fixed

[scalable/apps]
Size=128
MinSize=1
MaxSize=256
Type=Scalable
)";

TEST(IconThemeTest, FoldersThatFitTheSizeFirstThenTheNearestLargerFirst) {
    // For 48, the 48 folder and the scalable one (1 to 256) fit. 64 and 32 are both 16 away, so
    // the larger goes first, and 16 comes last at a distance of 32. 48x48@2 is left out for its
    // scale.
    EXPECT_EQ(iconThemeDirsForSize(parseKeyFile(kThemeIndex), 48),
              (std::vector<std::string>{"48x48/apps", "scalable/apps", "64x64/apps", "32x32/apps",
                                        "16x16/apps"}));
    // An index without an Icon Theme group gives no folders.
    EXPECT_TRUE(iconThemeDirsForSize(parseKeyFile("[Other]\n"), 48).empty());
}

TEST_F(XdgFixture, IconsFoundThroughTheThemeAcrossBaseFolders) {
    // Only this base folder has an index, yet its folder list applies to the other base folders
    // too.
    writeText(tree.root() / "second/icons/hicolor/index.theme", kThemeIndex);
    writeText(tree.root() / "second/icons/hicolor/32x32/apps/editor.png", "small png");
    writeText(tree.root() / "first/icons/hicolor/64x64/apps/editor.png", "large png");
    writeText(tree.root() / "second/icons/hicolor/scalable/apps/viewer.svg", "<svg/>");
    writeText(tree.root() / "home/.icons/hicolor/48x48/apps/viewer.png", "user png");
    writeText(tree.root() / "abs/logo.png", "absolute");
    writeText(tree.root() / "abs/logo.xpm", "xpm");

    const IconLookup icons(iconBaseDirs(), 48);
    // Scaling down from 64 is preferred to scaling up from 32, as in the order tested above.
    EXPECT_EQ(icons.findFile("editor"), tree.text("first/icons/hicolor/64x64/apps/editor.png"));
    // The exact size in the home folder comes before the scalable file.
    EXPECT_EQ(icons.findFile("viewer"), tree.text("home/.icons/hicolor/48x48/apps/viewer.png"));
    EXPECT_EQ(icons.findFile(tree.text("abs/logo.png")), tree.text("abs/logo.png"));
    // The file exists, but its format is not accepted.
    EXPECT_EQ(icons.findFile(tree.text("abs/logo.xpm")), "");
    EXPECT_EQ(icons.findFile(tree.text("abs/missing.png")), "");
    EXPECT_EQ(icons.findFile("no-such-icon-anywhere"), "");
    // A name must not lead out of the icon folders.
    EXPECT_EQ(icons.findFile("../escape"), "");
    EXPECT_EQ(icons.findFile(""), "");
    // Eight bytes are two groups of three and two left over, hence a single padding sign.
    EXPECT_EQ(iconFileAsBase64(tree.text("abs/logo.png")), "YWJzb2x1dGU=");
    EXPECT_EQ(iconFileAsBase64(tree.text("abs/missing.png")), "");
}

TEST(Base64Test, StandardAlphabetWithPadding) {
    // One leftover byte gives two padding signs, two give one, and full groups none. The last case
    // passes its length because it contains a zero byte, where a plain C string would end.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\x89PNG\xff\x00", 6), "iVBOR/8A"},
    };
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(base64Encode(bytes), text);
    }
}

} // namespace
