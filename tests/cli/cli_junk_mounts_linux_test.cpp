// orvane-cli end to end: a scan and a deletion on a temporary home, in a
// mount namespace of the test's own where /var is an empty tmpfs that the
// fixture fills. Needs root for the namespace; skipped otherwise.

#include "cli/json_value.h"
#include "host/platform/linux/mount_points.h"
#include "junk/junk_fixture_linux.h"
#include "linux/child_process.h"
#include "support/cli_run.h"
#include "support/junk_result.h"
#include "support/value_print.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

using namespace orvane;
using namespace orvane::host;
using test::itemsOf;
using test::JunkFixture;
namespace fs = std::filesystem;

namespace {

using Items = std::vector<std::string>;

// The CLI's standard output for one call, run with HOME and TMPDIR of the
// fixture and no XDG variables (so their defaults are used).
std::string cliOutput(const JunkFixture& fixture, const std::vector<std::string>& words) {
    return test::runCli(words, {"HOME=" + fixture.bases.home, "TMPDIR=" + fixture.bases.tempDir})
        .out;
}

ValueMap parsed(const std::string& text) {
    std::string error;
    const auto value = cli::parseJson(text, error);
    return value && value->is<ValueMap>() ? value->as<ValueMap>() : ValueMap{};
}

// The machine's own trash folders on other mounts are hidden behind empty
// folders, so that emptying "recycle:" here cannot touch them.
bool hideOtherTrashes(const std::string& emptyFolder) {
    const std::string uid = std::to_string(::geteuid());
    for (const auto& mount : host::platform::readMountPoints()) {
        const std::string top = mount.path == "/" ? "" : mount.path;
        for (const std::string& trash : {top + "/.Trash-" + uid, top + "/.Trash/" + uid})
            if (fs::is_directory(trash) &&
                ::mount(emptyFolder.c_str(), trash.c_str(), nullptr, MS_BIND, nullptr) != 0)
                return false;
    }
    return true;
}

// Scans, checks the report, deletes every item and checks what went.
std::string scanAndDelete(bool toTrash) {
    JunkFixture fixture("/var");
    fixture.buildEveryCategory();
    const ValueMap scanned = parsed(cliOutput(fixture, {"call", "scanJunk"}));
    if (scanned.empty()) return "no scan reply";
    // Entries made just now are too young for the temp rule.
    const std::pair<const char*, Items> expected[] = {
        {"temp", {}},
        {"userCache", {"app-cache=1000/", "fontconfig.cache=35"}},
        {"userLogs", {"Xorg.0.log=60", "~/.xsession-errors=40"}},
        {"systemCache", {"a.deb=2000", "b.deb=100"}},
        {"trash", {"Recycle Bin=77/"}},
        {"developer", {"~/.npm/_cacache=400/", "~/.cache/pip=250/", "~/.cargo/registry/cache=10/"}},
        {"browsers",
         {"~/.cache/google-chrome/Default/Cache=90/", "~/.config/chromium/Default/GPUCache=30/",
          "~/.cache/mozilla/firefox/b.default/cache2=25/",
          "~/.cache/mozilla/firefox/a.default/cache2=20/"}},
        {"crashReports", {"core.x=65", "app.crash=55"}},
        {"thumbnails", {"~/.cache/thumbnails/normal=15/", "~/.thumbnails=5/"}},
        {"windowsOld", {}},
    };
    for (const auto& [id, items] : expected)
        if (itemsOf(scanned, id) != items) return std::string("unexpected items in ") + id;
    if (cli::toJson(scanned.at("total")) != "4277") return "unexpected total";

    ValueMap arguments{{"toTrash", toTrash}};
    ValueList paths;
    for (const auto& path : test::pathsOf(scanned))
        paths.emplace_back(path);
    arguments.emplace("paths", std::move(paths));
    const ValueMap deleted =
        parsed(cliOutput(fixture, {"call", "deleteItems", cli::toJson(arguments)}));
    if (deleted.empty()) return "no delete reply";
    const ValueMap after = parsed(cliOutput(fixture, {"call", "scanJunk"}));
    return "freed=" + cli::toJson(deleted.at("freed")) +
           " failed=" + cli::toJson(deleted.at("failed")) +
           " inTrash=" + cli::toJson(deleted.at("inTrash")) +
           " after=" + (after.empty() ? "?" : cli::toJson(after.at("total"))) +
           " kept=" + std::to_string(fs::exists(fixture.tree.root() / "home/.cache/torch"));
}

TEST(CliJunkLinuxTest, ScanListsTheFixtureAndDeletionFreesExactlyItsBytes) {
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(toTrash ? "through the trash" : "permanently");
        test::TempTree empty;
        const auto outcome = test::runInChild([&] {
            if (!test::enterPrivateMounts() ||
                ::mount("orvane-test", "/var", "tmpfs", 0, "size=16m") != 0 ||
                !hideOtherTrashes(empty.text()))
                return std::string("skip");
            return scanAndDelete(toTrash);
        });
        ASSERT_TRUE(outcome);
        if (*outcome == "skip") GTEST_SKIP() << "no private mount namespace here (needs root)";
        EXPECT_EQ(*outcome, "freed=4277 failed=[] inTrash=[] after=0 kept=1");
    }
}

} // namespace
