// orvane-cli history and restore on a temporary home: a clean that keeps
// what it deletes in the trash, its run in the history, and the restore that
// puts every file back; a dry run of either leaves no trace.

#include "support/cli_run.h"
#include "support/files.h"
#include "support/json_reply.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace orvane;
using test::parsed;
using test::runCli;
namespace fs = std::filesystem;

namespace {

// A temporary home with two cache entries in two categories, 1000 and 250 bytes, and the
// environment that points the CLI at it. The tree is declared first because the initializer of
// cache reads it.
struct KeptClean {
    test::TempTree tree;
    std::vector<std::string> environment;
    fs::path cache = tree.root() / "home" / ".cache";

    KeptClean() {
        test::writeFile(cache / "app-cache" / "blob", 1000, "c");
        test::writeFile(cache / "pip" / "wheel", 250, "p");
        fs::create_directories(tree.root() / "tmp");
        // The state folder is named here but not created, so its existence later shows that a
        // command has recorded something.
        environment = {"HOME=" + tree.text("home"), "TMPDIR=" + tree.text("tmp"),
                       "XDG_STATE_HOME=" + tree.text("state")};
    }
    test::CliResult run(std::vector<std::string> words) const { return runCli(words, environment); }
    // Starts the CLI again on each call, so the result is the history as stored at that moment.
    // The list is returned by value and outlives the parsed reply.
    host::ValueList runs() const {
        return parsed(run({"history", "--json"}).out)["runs"].as<host::ValueList>();
    }
};

TEST(CliHistoryLinuxTest, AKeptCleanIsInTheHistoryAndComesBackWhole) {
    KeptClean fixture;
    const auto dryRun = fixture.run(
        {"junk", "clean", "--only", "userCache,developer", "--keep-in-trash", "--dry-run"});
    EXPECT_EQ(dryRun.status, 0) << dryRun.err;
    EXPECT_FALSE(fs::exists(fixture.tree.root() / "state")) << "a dry run records nothing";

    const auto cleaned =
        fixture.run({"junk", "clean", "--only", "userCache,developer", "--keep-in-trash", "--yes"});
    EXPECT_EQ(cleaned.status, 0) << cleaned.err;
    EXPECT_FALSE(fs::exists(fixture.cache / "app-cache"));
    // One run, although two cleans were called: the dry run before it must not count.
    const auto runs = fixture.runs();
    ASSERT_EQ(runs.size(), 1u);
    const std::string id = runs[0]["run"].as<std::string>();
    // The human output has to hand the user the exact restore command, with the same id the
    // history reports.
    EXPECT_NE(cleaned.out.find("orvane-cli restore " + id), std::string::npos) << cleaned.out;
    EXPECT_EQ(runs[0]["tool"], host::Value("cli"));
    // Items are counted as deleted, not as files: the folders app-cache and pip make 2, and their
    // contents 1000 + 250 = 1250 bytes.
    EXPECT_EQ(test::numberOf(runs[0]["restorable"]), 2);
    EXPECT_EQ(test::numberOf(runs[0]["bytes"]), 1250);

    // The first four characters of an id are enough to name the run.
    const auto listed = fixture.run({"history", id.substr(0, 4)});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out.find("in trash"), std::string::npos) << listed.out;
    const auto csv = fixture.run({"history", id, "--csv"});
    // CSV lines end in CR LF; cutting at the line feed leaves the carriage return in the compared
    // text.
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "run,time,tool,path,bytes,outcome,reason,trash\r");

    const auto plan = fixture.run({"restore", id, "--dry-run"});
    EXPECT_EQ(plan.status, 0) << plan.err;
    EXPECT_NE(plan.out.find("Would restore 2 items"), std::string::npos) << plan.out;
    EXPECT_FALSE(fs::exists(fixture.cache / "pip"));
    // Without --yes the command has to ask, and with no terminal it ends with status 2 and puts
    // nothing back.
    const auto unasked = fixture.run({"restore", id});
    EXPECT_EQ(unasked.status, 2) << "no terminal to ask on";
    EXPECT_FALSE(fs::exists(fixture.cache / "pip"));

    const auto restored = fixture.run({"restore", id, "--yes", "--json"});
    EXPECT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(test::numberOf(parsed(restored.out)["restoredBytes"]), 1250);
    EXPECT_EQ(fs::file_size(fixture.cache / "app-cache" / "blob"), 1000u);
    EXPECT_EQ(fs::file_size(fixture.cache / "pip" / "wheel"), 250u);
    // Restoring updates the run's own entry: its two items move from restorable to restored, so 2
    // and 0 where restorable was 2 before.
    EXPECT_EQ(test::numberOf(fixture.runs()[0]["restored"]), 2);
    EXPECT_EQ(test::numberOf(fixture.runs()[0]["restorable"]), 0);
}

TEST(CliHistoryLinuxTest, APathIsRestoredUnlessSomethingStandsThere) {
    KeptClean fixture;
    ASSERT_EQ(
        fixture.run({"junk", "clean", "--only", "userCache,developer", "--keep-in-trash", "--yes"})
            .status,
        0);
    // The clean took the pip folder away; a 5-byte file now occupies its path, so the restore has
    // a conflict to detect.
    test::writeFile(fixture.cache / "pip", 5, "n");
    const auto refused = fixture.run({"restore", test::textOf(fixture.cache / "pip"), "--yes"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("Something stands at the path now (1)"), std::string::npos)
        << refused.out;
    // Still 5 bytes: the refused restore neither replaced nor removed what stands there.
    EXPECT_EQ(fs::file_size(fixture.cache / "pip"), 5u);

    // A single path can be restored without its run id, and the conflict on pip does not hold back
    // the other item of the same run.
    const auto restored =
        fixture.run({"restore", test::textOf(fixture.cache / "app-cache"), "--yes"});
    EXPECT_EQ(restored.status, 0) << restored.err;
    EXPECT_TRUE(fs::exists(fixture.cache / "app-cache" / "blob"));

    const auto unknown = fixture.run({"history", "zzzz"});
    EXPECT_EQ(unknown.status, 1);
    // A path that was never deleted gets the same answer as one that has left the trash, with
    // status 1.
    const auto never =
        fixture.run({"restore", test::textOf(fixture.tree.root() / "never"), "--yes"});
    EXPECT_EQ(never.status, 1);
    EXPECT_NE(never.out.find("No longer in the trash (1)"), std::string::npos) << never.out;
}

} // namespace
