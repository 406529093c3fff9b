#include "host/args.h"
#include "host/platform/linux/child_process.h"
#include "host/services/uninstall/uninstall.h"
#include "host/services/uninstall/uninstall_platform.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::TempTree;

namespace {

bool dpkgAvailable() {
    return platform::runAndCapture({"dpkg-query", "--version"}).exitCode == 0;
}

TEST(UninstallLinuxTest, PackageManagerNamedByTheKeyDecides) {
    if (!dpkgAvailable()) GTEST_SKIP() << "dpkg-query is not installed";
    const std::pair<const char*, bool> cases[] = {
        {"dpkg:dpkg", true},
        {"dpkg:orvane-no-such-package", false},
        {"dpkg:--admindir=/nonexistent", false}, // never read as an option
        {"dpkg:dpkg extra", false},
        {"dpkg:", false},
        {"flatpak:-v", false},
        {"snap:--help", false},
        {"rpm:bash", false},
        {"dpkg", false},
        {"", false},
    };
    for (const auto& [key, installed] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(isStillInstalled(key), installed);
    }
}

TEST(UninstallLinuxTest, CommandRunsAsWordsNeverThroughAShell) {
    TempTree tree;
    const std::string marker = tree.text("marker");
    ASSERT_TRUE(launchUninstaller("/bin/echo x ; touch " + marker + " && touch " + marker));
    ASSERT_TRUE(launchUninstaller("/bin/echo $(touch " + marker + ")"));
    EXPECT_FALSE(std::filesystem::exists(marker));
    ASSERT_TRUE(launchUninstaller("touch '" + marker + "'")); // found through PATH
    EXPECT_TRUE(std::filesystem::exists(marker));
}

TEST(UninstallLinuxTest, CommandsThatCannotStart) {
    for (const char* command : {"/nonexistent/uninstaller --all", "'open quote", "   "}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(launchUninstaller(command));
    }
}

TEST(UninstallLinuxTest, UninstallerThatCannotStartKeepsTheLeftovers) {
    TempTree tree;
    tree.file("left/settings.ini", 10);
    ServiceContext context([](std::function<void()>) {}, steadyClockNanos);
    const ValueMap result =
        uninstallApp(context, Args(ValueMap{{"command", "/nonexistent/uninstaller"},
                                            {"regKey", ""},
                                            {"paths", ValueList{Value(tree.text("left"))}}}));
    EXPECT_EQ(result, (ValueMap{{"ok", false},
                                {"error", "Could not launch the uninstaller"},
                                {"freed", std::int64_t{0}},
                                {"failed", ValueList{}}}));
    EXPECT_TRUE(std::filesystem::exists(tree.root() / "left"));
}

TEST(ChildProcessTest, CapturesOutputAndExitCode) {
    const auto echoed = platform::runAndCapture({"/bin/sh", "-c", "printf 'a b'; exit 3"});
    EXPECT_TRUE(echoed.started);
    EXPECT_EQ(echoed.standardOutput, "a b");
    EXPECT_EQ(echoed.exitCode, 3);
    const auto missing = platform::runAndCapture({"/nonexistent/tool"});
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(platform::runAndCapture({}).started);
}

} // namespace
