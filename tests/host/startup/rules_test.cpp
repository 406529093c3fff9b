/*
 * Pins the startup rules that need neither a registry nor a file system: the bytes of approval
 * records, the parsing and vetting of item ids, display names and the maps sent as replies. Ids
 * are handled in two steps, since parseRunValueId merely splits the text and namesListedRunKey
 * decides whether the key is one the service may touch. Folder items have isDirectChild and
 * windowsKeepsName as their counterparts.
 */
#include "host/services/startup/rules.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvane::host;
using namespace orvane::host::services::startup;

namespace {

TEST(StartupRulesTest, ApprovalRecordsEncodeStateAndTime) {
    // Each byte of this time is different, so a wrong byte order or offset shows up. The record
    // holds it little-endian in bytes 4 to 11, beginning with 0x70 and ending with 0x01.
    const std::uint64_t fileTime = 0x01DA'2B3C'4D5E'6F70;
    const ApprovalRecord disabled = approvalRecord(false, fileTime);
    const ApprovalRecord expectedDisabled = {0x03, 0,    0,    0,    0x70, 0x6F,
                                             0x5E, 0x4D, 0x3C, 0x2B, 0xDA, 0x01};
    EXPECT_EQ(disabled, expectedDisabled);
    // Enabling writes a zero time even though a file time is passed in.
    const ApprovalRecord expectedEnabled = {0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(approvalRecord(true, fileTime), expectedEnabled);
    EXPECT_TRUE(approvalSaysDisabled(disabled));
    EXPECT_FALSE(approvalSaysDisabled(approvalRecord(true, fileTime)));
}

// The lowest bit of the first byte decides: 0x03, 0x07 and 0x01 disable, 0x02 and 0x06 do not. An
// empty record counts as enabled, and later bytes have no say, as {0x00, 0x03} shows.
TEST(StartupRulesTest, OnlyAnOddFirstByteReadsAsDisabled) {
    const struct {
        std::vector<std::uint8_t> record;
        bool disabled;
    } cases[] = {
        {{}, false},           {{0x02}, false},         {{0x06, 0, 0, 0}, false},
        {{0x03}, true},        {{0x07, 0, 0, 0}, true}, {{0x01, 0xFF}, true},
        {{0x00, 0x03}, false},
    };
    for (const auto& [record, disabled] : cases) {
        SCOPED_TRACE(::testing::PrintToString(record));
        EXPECT_EQ(approvalSaysDisabled(record), disabled);
    }
}

TEST(StartupRulesTest, RunValueIdsSplitAtTheFirstBar) {
    // Everything after the first bar is the value name, so a name may contain bars itself. An
    // empty name, as in the next id, is valid too.
    const auto user = parseRunValueId("HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run|My "
                                      "Updater|2");
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->machine);
    EXPECT_FALSE(user->run32);
    EXPECT_EQ(user->keyPath, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
    EXPECT_EQ(user->valueName, "My Updater|2");
    EXPECT_TRUE(namesListedRunKey(*user));

    const auto wow =
        parseRunValueId("HKLM\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run|");
    ASSERT_TRUE(wow);
    EXPECT_TRUE(wow->machine);
    EXPECT_TRUE(wow->run32);
    EXPECT_EQ(wow->valueName, "");
    EXPECT_TRUE(namesListedRunKey(*wow));

    EXPECT_FALSE(parseRunValueId("HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"));
    EXPECT_FALSE(parseRunValueId(""));
    // Parsing succeeds on any id with a bar, even when the part before it is too short to hold a
    // hive and a key. A parsed id is therefore no proof of a listed key; callers still have to ask
    // namesListedRunKey.
    const auto shortId = parseRunValueId("HK|x");
    ASSERT_TRUE(shortId);
    EXPECT_EQ(shortId->keyPath, "");
    EXPECT_FALSE(shortId->machine);
}

TEST(StartupRulesTest, RemovableRunValuesAreOnlyThoseOfListedKeys) {
    // The key path is compared without regard to case, but the hive prefix has to be in capitals.
    // The whole path must match, so Runner and Run\\.. are turned down, and the WOW6432Node key is
    // not listed under HKCU.
    const struct {
        const char* id;
        bool listed;
    } cases[] = {
        {"HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce|x", true},
        {"HKCU\\software\\microsoft\\windows\\currentversion\\run|x", true},
        {"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run|x", true},
        {"HKCU\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run|x", false},
        {"HKCU\\Environment|Path", false},
        {"HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\\..|x", false},
        {"HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Runner|x", false},
        {"hkcu\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run|x", false},
        {"HKCU|x", false},
    };
    for (const auto& [id, listed] : cases) {
        SCOPED_TRACE(id);
        const auto parsed = parseRunValueId(id);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(namesListedRunKey(*parsed), listed);
    }
}

TEST(StartupRulesTest, NamesDropTheLastExtensionUnlessTheOnlyDotLeads) {
    const std::pair<const char*, const char*> cases[] = {
        {"Notes.lnk", "Notes"},       {"archive.tar.gz", "archive.tar"},
        {".hidden", ".hidden"},       {".hidden.lnk", ".hidden"},
        {"plain", "plain"},           {"trailing.", "trailing"},
        {"My App.desktop", "My App"}, {"دفترچه.lnk", "دفترچه"},
    };
    for (const auto& [file, name] : cases) {
        SCOPED_TRACE(file);
        EXPECT_EQ(startupItemName(file), name);
    }
}

TEST(StartupRulesTest, DirectChildrenOnly) {
    // The separators are given by the caller because a backslash is an ordinary name character on
    // Linux: /a/b\\c is a direct child of /a with "/" alone. A folder may end in a separator, but
    // the remaining name must not be empty, "." or "..", and an empty folder has no children.
    const struct {
        const char* path;
        const char* folder;
        const char* separators;
        bool child;
    } cases[] = {
        {"/home/u/.config/autostart/a.desktop", "/home/u/.config/autostart", "/", true},
        {"/home/u/.config/autostart/a.desktop", "/home/u/.config/autostart/", "/", true},
        {"/home/u/.config/autostart/sub/a.desktop", "/home/u/.config/autostart", "/", false},
        {"/home/u/.config/autostart/../secret", "/home/u/.config/autostart", "/", false},
        {"/home/u/.config/autostart/..", "/home/u/.config/autostart", "/", false},
        {"/home/u/.config/autostart/.", "/home/u/.config/autostart", "/", false},
        {"/home/u/.config/autostart/", "/home/u/.config/autostart", "/", false},
        {"/home/u/.config/autostart", "/home/u/.config/autostart", "/", false},
        {"/home/u/.config/autostartx/a", "/home/u/.config/autostart", "/", false},
        {"/etc/passwd", "/home/u/.config/autostart", "/", false},
        {"/a/b\\c", "/a", "/", true},
        {"c:\\startup\\notes.lnk", "c:\\startup", "\\/", true},
        {"c:\\startup/notes.lnk", "c:\\startup", "\\/", true},
        {"c:\\startup\\..\\boot.ini", "c:\\startup", "\\/", false},
        {"c:\\startup\\x/..", "c:\\startup", "\\/", false},
        {"anything", "", "/", false},
    };
    for (const auto& [path, folder, separators, child] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(isDirectChild(path, folder, separators), child);
    }
    using namespace std::string_literals;
    // The s suffix keeps the characters behind the embedded null. As a plain literal the path
    // would end at /s/a, which is a proper direct child, and the case would test nothing.
    EXPECT_FALSE(isDirectChild("/s/a\0/../../etc"s, "/s", "/"));
}

// Windows drops trailing dots and spaces from a file name, so such a name would reach a different
// file from the one that was checked. Names made up of nothing else are refused for the same
// reason; a leading dot or an inner space is fine.
TEST(StartupRulesTest, WindowsNamesThatWouldBeTrimmedAreRefused) {
    const std::pair<const char*, bool> cases[] = {
        {"notes.lnk", true}, {".hidden", true},     {"a b", true},    {"", false},
        {".", false},        {"...", false},        {". .", false},   {" ", false},
        {"notes.", false},   {"notes.lnk ", false}, {"x. . ", false},
    };
    for (const auto& [name, kept] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(windowsKeepsName(name), kept);
    }
}

TEST(StartupRulesTest, MapsCarryExactlyTheirKeys) {
    // The common folder kind goes out as "daemon", and the false initialiser arrives as enabled.
    // Whole maps are compared, so an extra or a missing key fails as well.
    const ValueMap item = startupItemMap({"id", "name", "path", kCommonFolderKind, false, true});
    const ValueMap expected{{"id", "id"},       {"name", "name"},   {"path", "path"},
                            {"kind", "daemon"}, {"enabled", false}, {"runAtLoad", true},
                            {"editable", true}};
    EXPECT_EQ(item, expected);
    EXPECT_EQ(changeResultMap({}), (ValueMap{{"ok", true}, {"error", ""}}));
    EXPECT_EQ(changeResultMap(changeFailed(kBadId)),
              (ValueMap{{"ok", false}, {"error", "bad id"}}));
}

} // namespace
