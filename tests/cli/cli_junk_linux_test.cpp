// orvane-cli junk on a temporary home: the categories in both forms, and a
// dry run that lists exactly what the real clean then deletes. The cleans
// name the home's categories only (--only), so that nothing of the machine
// outside the temporary home is ever touched.

#include "support/cli_run.h"
#include "support/files.h"
#include "support/json_reply.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace orvane;
using test::parsed;
using test::runCli;
namespace fs = std::filesystem;

namespace {

// Shared by the dry run and the real clean, so that both work on the same selection. oldDownloads
// is left out, which the age test relies on.
constexpr const char* kHomeCategories = "userCache,developer,browsers,thumbnails,userLogs";

// A temporary home with seven files: five that the home categories cover and two, the torch model
// and the letter, that must survive every clean. The sizes differ, so a wrong total hints at which
// file was missed or wrongly added.
struct JunkHome {
    test::TempTree tree;
    std::vector<std::string> environment;
    JunkHome() {
        const auto home = tree.root() / "home";
        test::writeFile(home / ".cache" / "app-cache" / "blob", 1000, "c");
        test::writeFile(home / ".cache" / "fontconfig.cache", 35, "f");
        test::writeFile(home / ".cache" / "pip" / "wheel", 250, "p");
        test::writeFile(home / ".cache" / "thumbnails" / "normal" / "t.png", 15, "t");
        // The last argument makes the log 2 days old; a fresh one would be held back by the
        // default age for logs.
        test::writeFile(home / ".local" / "share" / "xorg" / "Xorg.0.log", 60, "x", 2);
        test::writeFile(home / ".cache" / "torch" / "model.bin", 500, "m"); // never junk
        test::writeFile(home / "Documents" / "letter.txt", 10, "l");
        fs::create_directories(tree.root() / "tmp");
        environment = {"HOME=" + test::textOf(home), "TMPDIR=" + tree.text("tmp")};
    }
    std::string home(const std::string& relative) const { return tree.text("home/" + relative); }
    // Walks the whole tree, not just the home, so a file moved elsewhere in it, or left in tmp,
    // shows up as well.
    std::set<std::string> files() const {
        std::set<std::string> left;
        for (const auto& entry : fs::recursive_directory_iterator(tree.root()))
            if (entry.is_regular_file()) left.insert(test::textOf(entry.path()));
        return left;
    }
};

TEST(CliJunkLinuxTest, CategoriesInBothForms) {
    JunkHome fixture;
    const auto human = runCli({"junk"}, fixture.environment);
    EXPECT_EQ(human.status, 0) << human.err;
    // The column spacing is part of the match, so a change in the table's layout fails here.
    for (const char* row :
         {"userCache            caches", "developer            developer tool caches",
          "trash                the trash", "when named", "Total "})
        EXPECT_NE(human.out.find(row), std::string::npos) << row << "\n" << human.out;

    const auto json = runCli({"junk", "--json"}, fixture.environment);
    const host::Value report = parsed(json.out);
    const auto& categories = report["categories"].as<host::ValueList>();
    // The ten shared ones, the system's own, then old downloads.
    ASSERT_EQ(categories.size(), 17u);
    EXPECT_EQ(categories[1]["id"], host::Value("userCache"));
    // 1000 + 35: the pip, thumbnail and torch files lie under .cache too but are not counted here;
    // pip's 250 bytes appear under developer instead.
    EXPECT_EQ(test::numberOf(categories[1]["size"]), 1035);
    EXPECT_EQ(categories[5]["id"], host::Value("developer"));
    EXPECT_EQ(test::numberOf(categories[5]["size"]), 250);
}

TEST(CliJunkLinuxTest, ADryRunListsExactlyWhatTheCleanDeletes) {
    JunkHome fixture;
    const auto dryRun =
        runCli({"junk", "clean", "--only", kHomeCategories, "--dry-run"}, fixture.environment);
    EXPECT_EQ(dryRun.status, 0) << dryRun.err;
    const std::set<std::string> listed = [&] {
        std::set<std::string> lines;
        for (std::size_t at = 0; at < dryRun.out.size();) {
            const std::size_t end = dryRun.out.find('\n', at);
            lines.insert(dryRun.out.substr(at, end - at));
            at = end + 1;
        }
        return lines;
    }();
    // Entries are listed at the level where they are deleted: app-cache and pip as whole folders,
    // thumbnails by its subfolder, and the log as a single file.
    const std::set<std::string> expected = {
        fixture.home(".cache/app-cache"), fixture.home(".cache/fontconfig.cache"),
        fixture.home(".cache/pip"), fixture.home(".cache/thumbnails/normal"),
        fixture.home(".local/share/xorg/Xorg.0.log")};
    // Compared as sets, so order does not matter, but any extra line in the output, such as a
    // heading or a total, fails the test.
    EXPECT_EQ(listed, expected);
    const std::set<std::string> before = fixture.files();
    EXPECT_EQ(before.size(), 7u) << "a dry run deletes nothing";

    const auto cleaned = runCli({"junk", "clean", "--only", kHomeCategories, "--yes", "--json"},
                                fixture.environment);
    EXPECT_EQ(cleaned.status, 0) << cleaned.err;
    // 1000 + 35 + 250 + 15 + 60 = 1360, the five listed entries.
    EXPECT_EQ(test::numberOf(parsed(cleaned.out)["freed"]), 1360);
    // Just the two survivors remain in the whole tree, which also shows that nothing was kept in a
    // trash folder inside it.
    EXPECT_EQ(fixture.files(), (std::set<std::string>{fixture.home(".cache/torch/model.bin"),
                                                      fixture.home("Documents/letter.txt")}));
    for (const auto& path : expected)
        EXPECT_FALSE(fs::exists(path)) << path;
}

TEST(CliJunkLinuxTest, OnlyTheNamedCategoriesAreCleaned) {
    JunkHome fixture;
    const auto cleaned =
        runCli({"junk", "clean", "--only", "developer", "--yes"}, fixture.environment);
    EXPECT_EQ(cleaned.status, 0) << cleaned.err;
    EXPECT_NE(cleaned.out.find("Freed 250 B."), std::string::npos) << cleaned.out;
    EXPECT_FALSE(fs::exists(fixture.home(".cache/pip")));
    EXPECT_TRUE(fs::exists(fixture.home(".cache/app-cache/blob")));
}

// The ages the app's settings send, given on the command line: a log of
// today is kept until --temp-age 0, and old downloads go only when named.
TEST(CliJunkLinuxTest, AgesDecideWhatIsListedAndCleaned) {
    JunkHome fixture;
    const auto home = fixture.tree.root() / "home";
    test::writeFile(home / ".local" / "share" / "xorg" / "Xorg.1.log", 7, "y");
    test::writeFile(home / "Downloads" / "old.iso", 300, "o", 61);
    test::writeFile(home / "Downloads" / "recent.iso", 200, "r", 59);
    // Runs the CLI and picks one category's size by id. A missing category gives an empty
    // optional, which equals no number and so fails the comparison. The status check is an EXPECT
    // because ASSERT needs a function returning void.
    const auto sizeOf = [&](const std::vector<std::string>& arguments,
                            const char* id) -> std::optional<std::int64_t> {
        const auto run = runCli(arguments, fixture.environment);
        EXPECT_EQ(run.status, 0) << run.err;
        const host::Value report = parsed(run.out);
        for (const auto& category : report["categories"].as<host::ValueList>())
            if (category["id"] == host::Value(id)) return test::numberOf(category["size"]);
        return std::nullopt;
    };
    // Just the 2-day-old log of 60 bytes; with the age at 0 today's 7 bytes join it, giving 67.
    EXPECT_EQ(sizeOf({"junk", "--json"}, "userLogs"), 60);
    EXPECT_EQ(sizeOf({"junk", "--json", "--temp-age", "0"}, "userLogs"), 67);
    // The files are 61 and 59 days old, so the default limit must fall between them; at 30 days
    // both count, 300 + 200 = 500.
    EXPECT_EQ(sizeOf({"junk", "--json"}, "oldDownloads"), 300);
    EXPECT_EQ(sizeOf({"junk", "--json", "--downloads-age", "30"}, "oldDownloads"), 500);

    // Two different reasons to stay: old.iso is old enough but its category is not named, while
    // Xorg.1.log is in a named category but too young.
    const auto byDefault =
        runCli({"junk", "clean", "--only", kHomeCategories, "--yes"}, fixture.environment);
    EXPECT_EQ(byDefault.status, 0) << byDefault.err;
    EXPECT_TRUE(fs::exists(home / "Downloads" / "old.iso"));
    EXPECT_TRUE(fs::exists(home / ".local" / "share" / "xorg" / "Xorg.1.log"));

    const auto named =
        runCli({"junk", "clean", "--only", "oldDownloads", "--yes"}, fixture.environment);
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_FALSE(fs::exists(home / "Downloads" / "old.iso"));
    EXPECT_TRUE(fs::exists(home / "Downloads" / "recent.iso"));

    // Zero is accepted for --temp-age but is a usage error here, reported as status 2.
    const auto refused = runCli({"junk", "--downloads-age", "0"}, fixture.environment);
    EXPECT_EQ(refused.status, 2);
}

} // namespace
