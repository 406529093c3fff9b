// orvane-cli end to end, on every platform: the scans' human, CSV and JSON
// output on known folders, the duplicate deletion, usage errors, and no
// escape codes when the output is not a terminal.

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

// Gives one entry for each item, with an empty string where the path is missing or not text, so a
// malformed item shows as a mismatch instead of shortening the result. A value that is not a list
// gives no paths.
std::vector<std::string> pathsOf(const host::Value& list) {
    std::vector<std::string> paths;
    if (const auto* items = list.getIf<host::ValueList>())
        for (const auto& item : *items)
            paths.push_back(item["path"].getIf<std::string>() ? item["path"].as<std::string>()
                                                              : std::string());
    return paths;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        // On a last line without a newline, end is npos and the count becomes huge; substr cuts it
        // to what is left. "a\nb" gives "a" and "b", and "a\n" gives just "a", with no empty line
        // after it.
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The order in which the needles first appear in the text; missing ones last.
bool appearInOrder(const std::string& text, const std::vector<std::string>& needles) {
    std::size_t from = 0;
    for (const auto& needle : needles) {
        const std::size_t at = text.find(needle, from);
        if (at == std::string::npos) return false;
        // The next search starts behind this match, so needles cannot overlap, and one that is
        // listed twice has to occur twice.
        from = at + needle.size();
    }
    return true;
}

// Five files around a limit of 1000 bytes: three above it, one exactly on it and one a byte below.
// The constructor also keeps the paths of the four that qualify, in the platform's own spelling,
// to compare with the output.
struct LargeFixture {
    test::TempTree tree;
    std::string video, photo, notes, exact;
    LargeFixture() {
        test::writeFile(tree.root() / "films" / "big.mp4", 5000, "v");
        test::writeFile(tree.root() / "photo.jpg", 3000, "p");
        // The comma in the name forces the CSV output to quote the path.
        test::writeFile(tree.root() / "docs" / "notes, 2026.txt", 2000, "n");
        test::writeFile(tree.root() / "exactly.bin", 1000, "e");
        test::writeFile(tree.root() / "small.bin", 999, "s");
        video = test::nativeText(tree.root(), "films/big.mp4");
        photo = test::nativeText(tree.root(), "photo.jpg");
        notes = test::nativeText(tree.root(), "docs/notes, 2026.txt");
        exact = test::nativeText(tree.root(), "exactly.bin");
    }
};

TEST(CliScansTest, LargeListsLargestFirstInEachForm) {
    LargeFixture fixture;
    const std::string root = fixture.tree.text();

    // Sizes are in units of 1024: 5000 / 1024 is 4.88, shown as 4.9 KiB, and 3000 / 1024 is 2.93,
    // shown as 2.9 KiB. 1000 stays below one KiB and is shown in bytes.
    const auto human = runCli({"large", root, "--min", "1000"});
    EXPECT_EQ(human.status, 0) << human.err;
    EXPECT_TRUE(appearInOrder(human.out, {"SIZE", "4.9 KiB", fixture.video, "2.9 KiB",
                                          fixture.photo, fixture.notes, "1000 B", fixture.exact,
                                          "4 files of at least 1000 B among 5 files scanned"}))
        << human.out;
    EXPECT_EQ(human.out.find("small.bin"), std::string::npos);
    EXPECT_TRUE(human.err.empty()) << human.err;

    const auto json = runCli({"large", root, "--min", "1000", "--json"});
    EXPECT_EQ(json.status, 0);
    const host::Value reply = parsed(json.out);
    EXPECT_EQ(pathsOf(reply["items"]), (std::vector<std::string>{fixture.video, fixture.photo,
                                                                 fixture.notes, fixture.exact}));
    // small.bin counts as scanned although it is too small to be listed.
    EXPECT_EQ(test::numberOf(reply["scanned"]), 5);

    const auto videos = runCli({"large", root, "--min", "1000", "--kind", "video", "--json"});
    EXPECT_EQ(pathsOf(parsed(videos.out)["items"]), std::vector<std::string>{fixture.video});

    const auto csv = runCli({"large", root, "--min", "1000", "--csv", "--kind", "doc"});
    const auto lines = linesOf(csv.out);
    ASSERT_EQ(lines.size(), 2u) << csv.out;
    EXPECT_EQ(lines[0], "path,size,modified,kind");
    // The 8 characters beyond the path are the two quotes and ",2000,". The comparison stops there
    // because the next column is the modification time, which differs from run to run.
    EXPECT_EQ(lines[1].substr(0, fixture.notes.size() + 8), "\"" + fixture.notes + "\",2000,");
    EXPECT_EQ(lines[1].substr(lines[1].size() - 4), ",doc");

    // Whether K is read as 1000 or 1024, 1.9K lies between 1000 and 2000 bytes, so the notes stay
    // and exactly.bin drops out. The option --bytes is given before the command here, and after it
    // in the disk test.
    const auto bytes = runCli({"--bytes", "large", root, "--min", "1.9K"});
    EXPECT_TRUE(appearInOrder(
        bytes.out, {"5000", fixture.video, "3000", fixture.photo, "2000", fixture.notes}))
        << bytes.out;
    EXPECT_EQ(bytes.out.find(fixture.exact), std::string::npos);
}

TEST(CliScansTest, DiskShowsTheTreeWithSharesAndJsonGivesIt) {
    test::TempTree tree;
    test::writeFile(tree.root() / "music" / "a.flac", 3000, "a");
    test::writeFile(tree.root() / "music" / "b.flac", 1000, "b");
    test::writeFile(tree.root() / "readme.txt", 4000, "r");

    const auto human = runCli({"disk", tree.text(), "--depth", "2", "--bytes"});
    EXPECT_EQ(human.status, 0) << human.err;
    const auto lines = linesOf(human.out);
    ASSERT_GE(lines.size(), 5u) << human.out;
    EXPECT_NE(lines[0].find("8000  100%"), std::string::npos) << lines[0];
    // Folders are printed with the platform's separator at the end, files without one.
    const std::string music =
        std::string("]    music") + (fs::path::preferred_separator == '/' ? "/" : "\\");
    // Sizes, shares and names, indented by level; readme.txt and music/
    // are equal and may come in either order.
    const auto lineOf = [&lines](const std::string& end) {
        // Matches the end of a line, so the spaces after the bracket count too: four for a child
        // of the root, six for a grandchild. Without a match the result is lines.size(), which has
        // to be ruled out before it is used as an index.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].size() >= end.size() &&
                lines[i].substr(lines[i].size() - end.size()) == end)
                return i;
        return lines.size();
    };
    // Shares are of the whole scan and not of the parent folder: a.flac is 3000 of 8000, 37.5%,
    // shown as 38%, where its share of music/ would be 75%. b.flac has 12.5%, shown as 13%.
    const std::pair<const char*, std::string> expected[] = {{"4000   50%", "]    readme.txt"},
                                                            {"4000   50%", music},
                                                            {"3000   38%", "]      a.flac"},
                                                            {"1000   13%", "]      b.flac"}};
    for (const auto& [figures, name] : expected) {
        SCOPED_TRACE(name);
        const std::size_t at = lineOf(name);
        ASSERT_LT(at, lines.size()) << human.out;
        EXPECT_NE(lines[at].find(figures), std::string::npos) << lines[at];
    }
    EXPECT_EQ(lineOf("]      a.flac"), lineOf(music) + 1) << "largest child first";
    EXPECT_EQ(lineOf("]      b.flac"), lineOf(music) + 2);

    // The depth limits what is listed, not what is counted: the size is still 8000 and the files
    // in music/ are among the 3 scanned.
    const host::Value reply = parsed(runCli({"disk", tree.text(), "--depth", "1", "--json"}).out);
    EXPECT_EQ(test::numberOf(reply["size"]), 8000);
    EXPECT_EQ(test::numberOf(reply["scanned"]), 3);
    const auto& children = reply["children"].as<host::ValueList>();
    ASSERT_EQ(children.size(), 2u);
    // Holds whichever of the two equal children comes first: readme.txt has no children, and those
    // of music/ lie below the limit.
    EXPECT_TRUE(children[0]["children"].as<host::ValueList>().empty()) << "depth 1";
}

// Builds two duplicate groups and two files that belong to none, and sorts their paths into the
// sets newest, others and unique. The tests compare these sets with the CLI's output and with what
// remaining() finds on the disk afterwards.
struct DupesFixture {
    test::TempTree tree;
    std::set<std::string> newest, others, unique;
    DupesFixture() {
        // The seed decides the content and so the group; daysAgo decides which copy is the newest.
        // small/one.dat shares the seed "one" but has 500 bytes, so under --min 1K it counts as
        // unique and has to survive.
        const struct {
            const char* path;
            const char* seed;
            int daysAgo;
            std::set<std::string>* kind;
        } files[] = {
            {"a/one.dat", "one", 3, &others},     {"b/one.dat", "one", 1, &newest},
            {"c/one.dat", "one", 2, &others},     {"x/two.dat", "two", 5, &others},
            {"y/two.dat", "two", 0, &newest},     {"unique.dat", "uni", 0, &unique},
            {"small/one.dat", "one", 9, &unique},
        };
        for (const auto& file : files) {
            // rfind with position 0 can match at the very start and nowhere else, which makes it a
            // test for the prefix.
            const bool small = std::string(file.path).rfind("small/", 0) == 0;
            test::writeFile(tree.root() / file.path, small ? 500 : 2000, file.seed, file.daysAgo);
            file.kind->insert(test::nativeText(tree.root(), file.path));
        }
    }
    // Walks the disk anew on each call and takes regular files only, so a folder left empty by a
    // deletion does not count.
    std::set<std::string> remaining() const {
        std::set<std::string> left;
        for (const auto& entry : fs::recursive_directory_iterator(tree.root()))
            if (entry.is_regular_file()) left.insert(test::textOf(entry.path()));
        return left;
    }
};

TEST(CliScansTest, DupesListsGroupsAndDeletesAllButTheNewestCopies) {
    DupesFixture fixture;
    const std::string root = fixture.tree.text();

    const auto listed = runCli({"dupes", "--no-cache", root, "--min", "1K"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    // Wasted is what the extra copies take: two times 2000 bytes is 4000, or 3.9 KiB. The group
    // that wastes more comes first, and all 7 files count as scanned, the small one included.
    EXPECT_TRUE(
        appearInOrder(listed.out, {"3 copies of 2.0 KiB, 3.9 KiB wasted",
                                   test::nativeText(fixture.tree.root(), "a/one.dat"),
                                   test::nativeText(fixture.tree.root(), "c/one.dat"),
                                   "2 copies of 2.0 KiB", "2 groups", "among 7 files scanned"}))
        << listed.out;

    const auto dryRun = runCli(
        {"dupes", "--no-cache", root, "--min", "1K", "--keep", "newest", "--delete", "--dry-run"});
    EXPECT_EQ(dryRun.status, 0) << dryRun.err;
    const auto dryLines = linesOf(dryRun.out);
    // The output of a dry run is the doomed paths and no other line. Compared as sets, so the
    // order of the groups does not matter.
    EXPECT_EQ(std::set<std::string>(dryLines.begin(), dryLines.end()), fixture.others);
    EXPECT_EQ(fixture.remaining().size(), 7u) << "a dry run deletes nothing";

    const auto deleted = runCli({"dupes", "--no-cache", root, "--min", "1K", "--keep", "newest",
                                 "--delete", "--yes", "--json"});
    EXPECT_EQ(deleted.status, 0) << deleted.err;
    const host::Value reply = parsed(deleted.out);
    // Three copies of 2000 bytes go: a/one.dat, c/one.dat and x/two.dat.
    EXPECT_EQ(test::numberOf(reply["freed"]), 6000);
    EXPECT_EQ(reply["failed"], host::Value(host::ValueList{}));
    // What must be left is the newest copy of each group plus the two files without a group, four
    // in all.
    std::set<std::string> kept = fixture.newest;
    kept.insert(fixture.unique.begin(), fixture.unique.end());
    EXPECT_EQ(fixture.remaining(), kept);
}

TEST(CliScansTest, DupesKeepsTheCopyInTheFolderNamed) {
    DupesFixture fixture;
    const auto deleted =
        runCli({"dupes", "--no-cache", fixture.tree.text(), "--min", "1K", "--keep",
                "in:" + test::nativeText(fixture.tree.root(), "x"), "--delete", "--yes"});
    EXPECT_EQ(deleted.status, 0) << deleted.err;
    // The group with no copy in x/ is left alone, and said so.
    EXPECT_NE(deleted.err.find("no copy in"), std::string::npos) << deleted.err;
    // y/two.dat is the newer copy and still goes: the folder named in the rule decides, not the
    // age.
    EXPECT_FALSE(fs::exists(fixture.tree.root() / "y" / "two.dat"));
    EXPECT_TRUE(fs::exists(fixture.tree.root() / "x" / "two.dat"));
    // Seven files less the one deleted; all three copies of one.dat are still there.
    EXPECT_EQ(fixture.remaining().size(), 6u);
}

TEST(CliScansTest, DeletionWithoutATerminalOrYesDeletesNothing) {
    DupesFixture fixture;
    const auto refused = runCli({"dupes", "--no-cache", fixture.tree.text(), "--min", "1K",
                                 "--keep", "oldest", "--delete"});
    // Nobody can be asked here, so the command refuses with the status of a usage error and names
    // the option that would answer for the user.
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--yes"), std::string::npos) << refused.err;
    EXPECT_EQ(fixture.remaining().size(), 7u);
}

TEST(CliScansTest, UsageErrorsExitWithTwoAndCallStaysAsItWas) {
    // Covers missing, unknown and malformed words, options that lack the one they depend on, and
    // folders that do not exist. The last kind counts as a usage error too, so a mistyped path is
    // not reported as an empty scan.
    const std::vector<std::string> usage[] = {
        {},
        {"frob"},
        {"large", "--min", "lots"},
        {"large", "--kind", "music"},
        {"dupes", "--delete"},
        {"dupes", "--keep", "biggest"},
        {"dupes", "--yes"},
        {"disk", "--depth", "x"},
        {"junk", "clean", "--only", "nosuch"},
        {"leftovers"},
        {"startup", "disable"},
        {"call"},
        {"large", "no/such/folder"},
        {"dupes", "no/such/folder"},
        {"disk", "no/such/folder"},
    };
    for (const auto& words : usage) {
        // The empty command line has no words[0], so it needs a label of its own.
        SCOPED_TRACE(words.empty() ? "(nothing)"
                                   : words[0] + (words.size() > 1 ? " " + words[1] : ""));
        const auto result = runCli(words);
        EXPECT_EQ(result.status, 2) << result.err;
        // A fault goes to stderr alone, so a program reading the output gets no partial or
        // misleading text.
        EXPECT_TRUE(result.out.empty()) << result.out;
        EXPECT_FALSE(result.err.empty());
    }
    const auto help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"junk", "large", "dupes", "disk", "apps", "leftovers", "startup",
                                "memory", "info", "call"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;

    // The command line is well formed here and it is the method that is unknown, hence 3 and not
    // the 2 of the cases above.
    EXPECT_EQ(runCli({"call", "noSuchMethod"}).status, 3);
    const auto size = runCli({"call", "sizeOf", "{\"path\":\"\"}"});
    EXPECT_EQ(size.status, 0);
    EXPECT_EQ(test::numberOf(parsed(size.out)["size"]), 0);
}

TEST(CliScansTest, NoEscapeCodesWhenTheOutputIsNoTerminal) {
    DupesFixture fixture;
    const std::string root = fixture.tree.text();
    const std::vector<std::string> commands[] = {
        {"large", root, "--min", "1"},
        {"dupes", "--no-cache", root, "--min", "1", "--keep", "newest"},
        {"disk", root},
        {"startup"},
        {"memory"},
        {"info"},
        {"junk"}};
    for (const auto& words : commands) {
        SCOPED_TRACE(words[0]);
        // HOME points at the fixture so that the commands without a folder argument, such as
        // startup and junk, look there.
        const auto result = runCli(words, {"HOME=" + root});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_FALSE(result.out.empty());
        // Colour and cursor sequences begin with the escape character, so looking for that one
        // byte covers them all.
        EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
        EXPECT_EQ(result.err.find('\x1b'), std::string::npos);
        EXPECT_TRUE(result.err.empty()) << "nothing on stderr for pipes: " << result.err;
    }
}

} // namespace
