/*
 * Tests reading desktop entries in layers: the key file parser splits text into groups of raw
 * values, separate helpers unescape a value or pick its translation, and readDesktopEntry()
 * combines them into the fields the apps list uses. The first two tests share one sample text; the
 * others build small entries that differ in a single key or group.
 */
#include "host/services/apps/desktop_entry.h"

#include <gtest/gtest.h>

using namespace orvane::host::services;

namespace {

// A raw string, so the backslashes reach the parser as written. It also holds a key before any
// group and a second Name, both of which must have no effect.
constexpr const char* kEditor = R"(# comment
Ignored=before any group
[Desktop Entry]
Type=Application
Name=Text Editor
Name[de]=Texteditor
Name[de_CH]=Texteditor (Schweiz)
Name[sr@latin]=Uređivač
Name[sr]=Уређивач
Icon=org.example.Editor
Exec=editor %U
Categories=Utility;TextEditor;
Comment=Edits\stext\\files, quickly
NoDisplay=false
Name=Duplicate Ignored

[Desktop Action new-window]
Name=New Window
)";

TEST(DesktopEntryTest, KeyFileGroupsKeysAndFirstValueWins) {
    const KeyFile file = parseKeyFile(kEditor);
    // The key above the first header creates no group of its own.
    ASSERT_EQ(file.size(), 2u);
    const KeyFileGroup& entry = file.at("Desktop Entry");
    EXPECT_EQ(entry.at("Name"), "Text Editor");
    EXPECT_EQ(entry.at("Categories"), "Utility;TextEditor;"); // never cut at ';' or ','
    EXPECT_EQ(entry.count("Ignored"), 0u);
    EXPECT_EQ(file.at("Desktop Action new-window").at("Name"), "New Window");
    // Parsing keeps values raw; unescaping is a separate step that turns \s into a space and a
    // double backslash into one.
    EXPECT_EQ(unescapeKeyFileValue(entry.at("Comment")), "Edits text\\files, quickly");
}

TEST(DesktopEntryTest, NameFollowsTheMessagesLocale) {
    // Copied, because the parsed file is a temporary that is gone after this statement.
    const KeyFileGroup entry = parseKeyFile(kEditor).at("Desktop Entry");
    // The encoding is ignored and the match goes from specific to general: de_DE has no name of
    // its own and falls back to de, while sr_RS@latin takes sr@latin before plain sr. With no
    // match the untranslated name is used.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "Texteditor"}, {"de_CH.UTF-8", "Texteditor (Schweiz)"},
        {"de", "Texteditor"},          {"sr_RS.UTF-8@latin", "Uređivač"},
        {"sr_RS", "Уређивач"},         {"fa_IR.UTF-8", "Text Editor"},
        {"C.UTF-8", "Text Editor"},    {"C", "Text Editor"},
        {"", "Text Editor"},
    };
    for (const auto& [locale, name] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(localizedValue(entry, "Name", locale), name);
    }
}

TEST(DesktopEntryTest, EntryFieldsAndFlags) {
    struct Case {
        const char* text;
        bool isApplication;
        bool noDisplay;
        bool hidden;
    };
    // NoDisplay and Hidden do not change isApplication, and a missing Name does not either. A Type
    // outside the Desktop Entry group does not count.
    const Case cases[] = {
        {"[Desktop Entry]\nType=Application\nName=A\n", true, false, false},
        {"[Desktop Entry]\nType=Link\nName=A\n", false, false, false},
        {"[Desktop Entry]\nType=Application\nNoDisplay=true\n", true, true, false},
        {"[Desktop Entry]\nType=Application\nHidden=true\n", true, false, true},
        {"[Other]\nType=Application\n", false, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        const DesktopEntry entry = readDesktopEntry(test.text, "");
        EXPECT_EQ(entry.isApplication, test.isApplication);
        EXPECT_EQ(entry.noDisplay, test.noDisplay);
        EXPECT_EQ(entry.hidden, test.hidden);
    }
    // Lines end in CRLF here, and the carriage return must not end up in the values.
    const DesktopEntry flatpak = readDesktopEntry(
        "[Desktop Entry]\r\nType=Application\r\nName=Paint\r\nIcon=org.paint.App\r\n"
        "X-Flatpak=org.paint.App\r\nX-SnapInstanceName=paint\r\n",
        "en_US.UTF-8");
    EXPECT_EQ(flatpak.name, "Paint");
    EXPECT_EQ(flatpak.icon, "org.paint.App");
    EXPECT_EQ(flatpak.flatpakId, "org.paint.App");
    EXPECT_EQ(flatpak.snapInstanceName, "paint");
}

// A package's root variant ("BleachBit (as root)") is no entry of its own
// in the list; the entry that starts the program plainly stands for it.
TEST(DesktopEntryTest, RootVariants) {
    // The command is compared as a whole file name, without its path and quotes: "sudoku" is not
    // sudo and "pkexec-helper" is not pkexec. The KDE key marks an entry as root whatever its Exec
    // says.
    const std::pair<const char*, bool> cases[] = {
        {"Exec=bleachbit\n", false},
        {"Exec=su-to-root -X -c bleachbit\n", true},
        {"Exec=/usr/bin/pkexec /usr/bin/bleachbit\n", true},
        {"Exec=\"/usr/bin/gksu\" synaptic\n", true},
        {"Exec=kdesu dolphin\n", true},
        {"Exec=dolphin\nX-KDE-SubstituteUID=true\n", true},
        {"Exec=sudoku %f\n", false},
        {"Exec=env LANG=C pkexec-helper\n", false},
        {"", false},
    };
    for (const auto& [exec, root] : cases) {
        SCOPED_TRACE(exec);
        // Each case is appended to the open group, so it can carry further keys after Exec.
        const DesktopEntry entry =
            readDesktopEntry(std::string("[Desktop Entry]\nType=Application\n") + exec, "");
        EXPECT_EQ(entry.runsAsRoot, root);
    }
}

} // namespace
