/*
 * Checks that the display name of a junk root replaces the profile folder with a tilde only when
 * the match ends at a path separator or at the end of the root.
 */
#include "host/services/junk/junk_scan.h"

#include <gtest/gtest.h>

using orvane::host::services::junkRootName;

namespace {

TEST(JunkRootNameTest, ProfileBecomesTildeOnlyAtAWholeComponent) {
    const struct {
        const char* root;
        const char* profile;
        const char* name;
    } cases[] = {
        {"C:\\Users\\Bob\\AppData\\Local\\Temp", "C:\\Users\\Bob", "~\\AppData\\Local\\Temp"},
        {"C:\\Users\\Bobby\\AppData\\Local\\Temp", "C:\\Users\\Bob",
         "C:\\Users\\Bobby\\AppData\\Local\\Temp"},
        {"C:\\Users\\Bob", "C:\\Users\\Bob", "~"},
        {"C:\\Users\\Bob\\x", "C:\\Users\\Bob\\", "~\\x"},
        {"/home/bob/.npm/_cacache", "/home/bob", "~/.npm/_cacache"},
        {"/home/bobby/.npm/_cacache", "/home/bob", "/home/bobby/.npm/_cacache"},
        {"/home/bob/.cache/pip", "/home/bob/", "~/.cache/pip"},
        {"/var/cache", "", "/var/cache"},
    };
    // Bobby must not match Bob, a trailing separator on the profile changes nothing, and an empty
    // profile leaves the root as it is.
    for (const auto& [root, profile, name] : cases) {
        SCOPED_TRACE(root);
        EXPECT_EQ(junkRootName(root, profile), name);
    }
}

} // namespace
