/*
 * Checks the conversions between UTF-8 and UTF-16, then the platform calls for environment values,
 * the profile folder and the size of a path.
 */
#include "host/platform/platform.h"
#include "host/platform/win32/text.h"
#include "support/temp_tree.h"

#include <windows.h>

#include <gtest/gtest.h>

using namespace orvane::host::platform;

namespace {

TEST(TextWin32Test, Utf8AndUtf16RoundTrip) {
    EXPECT_EQ(toUtf8(L""), "");
    EXPECT_EQ(toUtf16(""), L"");
    // The samples reach from two-byte letters to an emoji, which takes four bytes in UTF-8 and a
    // surrogate pair in UTF-16.
    const std::string samples[] = {"C:\\Users\\Zoë\\Документы\\گزارش.pdf",
                                   "emoji \U0001F600 and ß"};
    for (const auto& text : samples) {
        SCOPED_TRACE(text);
        EXPECT_EQ(toUtf8(toUtf16(text)), text);
    }
    // A round trip would also pass if both directions erred alike, so one conversion is held to a
    // known code unit.
    EXPECT_EQ(toUtf16("ک"), std::wstring(1, L'\x06A9'));
}

TEST(TextWin32Test, EnvironmentValueOf520UnitsOrMoreIsEmpty) {
    SetEnvironmentVariableW(L"ORVANE_TEST_SHORT", L"value");
    SetEnvironmentVariableW(L"ORVANE_TEST_LONG", std::wstring(600, L'a').c_str());
    // 519 units and a closing NUL make 520, the longest that still fits; the value of 600 must not
    // come back cut short.
    SetEnvironmentVariableW(L"ORVANE_TEST_EDGE", std::wstring(519, L'b').c_str());
    EXPECT_EQ(envVar("ORVANE_TEST_SHORT"), "value");
    EXPECT_EQ(envVar("ORVANE_TEST_LONG"), "");
    EXPECT_EQ(envVar("ORVANE_TEST_EDGE"), std::string(519, 'b'));
    EXPECT_EQ(envVar("ORVANE_TEST_MISSING"), "");
}

TEST(TextWin32Test, ProfileFolderIsAnAbsoluteWindowsPath) {
    const std::string profile = profileFolder();
    // Stops the test here if the path is too short, since the next line reads its second
    // character.
    ASSERT_GE(profile.size(), 3u);
    EXPECT_EQ(profile[1], ':');
}

TEST(TextWin32Test, PathSizeOfADriveStyleBackslashPath) {
    orvane::test::TempTree tree;
    tree.file("sub/a.bin", 123);
    std::string path = tree.text("sub");
    for (auto& c : path)
        if (c == '/') c = '\\';
    const std::atomic<bool> notCancelled{false};
    // The separator at the end must not keep the folder from being measured; 123 is its one file.
    EXPECT_EQ(pathSize(path + "\\", notCancelled), 123);
}

} // namespace
