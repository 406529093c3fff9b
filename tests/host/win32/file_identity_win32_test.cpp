/*
 * Checks which file ids windowsFileIdentity takes as possibly shared by several names: 0 and the
 * id with all bits set are not, the ordinary ids tried are, and volume and id come back unchanged
 * either way.
 */
#include "host/platform/win32/file_identity.h"

#include <gtest/gtest.h>

using namespace orvane::host::platform;

namespace {

TEST(FileIdentityWin32Test, IdsThatNameNoFileGiveNoSharedIdentity) {
    const struct {
        std::uint64_t fileId;
        bool mayHaveOtherNames;
    } cases[] = {{0, false}, {~std::uint64_t{0}, false}, {1, true}, {0x0001'0000'0000'1234, true}};
    for (const auto& [fileId, shared] : cases) {
        SCOPED_TRACE(fileId);
        const FileIdentity identity = windowsFileIdentity(7, fileId);
        EXPECT_EQ(identity.mayHaveOtherNames, shared);
        EXPECT_EQ(identity.volume, 7u);
        EXPECT_EQ(identity.index, fileId);
    }
}

} // namespace
