// orvane-cli keep and --exclude on a temporary home: what the keep-list
// holds is absent from every scan and stays through a clean; --exclude
// holds for one run only.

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

struct KeptHome {
    // Declared first because the initialisers of environment and home below read it, and members
    // are set up in declaration order.
    test::TempTree tree;
    // Home, temporary, config and state folders all point into the tree, so what one run of the
    // fixture stores, the keep-list included, is found by its next run.
    std::vector<std::string> environment{"HOME=" + tree.text("home"), "TMPDIR=" + tree.text("tmp"),
                                         "XDG_CONFIG_HOME=" + tree.text("config"),
                                         "XDG_STATE_HOME=" + tree.text("state")};
    fs::path home = tree.root() / "home";

    KeptHome() {
        // Same size and same seed as the copy in backup/, so the two form one duplicate group as
        // long as both are scanned.
        test::writeFile(home / "films" / "trip.mkv", 3000, "v");
        test::writeFile(home / "backup" / "trip.mkv", 3000, "v");
        test::writeFile(home / ".cache" / "models" / "llm.bin", 2000, "m");
        test::writeFile(home / ".cache" / "thumbs" / "a.png", 500, "t");
        fs::create_directories(tree.root() / "tmp");
    }
    test::CliResult run(std::vector<std::string> words) const { return runCli(words, environment); }
    // Takes the words by value so that --json can be appended without touching the caller's list,
    // and gives back the raw JSON text.
    std::string paths(std::vector<std::string> words) const {
        words.push_back("--json");
        return run(words).out;
    }
};

TEST(CliKeepLinuxTest, AKeptPathIsInNoScanAndOutlivesAClean) {
    KeptHome fixture;
    const auto added = fixture.run(
        {"keep", "add", fixture.tree.text("home/backup"), fixture.tree.text("home/.cache/models")});
    ASSERT_EQ(added.status, 0) << added.err;
    const auto listed = fixture.run({"keep", "list"});
    EXPECT_NE(listed.out.find(fixture.tree.text("home/backup")), std::string::npos) << listed.out;

    const std::string backup = fixture.tree.text("home/backup/trip.mkv");
    EXPECT_EQ(fixture.paths({"large", "--min", "1K"}).find(backup), std::string::npos);
    // With the copy in backup/ hidden, the one in films/ has nothing to pair with, so no group is
    // left.
    EXPECT_EQ(
        parsed(fixture.paths({"dupes", "--min", "1K"}))["groups"].as<host::ValueList>().size(), 0u);
    const std::string junk = fixture.paths({"junk"});
    EXPECT_EQ(junk.find(fixture.tree.text("home/.cache/models")), std::string::npos);
    EXPECT_NE(junk.find(fixture.tree.text("home/.cache/thumbs")), std::string::npos);

    const auto cleaned = fixture.run({"junk", "clean", "--only", "userCache", "--yes"});
    EXPECT_EQ(cleaned.status, 0) << cleaned.err;
    // thumbs and models lie side by side in .cache, so the clean has to go by entry: removing
    // .cache as a whole would take the kept model too.
    EXPECT_FALSE(fs::exists(fixture.home / ".cache" / "thumbs"));
    EXPECT_TRUE(fs::exists(fixture.home / ".cache" / "models" / "llm.bin"));

    const auto removed = fixture.run({"keep", "remove", fixture.tree.text("home/backup")});
    EXPECT_EQ(removed.status, 0) << removed.err;
    // Taking backup/ off the list brings the pair back as one group, which shows that the list and
    // not the size limit hid it.
    EXPECT_EQ(
        parsed(fixture.paths({"dupes", "--min", "1K"}))["groups"].as<host::ValueList>().size(), 1u);
}

TEST(CliKeepLinuxTest, ExcludeHoldsForOneRunAndABadPatternIsSaidOnce) {
    KeptHome fixture;
    const auto excluded =
        fixture.run({"large", "--min", "1K", "--exclude", "*.mkv", "--exclude", "films/relative"});
    EXPECT_EQ(excluded.status, 0) << excluded.err;
    EXPECT_EQ(excluded.out.find("trip.mkv"), std::string::npos) << excluded.out;
    EXPECT_NE(excluded.err.find("'films/relative'"), std::string::npos) << excluded.err;
    // First and last position being equal means the pattern is named once. Both would also be npos
    // if it were missing, so the check above has to come first.
    EXPECT_EQ(excluded.err.find("films/relative"), excluded.err.rfind("films/relative"));
    EXPECT_NE(fixture.run({"large", "--min", "1K"}).out.find("trip.mkv"), std::string::npos);
}

} // namespace
