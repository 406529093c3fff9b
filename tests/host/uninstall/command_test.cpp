/*
 * Table-driven checks of the two string helpers behind an uninstall command: one turns msiexec's
 * install switch into its uninstall switch, the other splits a command line into words. Each row
 * is traced by its command, so a failure names its input. Only returned values are compared, so
 * the tests need no fixture.
 */
#include "host/services/uninstall/command.h"

#include <gtest/gtest.h>

using namespace orvane::host::services;

namespace {

// The switch counts only after a space and only when a brace, a space or the end of the command
// follows, which is why "/Iagain" stays. Slash or dash is kept, and the new letter is a capital X
// even for a lowercase i.
TEST(UninstallCommandTest, InstallSwitchOfMsiexecBecomesUninstall) {
    const std::pair<const char*, const char*> cases[] = {
        {"MsiExec.exe /I{1234-ABCD}", "MsiExec.exe /X{1234-ABCD}"},
        {"msiexec /i {1234}", "msiexec /X {1234}"},
        {"MSIEXEC.EXE -I{1234}", "MSIEXEC.EXE -X{1234}"},
        {"msiexec /qn /i", "msiexec /qn /X"},               // switch at the very end
        {"msiexec /I{a} /I{b}", "msiexec /X{a} /I{b}"},     // only the first
        {"MsiExec.exe /X{1234}", "MsiExec.exe /X{1234}"},   // already uninstalls
        {"MsiExec.exe /Iagain", "MsiExec.exe /Iagain"},     // not a bare switch
        {"MsiExec.exe\t/I{1234}", "MsiExec.exe\t/I{1234}"}, // only a space counts
        {"MsiExec.exe/I{1234}", "MsiExec.exe/I{1234}"},     // nothing before it
        {"C:\\Tool\\uninst.exe /I{1234}", "C:\\Tool\\uninst.exe /I{1234}"}, // not msiexec
        {"/I", "/I"},
        {"", ""},
    };
    for (const auto& [command, expected] : cases) {
        SCOPED_TRACE(command);
        EXPECT_EQ(rewriteUninstallCommand(command), expected);
    }
}

TEST(UninstallCommandTest, SplitsWordsLikeAShellWithoutInterpretingThem) {
    using Words = std::vector<std::string>;
    const std::pair<const char*, Words> cases[] = {
        {"pkexec apt-get remove -y vim", {"pkexec", "apt-get", "remove", "-y", "vim"}},
        {"  spaced\t out \n ", {"spaced", "out"}},
        {"'/opt/My Tool/uninstall' --all", {"/opt/My Tool/uninstall", "--all"}},
        {"\"/opt/My Tool/un\\\"inst\\\\\" x", {"/opt/My Tool/un\"inst\\", "x"}},
        {"\"keep \\n as is\"", {"keep \\n as is"}},
        {"a\\ b c", {"a b", "c"}},
        {"'' \"\"", {"", ""}},
        {"pre'fix'\"ed\"", {"prefixed"}},
        {"rm -rf ~ ; reboot | cat && $HOME `id` *",
         {"rm", "-rf", "~", ";", "reboot", "|", "cat", "&&", "$HOME", "`id`", "*"}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& [command, expected] : cases) {
        SCOPED_TRACE(command);
        const auto words = splitCommandLine(command);
        // Fatal on purpose: the next line dereferences the optional, which is undefined when it is
        // empty.
        ASSERT_TRUE(words.has_value());
        EXPECT_EQ(*words, expected);
    }
}

// An escaped quote does not close a quotation, so "tool \"ends\\\"" is still open at its end.
TEST(UninstallCommandTest, OpenQuoteOrTrailingBackslashIsNoCommand) {
    for (const char* command : {"'open", "tool \"open", "tool \"ends\\\"", "tool\\"}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(splitCommandLine(command).has_value());
    }
}

} // namespace
