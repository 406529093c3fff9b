/*
 * Checks the matching rules on plain strings, with no file system behind them. leftoverKeys turns
 * a program and its publisher into keys, and matchLeftover grades an entry's name against those
 * keys as Strong, Weak or None. The helpers for generic names, name length and the shown path are
 * tested directly. The tests run through tables, and SCOPED_TRACE names the row that failed.
 */
#include "host/services/leftovers/match.h"

#include <gtest/gtest.h>

using namespace orvane::host::services;

namespace {

// One row: entry is the name found on disk, the other two strings are what the keys are made from.
// An empty publisher rules out no match.
struct MatchCase {
    const char* entry;
    const char* program;
    const char* publisher;
    LeftoverMatch expected;
};

TEST(LeftoversMatchTest, WholeNamesStrongOrWeakNeverGeneric) {
    using enum LeftoverMatch;
    // Strong takes the whole name in any letter case; Weak takes the first word of a longer name,
    // if it has 4 units or more. "visual" is the first word of "Visual Studio Code", so it is Weak
    // under "Microsoft Corporation" but None under "Visual Corp", which begins with the same word.
    // A shared word cancels only weak matches: "Zoom" by "Zoom Video" stays Strong.
    const MatchCase cases[] = {
        {"Foo Studio", "Foo Studio", "", Strong},
        {"foo studio", "FOO STUDIO", "", Strong},
        {"foo", "Foo Studio", "", None},          // first word under 4 units
        {"Foo Studio 2", "Foo Studio", "", None}, // whole names only
        {"Studio", "Foo Studio", "", None},
        {"acme editor", "Acme Editor", "Bright Labs", Strong},
        {"Acme", "Acme Editor", "Bright Labs", Weak},
        {"Acme", "Acme Editor", "", Weak},
        {"Acme", "Acme Editor", "Acme Corp", None}, // the publisher's folder
        {"Acme", "Acme Editor", "ACME", None},
        {"Acme", "Acme", "", Strong}, // a one-word name is strong, never weak
        {"visual", "Visual Studio Code", "Microsoft Corporation", Weak},
        {"visual", "Visual Studio Code", "Visual Corp", None},
        {"Zoom", "Zoom", "Zoom Video", Strong},
        {"Git", "Git", "", None}, // 3 units
        {"Gits", "Gits", "", Strong},
        {"Ödön", "Ödön", "", Strong}, // 4 units, 6 bytes
        {"Öd", "Öd Ön", "", None},
        {"Microsoft", "Microsoft", "", None}, // generic, whatever the program
        {"Packages", "Packages", "", None},
        {"TEMP", "Temp", "", None},
        {"Common Files", "Common Files Tool", "", None},
        {"Common", "Common Files Tool", "", Weak},
        {"Start Menu", "Start Menu", "", None},
        {"anything", "", "", None},
        {"", "", "", None},
    };
    for (const auto& test : cases) {
        // The first operand has to be a std::string, since two char pointers cannot be added.
        SCOPED_TRACE(std::string(test.entry) + " / " + test.program + " / " + test.publisher);
        EXPECT_EQ(matchLeftover(test.entry, leftoverKeys(test.program, test.publisher)),
                  test.expected);
    }
}

TEST(LeftoversMatchTest, ThirtyFourGenericNames) {
    // This shows that each of these names is on the list, not that the list holds no others; a
    // name added there needs adding here by hand.
    for (const char* name : {"microsoft",
                             "windows",
                             "packages",
                             "programs",
                             "temp",
                             "google",
                             "adobe",
                             "apple",
                             "intel",
                             "nvidia",
                             "amd",
                             "mozilla",
                             "oracle",
                             "jetbrains",
                             "autodesk",
                             "common files",
                             "package cache",
                             "regid.1991-06.com.microsoft",
                             "ssh",
                             "crashdumps",
                             "virtualstore",
                             "d3dscache",
                             "connecteddevicesplatform",
                             "comms",
                             "publishers",
                             "history",
                             "usoshared",
                             "usoprivate",
                             "softwaredistribution",
                             "ssl",
                             "desktop",
                             "documents",
                             "start menu",
                             "application data"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(isGenericLeftoverName(name));
    }
    // The check itself is exact, so callers must pass the name in lower case.
    EXPECT_FALSE(isGenericLeftoverName("Microsoft")); // compared after lower-casing
    EXPECT_FALSE(isGenericLeftoverName("zoom"));
}

TEST(LeftoversMatchTest, LengthInUtf16Units) {
    // Neither bytes nor characters are counted: "Ödön" is 6 bytes but 4 units, and the last text
    // is one four-byte character, which takes a surrogate pair and so counts 2.
    const std::pair<const char*, size_t> cases[] = {
        {"", 0}, {"Git", 3}, {"Ödön", 4}, {"برنامه", 6}, {"\xF0\x9F\x98\x80", 2}};
    for (const auto& [text, units] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(utf16Units(text), units);
    }
}

TEST(LeftoversMatchTest, ProfilePrefixShownAsTilde) {
    // The prefix has to end at a separator or at the end of the path: "/home/bobby" begins with
    // "/home/bob", but the next character is "b", so it stays as it is. An empty profile replaces
    // nothing.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"C:\\Users\\Bob\\AppData\\Roaming\\Zoom", "C:\\Users\\Bob", "~\\AppData\\Roaming\\Zoom"},
        {"/home/bob/.config/zoom", "/home/bob", "~/.config/zoom"},
        {"/home/bob", "/home/bob", "~"},
        {"/home/bobby/.config/zoom", "/home/bob", "/home/bobby/.config/zoom"},
        {"C:\\users\\bob\\AppData", "C:\\Users\\Bob", "C:\\users\\bob\\AppData"}, // exact case
        {"/var/lib/zoom", "/home/bob", "/var/lib/zoom"},
        {"/var/lib/zoom", "", "/var/lib/zoom"},
    };
    for (const auto& [path, profile, shown] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(leftoverDisplayName(path, profile), shown);
    }
}

} // namespace
