/*
 * Runs PackageKit for real against a throwaway package database and checks lookup, removal plans
 * and the removal itself. The fixture writes the database and the configuration of apt and the
 * bus, points the system bus address at a private socket, then forks a bus daemon inside its own
 * mounts. Client calls from the test process reach that bus, which starts PackageKit and polkit on
 * demand. The tests then compare the answers, or the status file that dpkg rewrites. Without root,
 * the installed daemons or private mounts, the tests are skipped.
 */
#include "host/args.h"
#include "host/platform/linux/package_kit.h"
#include "host/services/apps/packagekit_owners_linux.h"
#include "host/services/uninstall/packagekit_removal_linux.h"
#include "host/services/uninstall/removal_plan.h"
#include "host/services/uninstall/uninstall.h"
#include "linux/child_process.h"
#include "linux/env_override.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <tuple>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::EnvOverride;
using orvane::test::TempTree;
using orvane::test::writeContent;

// PackageKit's daemon with its apt backend, on a bus of the test's own and
// over a dpkg database of the test's own: the daemon simulates and removes
// for real, inside the fixture. (The dummy backend cannot stand in: its
// RemovePackages always fails with "No network connection available".)
// The daemons run in a mount namespace of their own, with PackageKit's
// state folders on tmpfs, so the machine's PackageKit history stays as it
// was, and the fixture's file lists where the apt backend reads them. Polkit, started on the same
// bus, lets root remove without a dialog.
namespace {

constexpr const char* kPackageKitd = "/usr/libexec/packagekitd";
constexpr const char* kAptBackend =
    "/usr/lib/x86_64-linux-gnu/packagekit-backend/libpk_backend_apt.so";
constexpr const char* kPolkitd = "/usr/lib/polkit-1/polkitd";

// One row of the fixture's database. The defaults suit most rows, so a row names a version or size
// only when a test looks for it.
struct FixturePackage {
    const char* name;
    const char* fields;
    const char* file = nullptr; // one more file the package installs
    const char* version = "2.0";
    // Installed-Size is counted in KiB, so "12" is reported as 12 * 1024 = 12288 bytes.
    const char* kib = "12";
};

// The fields must end in a newline, since the one added after them makes the blank line that ends
// a stanza.
std::string stanza(const FixturePackage& package) {
    return std::string("Package: ") + package.name +
           "\nStatus: install ok installed\nArchitecture: all\nVersion: " + package.version +
           "\nInstalled-Size: " + package.kib +
           "\nMaintainer: Someone <s@example.org>\nDescription: " + package.name + "\n" +
           package.fields + "\n";
}

// These paths appear only in the packages' file lists. The desktop files themselves are never
// written, as the owner lookup goes by the lists.
constexpr const char* kViewerEntry = "/usr/share/applications/orvane-fixture-viewer.desktop";
constexpr const char* kEditorEntry = "/usr/share/applications/orvane-fixture-editor.desktop";

// viewer needs libview, plugin needs viewer; the desktop set needs the
// editor and installs the desktop's session; the required base needs
// libcore.
constexpr FixturePackage kPackages[] = {
    {"orvane-fixture-libview", "Priority: optional\nSection: libs\n"},
    {"orvane-fixture-viewer",
     "Priority: optional\nSection: graphics\nDepends: orvane-fixture-libview\n", kViewerEntry},
    {"orvane-fixture-plugin",
     "Priority: optional\nSection: graphics\nDepends: orvane-fixture-viewer\n"},
    {"orvane-fixture-editor", "Priority: optional\nSection: editors\n", kEditorEntry, "3.1", "40"},
    {"orvane-fixture-desktop",
     "Priority: optional\nSection: metapackages\nDepends: orvane-fixture-editor\n",
     "/usr/share/xsessions/orvane-fixture.desktop"},
    {"orvane-fixture-libcore", "Priority: optional\nSection: libs\n"},
    {"orvane-fixture-base",
     "Priority: required\nSection: admin\nDepends: orvane-fixture-libcore\n"},
};

// Gives each test a fresh database and a bus of its own, so a removal in one test cannot be seen
// by another. The order in SetUp matters: files first, then the environment, then the bus that
// reads both.
class PrivatePackageKit : public ::testing::Test {
  protected:
    void SetUp() override {
        // Root is also needed for the private mounts made in startBus.
        if (::geteuid() != 0) GTEST_SKIP() << "PackageKit removes as root only";
        for (const char* file : {kPackageKitd, kAptBackend, kPolkitd})
            if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " is not installed";
        // The bus configuration and service files must exist before the daemon starts, because it
        // reads them from this tree.
        writeFixture();
        const std::string address = "unix:path=" + m_tree.text("bus");
        // Set before the fork, so that the test process, the bus and the services it starts all
        // share the same address.
        m_env.set("DBUS_SYSTEM_BUS_ADDRESS", address);
        startBus();
        if (m_bus <= 0) GTEST_SKIP() << "no private bus here (mount namespaces not allowed)";
    }

    // Runs after a skipped SetUp too, when no bus may exist; the guard then matters, because kill
    // with a negated -1 or 0 would signal the wrong processes.
    void TearDown() override {
        if (m_bus <= 0) return;
        // The bus and what it started share one process group.
        ::kill(-m_bus, SIGTERM);
        ::waitpid(m_bus, nullptr, 0);
    }

    // Read anew on each call, so it shows what dpkg has written since the last one.
    std::string status() const {
        return orvane::test::contentOf(m_tree.root() / "sys/var/lib/dpkg/status");
    }

    // Only the admin folder is set. Removals are simulated by the private PackageKit here, so no
    // apt options are needed.
    DpkgDatabase database() const {
        DpkgDatabase fixture;
        fixture.adminDir = m_tree.text("sys/var/lib/dpkg");
        return fixture;
    }

    TempTree m_tree;

  private:
    // Lays out a miniature system root under "sys". The apt configuration points apt's status file
    // and dpkg's root and admin folder at that same tree, so the database a plan is made from is
    // the one a removal changes.
    void writeFixture() {
        const std::string sys = m_tree.text("sys");
        std::string packages;
        for (const FixturePackage& package : kPackages) {
            packages += stanza(package);
            const std::string name = package.name;
            const std::string doc = "/usr/share/doc/" + name;
            // The doc folder is real, unlike the extra file, so a test can see on disk whether
            // dpkg removed the package's files.
            m_tree.folder("sys" + doc);
            const std::string more = package.file ? std::string(package.file) + "\n" : "";
            // dpkg keeps a package's paths in info/<name>.list, one per line with parent folders
            // first. File lookups and the removal both depend on it.
            writeContent(m_tree.root() / "sys/var/lib/dpkg/info" / (name + ".list"),
                         "/usr\n/usr/share\n/usr/share/doc\n" + doc + "\n" + more);
        }
        writeContent(m_tree.root() / "sys/var/lib/dpkg/status", packages);
        for (const char* file :
             {"var/lib/dpkg/available", "etc/apt/apt.conf", "etc/apt/sources.list"})
            writeContent(m_tree.root() / "sys" / file, "");
        // Folders that apt and dpkg expect to find; they stay empty at the start.
        for (const char* folder :
             {"var/lib/dpkg/updates", "etc/apt/apt.conf.d", "etc/apt/sources.list.d",
              "etc/apt/preferences.d", "var/cache/apt/archives/partial",
              "var/lib/apt/lists/partial", "var/log/apt"})
            m_tree.folder("sys/" + std::string(folder));
        // apt reads this file first and the machine's configuration never.
        writeContent(m_tree.root() / "apt.conf",
                     "Dir \"" + sys + "/\";\nDir::Etc::main \"" + sys +
                         "/etc/apt/apt.conf\";\nDir::Etc::parts \"" + sys +
                         "/etc/apt/apt.conf.d\";\nDir::State::status \"" + sys +
                         "/var/lib/dpkg/status\";\nDPkg::Options { \"--root=" + sys +
                         "\"; \"--admindir=" + sys + "/var/lib/dpkg\"; };\n");
        // The bus listens on the path that SetUp puts in the environment and looks for services
        // only in this tree's folder. The open policy lets the daemons own their names and lets
        // callers reach them.
        writeContent(m_tree.root() / "bus.conf",
                     "<busconfig><listen>unix:path=" + m_tree.text("bus") +
                         "</listen><auth>EXTERNAL</auth><servicedir>" + m_tree.text("services") +
                         "</servicedir><policy context=\"default\"><allow user=\"*\"/>"
                         "<allow own=\"*\"/><allow send_destination=\"*\"/>"
                         "<allow receive_sender=\"*\"/></policy></busconfig>\n");
        // --keep-environment matters: the daemon must still see APT_CONFIG, which startBus sets,
        // or apt would work with the machine's configuration.
        writeContent(m_tree.root() / "services/packagekit.service",
                     std::string("[D-BUS Service]\nName=org.freedesktop.PackageKit\nExec=") +
                         kPackageKitd + " --backend=apt --disable-timer --keep-environment\n");
        writeContent(m_tree.root() / "services/polkit.service",
                     std::string("[D-BUS Service]\nName=org.freedesktop.PolicyKit1\nExec=") +
                         kPolkitd + " --no-debug\n");
    }

    // The bus starts PackageKit and polkit when first asked for them, and
    // tells its address on the pipe once it listens.
    void startBus() {
        // The child writes to ready[1] and the parent reads from ready[0]. The write end stays
        // open across exec, so its number can be handed to dbus-daemon as an argument.
        int ready[2];
        if (::pipe(ready) != 0) return;
        const std::string config = "--config-file=" + m_tree.text("bus.conf");
        const std::string printAddress = "--print-address=" + std::to_string(ready[1]);
        const std::string aptConfig = m_tree.text("apt.conf");
        // Like the strings above, this is built before the fork, which leaves the child little to
        // do besides system calls.
        const std::string fileLists = m_tree.text("sys/var/lib/dpkg/info");
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            // The order of this chain keeps the machine untouched: the mounts are tried only once
            // enterPrivateMounts has succeeded. The child first leads a process group of its own,
            // so that TearDown can signal the bus and its services together without hitting the
            // test runner.
            const bool isolated =
                ::setpgid(0, 0) == 0 && orvane::test::enterPrivateMounts() &&
                ::mount("tmpfs", "/var/lib/PackageKit", "tmpfs", 0, nullptr) == 0 &&
                ::mount("tmpfs", "/var/cache/PackageKit", "tmpfs", 0, nullptr) == 0 &&
                ::mount(fileLists.c_str(), "/var/lib/dpkg/info", nullptr, MS_BIND, nullptr) == 0;
            // _exit rather than exit, so the child does not run the test process's exit handlers
            // or flush its copied buffers.
            if (!isolated) ::_exit(126);
            ::setenv("APT_CONFIG", aptConfig.c_str(), 1);
            ::execlp("dbus-daemon", "dbus-daemon", config.c_str(), "--nofork", printAddress.c_str(),
                     nullptr);
            ::_exit(127);
        }
        ::close(ready[1]);
        // The parent has closed its write end, so a child that dies early makes read return 0 and
        // ends the loop instead of blocking. The address itself is dropped; only the newline after
        // it matters.
        char byte = 0;
        bool listening = false;
        while (::read(ready[0], &byte, 1) == 1)
            if (byte == '\n') {
                listening = true;
                break;
            }
        ::close(ready[0]);
        // TearDown passes over a bus that never listened, so its child is reaped here. After a
        // failed fork there is nothing to wait for.
        if (child > 0 && !listening) ::waitpid(child, nullptr, 0);
        // A positive value promises a listening bus whose process group exists, since setpgid ran
        // before the daemon could print its address.
        m_bus = listening ? child : -1;
    }

    EnvOverride m_env;
    // Minus one until a bus listens; SetUp and TearDown both go by this.
    pid_t m_bus = -1;
};

// A name that is not installed is left out of the answer without making the query fail, hence ok
// with one package for two names.
TEST_F(PrivatePackageKit, FindsInstalledPackagesByNameAndByFile) {
    platform::PackageKit packageKit;
    ASSERT_TRUE(packageKit.available());
    const auto resolved = packageKit.resolveInstalled({"orvane-fixture-viewer", "orvane-none"});
    ASSERT_TRUE(resolved.ok) << resolved.error;
    ASSERT_EQ(resolved.packages.size(), 1u);
    EXPECT_EQ(resolved.packages[0].info, platform::package_info::kInstalled);
    EXPECT_EQ(platform::packageIdName(resolved.packages[0].id), "orvane-fixture-viewer");
    EXPECT_EQ(platform::packageIdVersion(resolved.packages[0].id), "2.0");

    // The listing's way without dpkg: each entry to its own package, the
    // unowned one left out.
    const auto owners =
        queryPackageKitOwners(packageKit, {kEditorEntry, kViewerEntry,
                                           "/usr/share/applications/orvane-fixture-none.desktop"});
    // Flattened to tuples so that one comparison covers path, name, version and size. The editor's
    // "40" KiB must come back as 40960 bytes.
    std::vector<std::tuple<std::string, std::string, std::string, std::int64_t>> found;
    for (const auto& [path, owner] : owners)
        found.emplace_back(path, owner.name, owner.version, owner.bytes);
    EXPECT_EQ(found, (decltype(found){
                         {kEditorEntry, "orvane-fixture-editor", "3.1", 40 * 1024},
                         {kViewerEntry, "orvane-fixture-viewer", "2.0", 12 * 1024},
                     }));
}

// The dependency chain decides each row. Removing libview takes viewer, which needs it, and then
// plugin, which needs viewer; removing the editor would take the desktop set, so the plan is
// refused and lists no others.
TEST_F(PrivatePackageKit, PlanShowsEveryPackageTheRemovalTakesOrRefuses) {
    platform::PackageKit packageKit;
    struct Case {
        const char* package;
        std::vector<std::string> others;
        const char* refusal;
        const char* refusedBy;
        // False plans with no dpkg database, so sections and priorities cannot be looked up there.
        bool withDpkg = true;
    };
    const Case cases[] = {
        {"orvane-fixture-plugin", {}, "", ""},
        {"orvane-fixture-libview", {"orvane-fixture-plugin", "orvane-fixture-viewer"}, "", ""},
        {"orvane-fixture-editor", {}, refusal::kDesktop, "orvane-fixture-desktop"},
        {"orvane-fixture-libcore", {}, refusal::kEssential, "orvane-fixture-base"},
        {"orvane-none", {}, "", ""}, // not installed: nothing goes
        {"a;b", {}, refusal::kFailed, "a;b"},
        // Without dpkg the desktop is known by the session it installs, and
        // nothing tells that the base is required.
        {"orvane-fixture-libview",
         {"orvane-fixture-plugin", "orvane-fixture-viewer"},
         "",
         "",
         false},
        {"orvane-fixture-editor", {}, refusal::kDesktop, "orvane-fixture-desktop", false},
        {"orvane-fixture-libcore", {"orvane-fixture-base"}, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.package) + (c.withDpkg ? "" : " without dpkg"));
        // An empty optional stands for a machine without dpkg; PackageKit still answers from the
        // same fixture.
        const RemovalPlan plan = planPackageKitRemoval(
            packageKit, c.package, c.withDpkg ? std::optional(database()) : std::nullopt);
        std::vector<std::string> others = plan.others;
        // The order of the others is not part of what is checked, so they are sorted to match the
        // rows.
        std::sort(others.begin(), others.end());
        EXPECT_EQ(others, c.others);
        EXPECT_EQ(plan.refusal, c.refusal);
        EXPECT_EQ(plan.refusedBy, c.refusedBy);
    }
}

// Through the service, as the app calls it: the plan the user saw, then a
// removal that goes only when a new plan takes exactly those packages.
TEST_F(PrivatePackageKit, RemovesOnlyWhatTheUserConfirmed) {
    // The callable drops whatever task it is handed, so nothing passed to it runs.
    ServiceContext context([](std::function<void()>) {}, steadyClockNanos);
    const std::string key = "dpkg:orvane-fixture-viewer";
    const ValueMap plan = planUninstall(context, Args(ValueMap{{"regKey", key}}));
    // The whole map is compared, so a field added to or missing from the answer fails here too.
    EXPECT_EQ(plan, (ValueMap{{"ok", true},
                              {"packages", ValueList{Value("orvane-fixture-plugin")}},
                              {"refusal", ""},
                              {"refusedBy", ""}}));
    // Each call sends the same command and key and differs only in the confirmed packages. Both
    // wait values are zero, so the test asks for no extra waiting after the removal.
    const auto uninstall = [&](ValueList confirmed) {
        return uninstallApp(
            context,
            Args(ValueMap{{"command", "pkexec dpkg --remove -- orvane-fixture-viewer"},
                          {"regKey", key},
                          {"packages", std::move(confirmed)}}),
            UninstallWait{std::chrono::milliseconds(0), 0});
    };
    // Nothing was confirmed, but the plan also takes the plugin, so the lists differ and the
    // removal is refused. This has to come before the confirmed call, which leaves nothing to
    // refuse.
    EXPECT_EQ(uninstall({}).at("error"), Value("not_confirmed"));
    EXPECT_NE(status().find("Package: orvane-fixture-plugin"), std::string::npos);

    // Exactly the list the plan gave, so this time the removal goes ahead.
    const ValueMap removed = uninstall({Value("orvane-fixture-plugin")});
    EXPECT_EQ(removed.at("ok"), Value(true));
    EXPECT_EQ(removed.at("error"), Value(""));
    const std::string after = status();
    // Name and status are searched together because dpkg may keep a stanza for a removed package
    // with another status. Either way the package no longer counts as installed.
    EXPECT_EQ(after.find("Package: orvane-fixture-viewer\nStatus: install ok installed"),
              std::string::npos);
    EXPECT_EQ(after.find("Package: orvane-fixture-plugin\nStatus: install ok installed"),
              std::string::npos);
    // libview was a dependency of the viewer, not dependent on it, so it must survive.
    EXPECT_NE(after.find("Package: orvane-fixture-libview\nStatus: install ok installed"),
              std::string::npos);
    // The status file alone would not prove that files were deleted, so the folders in the
    // fixture's root are checked as well.
    EXPECT_FALSE(
        std::filesystem::exists(m_tree.root() / "sys/usr/share/doc/orvane-fixture-viewer"));
    EXPECT_TRUE(
        std::filesystem::exists(m_tree.root() / "sys/usr/share/doc/orvane-fixture-libview"));
}

} // namespace
