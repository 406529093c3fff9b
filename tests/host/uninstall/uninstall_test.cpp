/*
 * Checks the order of an uninstall: run the uninstaller, wait until the program is gone, and only
 * then delete the leftovers. The fixture makes a marker file for the uninstaller to remove and two
 * leftovers for the service to remove, so each test can tell which step ran. The tests cover no
 * command at all, a finished uninstall, a program that stays installed and a cancelled wait.
 */
#include "../support/temp_tree.h"
#include "host/args.h"
#include "host/services/uninstall/uninstall.h"
#include "uninstall_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

// Keeps the waiting tests quick, where the default wait would take two minutes.
constexpr UninstallWait kShortWait{std::chrono::milliseconds(1), 3};

// Lets a test pin the exact set of fields in a result. The names come in the map's own order,
// alphabetical in the expected lists.
std::vector<std::string> keysOf(const ValueMap& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

// gtest builds a new fixture for each test, so every one starts with its own tree and a context
// that has not been cancelled.
struct UninstallFixture : ::testing::Test {
    TempTree tree;
    ServiceContext context{[](std::function<void()>) {}, steadyClockNanos};
    std::string marker;
    ValueList leftovers;

    UninstallFixture() { makeFiles(); }
    // Separate from the constructor so that a test running several cases can put the deleted files
    // back. The leftovers are one folder and one single file, and the marker is not among them.
    void makeFiles() {
        tree.file("marker", 1);
        tree.file("left/settings.ini", 300);
        tree.file("cache.bin", 700);
        marker = tree.text("marker");
        leftovers = {Value(tree.text("left")), Value(tree.text("cache.bin"))};
    }

    ValueMap uninstall(const std::string& command, const std::string& key,
                       const UninstallWait& wait = kShortWait) {
        return uninstallApp(
            context, Args(ValueMap{{"command", command}, {"regKey", key}, {"paths", leftovers}}),
            wait);
    }
    bool leftoversRemain() const {
        return fs::exists(tree.root() / "left") && fs::exists(tree.root() / "cache.bin");
    }
};

TEST_F(UninstallFixture, WithoutCommandOnlyTheLeftoversAreDeleted) {
    const ValueMap result = uninstall("", "");
    // Without a command there is no "error" field at all, unlike the runs below, where it is
    // present but empty.
    EXPECT_EQ(keysOf(result),
              (std::vector<std::string>{"failed", "freed", "inTrash", "inTrashBytes", "ok"}));
    EXPECT_EQ(result.at("ok"), Value(true));
    // 300 bytes in the folder plus 700 in cache.bin; the marker's single byte is not counted.
    EXPECT_EQ(result.at("freed"), Value(std::int64_t{1000}));
    EXPECT_TRUE(result.at("failed").as<ValueList>().empty());
    EXPECT_FALSE(fs::exists(tree.root() / "left"));
    EXPECT_FALSE(fs::exists(tree.root() / "cache.bin"));
    EXPECT_TRUE(fs::exists(marker));
}

TEST_F(UninstallFixture, UninstallerRunsToItsEndThenTheLeftoversGo) {
    // An empty key leaves nothing to look up, while the absent program's key is looked up and not
    // found. Both count as gone.
    const std::string cases[] = {"", orvane::test::absentProgramKey()};
    for (const std::string& key : cases) {
        SCOPED_TRACE("key: " + key);
        // The previous case deleted the marker and the leftovers, so each case needs them anew.
        makeFiles();
        const ValueMap result = uninstall(orvane::test::markerRemovalCommand(tree, marker), key);
        EXPECT_EQ(keysOf(result), (std::vector<std::string>{"error", "failed", "freed", "inTrash",
                                                            "inTrashBytes", "ok"}));
        EXPECT_EQ(result.at("ok"), Value(true));
        EXPECT_EQ(result.at("error"), Value(""));
        EXPECT_EQ(result.at("freed"), Value(std::int64_t{1000}));
        EXPECT_FALSE(fs::exists(marker)); // the uninstaller was waited for
        EXPECT_FALSE(fs::exists(tree.root() / "left"));
    }
}

// The command does its work, as the missing marker shows, but the program is still found
// afterwards. Its leftovers may still be in use, so they stay and the result has no trash fields.
TEST_F(UninstallFixture, ProgramStillInstalledAfterTheWaitKeepsItsLeftovers) {
    const orvane::test::InstalledProgram program;
    if (program.key().empty()) GTEST_SKIP() << "no installed program to test with";
    const ValueMap result =
        uninstall(orvane::test::markerRemovalCommand(tree, marker), program.key());
    EXPECT_EQ(keysOf(result), (std::vector<std::string>{"error", "failed", "freed", "ok"}));
    EXPECT_EQ(result.at("ok"), Value(false));
    EXPECT_EQ(result.at("error"), Value("still_installed"));
    EXPECT_EQ(result.at("freed"), Value(std::int64_t{0}));
    EXPECT_TRUE(result.at("failed").as<ValueList>().empty());
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_TRUE(leftoversRemain());
}

TEST_F(UninstallFixture, CancelEndsTheWaitAndStillKeepsTheLeftovers) {
    const orvane::test::InstalledProgram program;
    if (program.key().empty()) GTEST_SKIP() << "no installed program to test with";
    // Raised before the call, so the wait meets the flag from its start. The outcome is the same
    // as for a wait that ran out: still installed, leftovers kept.
    context.requestCancel();
    // The full two-minute wait: only the raised flag makes this return soon.
    const ValueMap result =
        uninstall(orvane::test::markerRemovalCommand(tree, marker), program.key(), UninstallWait{});
    EXPECT_EQ(result.at("error"), Value("still_installed"));
    EXPECT_TRUE(leftoversRemain());
}

} // namespace
