// A chain of folders past MAX_PATH is measured and removed on a thread with a
// small stack, which a walk that recursed per level would overflow on
// Windows. (Wine reserves more than asked and caps a path at the host's
// PATH_MAX, so there the test shows the chain measured and removed whole.)

#include "host/platform/win32/entry_handles.h"
#include "host/platform/win32/remove_tree.h"
#include "support/small_stack.h"
#include "support/temp_tree.h"

#include <windows.h>

#include <gtest/gtest.h>

using namespace orvane::host;
using namespace orvane::test;

namespace {

constexpr int kLevels = 600;
constexpr std::size_t kStackBytes = 32 * 1024;

// Made through the extended-length prefix, past MAX_PATH; a file of 7 bytes
// waits at the bottom.
bool makeChain(const std::filesystem::path& root) {
    std::wstring path = L"\\\\?\\" + root.wstring();
    for (int level = 0; level < kLevels; ++level) {
        path += L"\\d";
        if (!CreateDirectoryW(path.c_str(), nullptr)) return false;
    }
    HANDLE file = CreateFileW((path + L"\\bottom.bin").c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, "7 bytes", 7, &written, nullptr);
    CloseHandle(file);
    return ok && written == 7;
}

TEST(DeepTreeWin32Test, ChainPastAnyRecursionIsMeasuredAndRemovedOnASmallStack) {
    TempTree tree;
    const std::filesystem::path top = tree.folder("chain");
    if (!makeChain(top)) GTEST_SKIP() << "a chain this deep cannot be made here";
    const std::wstring path = top.wstring();
    platform::TreeTally measured{-1, false};
    platform::TreeTally removal{-1, false};
    runOnSmallStack(
        [&] {
            // Closed before the check below: without POSIX deletion the
            // chain's top goes with its last handle.
            const platform::OpenedEntry chain =
                platform::openPath(path, FILE_READ_ATTRIBUTES, platform::kShareAll, false);
            HANDLE handle = chain.handle.get();
            measured = platform::walkTreeAt(handle, L"", platform::TreeAction::Measure);
            removal = platform::walkTreeAt(handle, L"", platform::TreeAction::Remove);
        },
        kStackBytes);

    EXPECT_EQ(measured.bytes, 7);
    EXPECT_TRUE(measured.complete);
    EXPECT_TRUE(removal.complete);
    EXPECT_EQ(removal.bytes, 7);
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
