/*
 * Checks that a program counts as installed only while its uninstall entry exists, and that a
 * command CreateProcessW cannot start is still carried out. The second test looks for the
 * command's effect on disk, since the answer comes without waiting for the command to end.
 */
#include "host/args.h"
#include "host/platform/win32/text.h"
#include "host/services/uninstall/uninstall.h"
#include "host/services/uninstall/uninstall_platform.h"
#include "support/temp_tree.h"
#include "uninstall_key_win32.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::TempTree;
using orvane::test::UninstallKey;

namespace {

TEST(UninstallWin32Test, StillInstalledWhileTheEntryOpens) {
    const std::wstring prefix = orvane::test::uniqueKeyPrefix();
    {
        UninstallKey present(prefix + L"present");
        EXPECT_TRUE(isStillInstalled(present.id()));
    }
    // The entry went with the block above, so the same name must now be answered with false.
    EXPECT_FALSE(isStillInstalled(platform::toUtf8(prefix + L"present")));
    EXPECT_FALSE(isStillInstalled(""));
}

TEST(UninstallWin32Test, CommandThatIsNoProgramRunsThroughTheInterpreterWithoutWaiting) {
    TempTree tree;
    tree.file("marker", 1);
    ServiceContext context([](std::function<void()>) {}, steadyClockNanos);
    // "del" is built into cmd.exe: CreateProcessW cannot start it.
    const ValueMap result =
        uninstallApp(context, Args(ValueMap{{"command", "del \"" + tree.text("marker") + "\""}}));
    EXPECT_EQ(result.at("ok"), Value(true));
    EXPECT_EQ(result.at("error"), Value(""));
    // An ok result does not show that the marker is gone yet, so the test looks every 50 ms for up
    // to 20 s. If the time runs out the loop just ends, and the check after it reports the
    // failure.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::filesystem::exists(tree.root() / "marker") &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(tree.root() / "marker"));
}

} // namespace
