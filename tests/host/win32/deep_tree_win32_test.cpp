// A chain of folders past MAX_PATH is measured and removed on a thread with a
// small stack, which a walk that recursed per level would overflow on
// Windows. (Wine reserves more than asked and caps a path at the host's
// PATH_MAX, so there the test shows the chain measured and removed whole.)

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
    const DWORD attributes = GetFileAttributesW(path.c_str());

    std::int64_t measured = -1;
    platform::Removal removal;
    runOnSmallStack(
        [&] {
            measured = platform::measureTreeAt(path, attributes, 0);
            removal = platform::removeTreeAt(path, attributes, 0, {});
        },
        kStackBytes);

    EXPECT_EQ(measured, 7);
    EXPECT_TRUE(removal.complete);
    EXPECT_EQ(removal.bytes, 7);
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
