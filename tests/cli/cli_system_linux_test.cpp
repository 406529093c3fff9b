// orvane-cli's system commands on a temporary home: startup items changed
// by id or name, a program's leftovers, and the machine's figures as JSON.

#include "support/cli_run.h"
#include "support/files.h"
#include "support/json_reply.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace orvane;
using test::parsed;
using test::runCli;
namespace fs = std::filesystem;

namespace {

// Copies the whole file through its stream buffer, line ends included. A file that cannot be
// opened gives an empty string.
std::string fileText(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// The result points into the reply, so the reply has to outlive it; the caller therefore keeps the
// parsed reply in a variable of its own. Null means that no item has the id.
const host::Value* itemWithId(const host::Value& reply, const std::string& id) {
    for (const auto& item : reply["items"].as<host::ValueList>())
        if (item["id"] == host::Value(id)) return &item;
    return nullptr;
}

TEST(CliSystemLinuxTest, StartupItemsAreChangedByIdOrName) {
    test::TempTree tree;
    const fs::path entry = tree.root() / ".config" / "autostart" / "foo.desktop";
    fs::create_directories(entry.parent_path());
    // The temporary stream is closed at the end of this statement, so the text is on the disk
    // before the CLI runs. Without a Hidden key the entry starts out enabled.
    std::ofstream(entry) << "[Desktop Entry]\nType=Application\nName=Foo Sync\nExec=foo\n";
    const std::string id = test::textOf(entry);
    const std::vector<std::string> environment = {"HOME=" + tree.text()};

    const auto listed = runCli({"startup"}, environment);
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out.find("enabled  loginItem  Foo Sync"), std::string::npos) << listed.out;

    const auto disabled = runCli({"startup", "disable", "Foo Sync"}, environment);
    EXPECT_EQ(disabled.status, 0) << disabled.err;
    EXPECT_EQ(disabled.out, "Disabled Foo Sync.\n");
    // Hidden=true is how a desktop entry is switched off, so disabling edits the file and leaves
    // it in place.
    EXPECT_NE(fileText(entry).find("Hidden=true"), std::string::npos);
    const host::Value after = parsed(runCli({"startup", "--json"}, environment).out);
    const host::Value* item = itemWithId(after, id);
    ASSERT_TRUE(item);
    EXPECT_EQ((*item)["enabled"], host::Value(false));

    // The id is the path of the entry, where the call before went by its display name; both have
    // to find the same item. Enabling has to take the Hidden=true away again.
    EXPECT_EQ(runCli({"startup", "enable", id}, environment).status, 0);
    EXPECT_EQ(fileText(entry).find("Hidden=true"), std::string::npos);

    const auto unknown = runCli({"startup", "remove", "nosuch"}, environment);
    // The command is valid but no item matches, so the status is 1 and not the 2 of a usage error.
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("nosuch"), std::string::npos);

    const auto removed = runCli({"startup", "remove", id, "--json"}, environment);
    EXPECT_EQ(removed.status, 0) << removed.err;
    EXPECT_EQ(parsed(removed.out)["ok"], host::Value(true));
    // Removing deletes the desktop file itself, unlike disabling.
    EXPECT_FALSE(fs::exists(entry));
}

TEST(CliSystemLinuxTest, LeftoversOfAProgramInBothForms) {
    test::TempTree tree;
    // The two folders differ in case, FooApp and fooapp, and both have to be found for the one
    // name. The third belongs to another program; its 10 bytes would turn the total of 150 into
    // 160.
    test::writeFile(tree.root() / ".config" / "FooApp" / "settings", 100, "s");
    test::writeFile(tree.root() / ".cache" / "fooapp" / "c", 50, "c");
    test::writeFile(tree.root() / ".config" / "other" / "x", 10, "x");
    const std::vector<std::string> environment = {"HOME=" + tree.text()};

    const auto human = runCli({"leftovers", "FooApp"}, environment);
    EXPECT_EQ(human.status, 0) << human.err;
    // The path is the full one below the temporary home, next to its size and how sure the match
    // is.
    EXPECT_NE(human.out.find("100 B  strong  " + tree.text(".config/FooApp")), std::string::npos)
        << human.out;
    EXPECT_NE(human.out.find("Total 150 B."), std::string::npos) << human.out;
    EXPECT_EQ(human.out.find("other"), std::string::npos);

    const host::Value reply = parsed(runCli({"leftovers", "FooApp", "--json"}, environment).out);
    EXPECT_EQ(reply["items"].as<host::ValueList>().size(), 2u);
}

TEST(CliSystemLinuxTest, TheMachinesFiguresInBothForms) {
    // The figures differ between machines, so the cases name a heading and the keys that must be
    // present, not their values.
    const struct {
        std::vector<std::string> words;
        const char* heading;
        std::vector<const char*> keys;
    } cases[] = {
        {{"info"}, "System ", {"os", "cpu", "cores", "memTotal", "disks", "home"}},
        {{"memory"}, "Total ", {"total", "used", "free", "pressure", "topProcesses"}},
        {{"apps"}, "SIZE  NAME", {"apps"}},
    };
    test::TempTree tree;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.words[0]);
        const auto human = runCli(test.words, {"HOME=" + tree.text()});
        EXPECT_EQ(human.status, 0) << human.err;
        // Looks in the first line alone, so the same word further down does not satisfy the check.
        EXPECT_NE(human.out.substr(0, human.out.find('\n')).find(test.heading), std::string::npos)
            << human.out;

        // The case is const, so --json goes onto a copy of its words.
        std::vector<std::string> words = test.words;
        words.emplace_back("--json");
        const host::Value reply = parsed(runCli(words, {"HOME=" + tree.text()}).out);
        for (const char* key : test.keys)
            EXPECT_FALSE(reply[key].isNull()) << key;
    }
    EXPECT_EQ(parsed(runCli({"info", "--json"}).out)["home"].isNull(), false);
}

} // namespace
