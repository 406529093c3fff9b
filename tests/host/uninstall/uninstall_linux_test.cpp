/*
 * Checks the Linux side of uninstalling: whether a key's package is still installed, how a command
 * is launched, and when a removal is refused. The key tests query the machine's real dpkg, while
 * the launch tests use marker files in a temporary folder to show what did or did not run. The
 * last test plans against the machine's own packages but hands over a command that could only
 * delete a marker.
 */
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

// The exit code also covers a missing tool, so callers can skip the test instead of failing.
bool dpkgAvailable() {
    return platform::runAndCapture({"dpkg-query", "--version"}).exitCode == 0;
}

// The part before the colon picks the package manager and the rest must be a plain package name.
// Text that looks like an option, holds a space or is empty means not installed, as does a key
// with an unlisted manager such as "rpm".
TEST(UninstallLinuxTest, PackageManagerNamedByTheKeyDecides) {
    if (!dpkgAvailable()) GTEST_SKIP() << "dpkg-query is not installed";
    const std::pair<const char*, bool> cases[] = {
        {"dpkg:dpkg", true},
        {"dpkg:orvane-no-such-package", false},
        {"dpkg:--admindir=/nonexistent", false}, // never read as an option
        {"dpkg:dpkg extra", false},
        {"dpkg:", false},
        {"packagekit:a;b", false}, // never a package id
        {"packagekit:", false},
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

// In a shell the first two commands would create the marker; as plain words they are just
// arguments that echo prints. The last command is the counterproof: the marker can appear, and it
// is there as soon as the launch returns.
TEST(UninstallLinuxTest, CommandRunsAsWordsNeverThroughAShell) {
    TempTree tree;
    const std::string marker = tree.text("marker");
    ASSERT_TRUE(launchUninstaller("/bin/echo x ; touch " + marker + " && touch " + marker));
    ASSERT_TRUE(launchUninstaller("/bin/echo $(touch " + marker + ")"));
    EXPECT_FALSE(std::filesystem::exists(marker));
    ASSERT_TRUE(launchUninstaller("touch '" + marker + "'")); // found through PATH
    EXPECT_TRUE(std::filesystem::exists(marker));
}

// Three different failures, a missing program, a line that cannot be split and a line without
// words, give the same false.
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
    // Nothing was deleted, so freed is 0 and failed is empty: leftovers kept on purpose do not
    // count as failures.
    EXPECT_EQ(result, (ValueMap{{"ok", false},
                                {"error", "Could not launch the uninstaller"},
                                {"freed", std::int64_t{0}},
                                {"failed", ValueList{}}}));
    EXPECT_TRUE(std::filesystem::exists(tree.root() / "left"));
}

TEST(ChildProcessTest, CapturesOutputAndExitCode) {
    // A non-zero exit code still counts as started. The started flag is what tells a tool that
    // failed from one that never ran, and an empty argument list falls under the latter.
    const auto echoed = platform::runAndCapture({"/bin/sh", "-c", "printf 'a b'; exit 3"});
    EXPECT_TRUE(echoed.started);
    EXPECT_EQ(echoed.standardOutput, "a b");
    EXPECT_EQ(echoed.exitCode, 3);
    const auto missing = platform::runAndCapture({"/nonexistent/tool"});
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(platform::runAndCapture({}).started);
}

} // namespace

// The command runs only when a plan made right before it takes exactly the
// packages the user confirmed: planned on the real machine, simulation only
// (the test's command removes a marker file, never a package).
TEST(UninstallLinuxTest, RemovalGoesOnlyWithTheConfirmedPlan) {
    if (!dpkgAvailable()) GTEST_SKIP() << "dpkg-query is not installed";
    const std::string key = "dpkg:clang-format-14";
    const RemovalPlan plan = planRemoval(key);
    if (plan.others.empty()) GTEST_SKIP() << "clang-format is not installed";
    EXPECT_EQ(plan.refusal, "");
    const std::vector<std::string> tooFew(plan.others.begin() + 1, plan.others.end());
    std::vector<std::string> tooMany = plan.others;
    // One package more than planned must be refused just like one too few: the lists have to
    // match, not merely cover each other.
    tooMany.push_back("bash");
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"dpkg:dpkg", {}}, // essential: refused whatever was confirmed
        {key, {}},
        {key, tooFew},
        {key, tooMany},
    };
    ServiceContext context([](std::function<void()>) {}, steadyClockNanos);
    for (const auto& [program, confirmed] : cases) {
        SCOPED_TRACE(program + " with " + std::to_string(confirmed.size()) + " confirmed");
        // A new tree for each case, so the marker checked below belongs to this case alone.
        TempTree tree;
        const std::string marker = tree.text("marker");
        tree.file("marker", 1);
        ValueList packages;
        for (const auto& name : confirmed)
            packages.emplace_back(name);
        const ValueMap result =
            uninstallApp(context, Args(ValueMap{{"command", "rm -f -- " + marker},
                                                {"regKey", program},
                                                {"packages", std::move(packages)}}));
        // The error alone would not show that the command was held back; the surviving marker
        // does.
        EXPECT_EQ(result.at("error"), Value("not_confirmed"));
        EXPECT_TRUE(std::filesystem::exists(marker));
    }
    // The other packages are added at the end of the command, so a single dpkg call removes them
    // together with the one that was asked for.
    EXPECT_EQ(removalCommand(key, plan, "pkexec dpkg --remove -- clang-format-14"),
              "pkexec dpkg --remove -- clang-format-14 " + plan.others.front());
}
