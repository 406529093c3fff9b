#include "host/services/shell/shell_linux.h"
#include "support/channel_harness.h"
#include "support/temp_tree.h"
#include "support/value_print.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::ChannelHarness;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

std::string currentFolder() {
    return fs::current_path().string();
}

TEST(ShellLinuxTest, PathsBecomeOneUriArgumentEach) {
    // At the root the current folder already is the slash, so it is emptied here to expect "/-rf"
    // and not "//-rf".
    const std::string here = currentFolder() == "/" ? "" : currentFolder();
    EXPECT_EQ(fileUri("/home/ana/My File,1#.txt"), "file:///home/ana/My%20File%2C1%23.txt");
    // Linux file names are bytes and need not be valid UTF-8, so a lone 0xFF is escaped as it
    // stands.
    EXPECT_EQ(fileUri("/tmp/bad\xff"), "file:///tmp/bad%FF");
    // The name is made absolute and turned into a URI, so its leading dash cannot be read as an
    // option.
    EXPECT_EQ(openCommands("-rf"), (std::vector<Command>{{"xdg-open", fileUri(here + "/-rf")}}));
    EXPECT_EQ(openCommands("shell:RecycleBinFolder"),
              (std::vector<Command>{{"xdg-open", "trash:///"}}));
    EXPECT_TRUE(openCommands("").empty());
    EXPECT_TRUE(revealCommands("").empty());

    const auto reveal = revealCommands("/home/ana/a,b.txt");
    ASSERT_EQ(reveal.size(), 2u);
    EXPECT_EQ(reveal[0].front(), "dbus-send");
    // dbus-send splits an array argument at commas, so a bare comma in the name would make two
    // entries of one path.
    EXPECT_EQ(reveal[0][reveal[0].size() - 2], "array:string:file:///home/ana/a%2Cb.txt");
    EXPECT_EQ(reveal[1], (Command{"xdg-open", "file:///home/ana"}));
}

// Stand-ins for dbus-send and xdg-open on PATH, which write down their
// arguments; the file manager's bus call fails, as on a headless machine.
class FakePrograms {
  public:
    // PATH may be unset, and a string must not be built from null. The old value stays behind the
    // new folder, because the scripts still have to find touch.
    FakePrograms() : m_savedPath(std::getenv("PATH") ? std::getenv("PATH") : "") {
        write("dbus-send", 1);
        write("xdg-open", 0);
        ::setenv("PATH", (m_tree.text() + ":" + m_savedPath).c_str(), 1);
    }
    ~FakePrograms() { ::setenv("PATH", m_savedPath.c_str(), 1); }
    FakePrograms(const FakePrograms&) = delete;
    FakePrograms& operator=(const FakePrograms&) = delete;

    // The arguments a program was started with, once it has run.
    std::string argumentsOf(const std::string& program) const {
        // The script makes this marker after its log, so once it exists the arguments are
        // complete. The wait ends after 500 rounds of 10 ms, about 5 seconds, and a program that
        // never ran then gives an empty text instead of a hanging test.
        const fs::path done = m_tree.root() / (program + ".done");
        for (int i = 0; i < 500 && !fs::exists(done); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(m_tree.root() / (program + ".args"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    void write(const std::string& program, int exitCode) {
        const fs::path script = m_tree.root() / program;
        const std::string log = m_tree.text(program);
        // printf repeats its format for each argument, which puts one on a line, and the quoted
        // "$@" keeps an argument with spaces whole.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << log << ".args'\n"
                              << "touch '" << log << ".done'\nexit " << exitCode << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }

    TempTree m_tree;
    std::string m_savedPath;
};

TEST(ShellLinuxTest, RevealFallsBackToTheParentFolderWhenTheBusCallFails) {
    FakePrograms programs;
    ChannelHarness harness;
    const MethodResult result =
        harness.call("revealPath", ValueMap{{"path", "/srv/photos/a b.jpg"}});
    EXPECT_EQ(result.value, Value(true));
    EXPECT_NE(programs.argumentsOf("dbus-send").find("array:string:file:///srv/photos/a%20b.jpg"),
              std::string::npos);
    EXPECT_EQ(programs.argumentsOf("xdg-open"), "file:///srv/photos\n");
}

TEST(ShellLinuxTest, OpenHandsTheUriToXdgOpenAndAnswersTrueWithoutAPath) {
    FakePrograms programs;
    ChannelHarness harness;
    // A call without a path still answers true, although there is nothing to open.
    EXPECT_EQ(harness.call("openPath").value, Value(true));
    EXPECT_EQ(harness.call("revealPath").value, Value(true));
    EXPECT_EQ(harness.call("openPath", ValueMap{{"path", "shell:RecycleBinFolder"}}).value,
              Value(true));
    EXPECT_EQ(programs.argumentsOf("xdg-open"), "trash:///\n");
}

TEST(ShellLinuxTest, WithoutAFolderPickerPickFolderIsNull) {
    ChannelHarness harness;
    EXPECT_EQ(harness.call("pickFolder").value, Value());
}

} // namespace
