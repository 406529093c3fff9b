// orvane-cli on a terminal: Ctrl-C during a scan, and the question before a
// deletion with what may change while it waits for its answer.

#include "support/files.h"
#include "support/json_reply.h"
#include "support/temp_tree.h"
#include "support/terminal_cli_linux.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace orvane;
using test::parsed;
namespace fs = std::filesystem;

namespace {

TEST(CliTerminalLinuxTest, CtrlCDuringAScanPrintsWhatWasFoundAndExits130) {
    // Large enough that the walk is still going when the first progress line
    // (after 500 files) has been drawn and answered with a Ctrl-C: the walk
    // has 9,500 files left, the answer takes one signal and one wake-up.
    constexpr int kFolders = 10, kFilesPerFolder = 1000;
    test::TempTree tree;
    for (int folder = 0; folder < kFolders; ++folder) {
        const fs::path path = tree.folder("f" + std::to_string(folder));
        for (int file = 0; file < kFilesPerFolder; ++file)
            std::ofstream(path / std::to_string(file)).put('x');
    }

    test::TerminalCli cli({"large", tree.text(), "--min", "1", "--json"}, {"HOME=" + tree.text()});
    ASSERT_TRUE(cli.waitFor(" files")) << "a progress line on the terminal";
    cli.interrupt();
    const auto result = cli.finish();
    EXPECT_EQ(result.status, 130) << result.err;
    const host::Value reply = parsed(result.out);
    EXPECT_EQ(reply["cancelled"], host::Value(true)) << result.out;
    std::int64_t scratch = 0;
    const std::int64_t* scanned = reply["scanned"].intWidened(scratch);
    ASSERT_TRUE(scanned);
    EXPECT_GE(*scanned, 500);
    EXPECT_LT(*scanned, kFolders * kFilesPerFolder);
    // The progress line is blanked out before the partial result is reported
    // (a terminal without a size is taken as 80 columns).
    const std::string erase = "\r" + std::string(79, ' ') + "\r";
    const std::size_t erased = result.err.rfind(erase);
    ASSERT_NE(erased, std::string::npos) << result.err;
    EXPECT_NE(result.err.find("orvane-cli: cancelled", erased), std::string::npos) << result.err;
}

struct Copies {
    test::TempTree tree;
    Copies() {
        test::writeFile(tree.root() / "a" / "one.dat", 2000, "one", 3);
        test::writeFile(tree.root() / "b" / "one.dat", 2000, "one", 1);
        test::writeFile(tree.root() / "x" / "two.dat", 2000, "two", 5);
        test::writeFile(tree.root() / "y" / "two.dat", 2000, "two", 0);
    }
    bool has(const char* relative) const { return fs::exists(tree.root() / relative); }
};

TEST(CliTerminalLinuxTest, AKeptCopyChangedWhileTheQuestionWaitsStopsItsGroup) {
    Copies copies;
    test::TerminalCli cli(
        {"dupes", "--no-cache", copies.tree.text(), "--min", "1K", "--keep", "newest", "--delete"},
        {"HOME=" + copies.tree.text()});
    ASSERT_TRUE(cli.waitFor("Delete 2 items (3.9 KiB) permanently? [y/N]"));
    // The copy to keep of "one" now holds other bytes of the same size.
    test::writeFile(copies.tree.root() / "b" / "one.dat", 2000, "new!", 1);
    cli.type("y\n");
    const auto result = cli.finish();
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_NE(result.err.find(copies.tree.text("b/one.dat") + ", is changed since the scan"),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(copies.has("a/one.dat")) << "its group is left alone";
    EXPECT_TRUE(copies.has("b/one.dat"));
    EXPECT_FALSE(copies.has("x/two.dat")) << "the other group is cleaned";
    EXPECT_TRUE(copies.has("y/two.dat"));
    EXPECT_NE(result.out.find("Freed 2.0 KiB."), std::string::npos) << result.out;
}

TEST(CliTerminalLinuxTest, AnythingButYesDeletesNothing) {
    for (const char* answer : {"n\n", "\n", "maybe\n"}) {
        SCOPED_TRACE(answer);
        Copies copies;
        test::TerminalCli cli({"dupes", "--no-cache", copies.tree.text(), "--min", "1K", "--keep",
                               "oldest", "--delete"},
                              {"HOME=" + copies.tree.text()});
        ASSERT_TRUE(cli.waitFor("[y/N]"));
        cli.type(answer);
        const auto result = cli.finish();
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.err.find("Nothing deleted."), std::string::npos) << result.err;
        EXPECT_TRUE(copies.has("a/one.dat") && copies.has("b/one.dat") && copies.has("x/two.dat") &&
                    copies.has("y/two.dat"));
    }
}

} // namespace

namespace {

TEST(CliTerminalLinuxTest, ColourOnlyOnATerminalAndNeverWithNoColor) {
    test::TempTree tree;
    test::writeFile(tree.root() / "big.bin", 3000, "b");
    const std::string home = "HOME=" + tree.text();
    const struct {
        std::vector<std::string> environment;
        bool coloured;
    } cases[] = {
        {{home}, true},
        {{home, "NO_COLOR=1"}, false},
        {{home, "NO_COLOR="}, false}, // set, even to nothing
        {{home, "TERM=dumb"}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.environment.back());
        test::TerminalCli cli({"large", tree.text(), "--min", "1K"}, test.environment,
                              test::TerminalCli::Output::Terminal);
        const auto result = cli.finish();
        EXPECT_EQ(result.status, 0);
        EXPECT_NE(result.err.find("big.bin"), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find("\x1b["),
                  test.coloured ? result.err.find("\x1b[1mSIZE") : std::string::npos)
            << result.err;
    }
}

} // namespace
