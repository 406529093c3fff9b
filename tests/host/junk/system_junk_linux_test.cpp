#include "host/platform/linux/child_process.h"
#include "host/services/junk/admin_clean.h"
#include "host/services/junk/flatpak_unused_linux.h"
#include "host/services/junk/system_junk_linux.h"
#include "junk_fixture_linux.h"
#include "support/junk_result.h"
#include "support/recording_context.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::itemsOf;
using orvane::test::JunkFixture;
using orvane::test::RecordingContext;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// An archived journal file as journald names it, its first entry that many
// days before now, with that sequence number.
std::string archivedJournal(const char* prefix, std::int64_t now, std::int64_t daysOld,
                            unsigned sequence) {
    char tail[40];
    std::snprintf(tail, sizeof tail, "%016x-%016llx", sequence,
                  static_cast<unsigned long long>(now - daysOld * kDay) * 1000000ULL);
    return std::string(prefix) + "@0123456789abcdef0123456789abcdef-" + tail + ".journal";
}

// A corrupt journal file journald put aside, that many days old.
std::string corruptJournal(std::int64_t now, std::int64_t daysOld) {
    char tail[40];
    std::snprintf(tail, sizeof tail, "%016llx-00000000000000ff",
                  static_cast<unsigned long long>(now - daysOld * kDay) * 1000000ULL);
    return std::string("system@") + tail + ".journal~";
}

// The journal folder of one machine: what a week's vacuum removes (two old
// archived files, an old corrupt one) and what it keeps (the active files,
// a recent archived one, a file of another name).
struct JournalFolder {
    explicit JournalFolder(TempTree& tree, const std::string& root, std::int64_t now)
        : machine(root + "/0123456789abcdef0123456789abcdef") {
        const std::string base = machine.substr(tree.root().string().size() + 1) + "/";
        tree.file(base + archivedJournal("system", now, 30, 0x10), 8192);
        tree.file(base + archivedJournal("user-1000", now, 9, 0x20), 4096);
        tree.file(base + corruptJournal(now, 20), 4096);
        kept = {tree.file(base + "system.journal", 8192),
                tree.file(base + "user-1000.journal", 8192),
                tree.file(base + archivedJournal("system", now, 2, 0x30), 8192),
                tree.file(base + "notes.txt", 100),
                tree.file(base + "system@0123456789abcdef.journal~", 4096)};
    }
    std::string machine;
    std::vector<fs::path> kept;
};

// Found by the keepers' own rules; what is live, recent or the user's data
// beside it is never offered.
TEST(SystemJunkLinuxTest, KeepersJunkIsFoundAndNothingLiveIsOffered) {
    JunkFixture fixture;
    TempTree& tree = fixture.tree;
    const std::int64_t now = fixture.bases.now;
    const JournalFolder journal(tree, tree.text("var/log/journal"), now);
    for (const char* live : {"var/log/syslog", "var/log/dpkg.log", "var/log/apt/history.log",
                             "var/log/app.10", "var/log/journal.gz.d/x"})
        tree.file(live, 10);
    tree.file("var/log/syslog.1", 300);
    tree.file("var/log/syslog.2.gz", 200);
    tree.file("var/log/apt/history.log.1.gz", 100);
    tree.file("var/log/Xorg.0.log.old", 50);
    tree.file("outside/secret.1", 999);
    fs::create_symlink(tree.root() / "outside/secret.1", tree.root() / "var/log/link.1");
    tree.file("var/cache/dnf/fedora/packages/a.rpm", 700);
    tree.file("var/cache/pacman/pkg/b.pkg.tar.zst", 600);
    tree.file("home/.var/app/org.gimp.GIMP/cache/tiles.bin", 1200);
    tree.file("home/.var/app/org.gimp.GIMP/data/brush.gbr", 5000);
    tree.file("var/lib/snapd/snaps/core22_1033.snap", 4000);
    tree.file("var/lib/snapd/snaps/core22_1122.snap", 4000);
    fixture.bases.snapListing = {"printf", "%s",
                                 "Name    Version  Rev   Tracking       Publisher   Notes\n"
                                 "core22  2023     1033  latest/stable  canonical** base,disabled\n"
                                 "core22  2024     1122  latest/stable  canonical** base\n"
                                 "-bad    1        7     latest/stable  x           disabled\n"};

    RecordingContext recording;
    const ValueMap result = fixture.scan(recording.context());
    using Items = std::vector<std::string>;
    EXPECT_EQ(itemsOf(result, "journal"), Items{fixture.bases.journalFolders.front() + "=" +
                                                std::to_string(8192 + 4096 + 4096) + "/"});
    EXPECT_EQ(itemsOf(result, "rotatedLogs"),
              (Items{"syslog.1=300", "syslog.2.gz=200", "apt/history.log.1.gz=100",
                     "Xorg.0.log.old=50"}));
    EXPECT_EQ(itemsOf(result, "systemCache"), (Items{"fedora=700/", "b.pkg.tar.zst=600"}));
    EXPECT_EQ(itemsOf(result, "flatpakCache"), Items{"~/.var/app/org.gimp.GIMP/cache=1200/"});
    EXPECT_EQ(itemsOf(result, "snapRevisions"), Items{"core22 1033=4000"});
}

// The vacuum of the real journalctl, on a journal folder of the test's:
// it frees exactly what the scan measured and keeps every live file.
TEST(SystemJunkLinuxTest, JournalVacuumFreesWhatTheScanMeasured) {
    if (platform::runAndCapture({"journalctl", "--version"}).exitCode != 0)
        GTEST_SKIP() << "journalctl is not installed";
    TempTree tree;
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    const JournalFolder journal(tree, tree.text("journal"), now);
    const JournalSetup setup{{tree.text("journal")}, journal.machine};
    const std::int64_t measured = vacuumableJournalBytes(setup.folders, now, kJournalKeptSeconds);
    EXPECT_EQ(measured, 8192 + 4096 + 4096);
    const CleanerOutcome outcome = cleanJournal(setup, now);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.freed, measured);
    EXPECT_EQ(vacuumableJournalBytes(setup.folders, now, kJournalKeptSeconds), 0);
    for (const auto& kept : journal.kept)
        EXPECT_TRUE(fs::exists(kept)) << kept;
}

TEST(SystemJunkLinuxTest, RotatedLogNames) {
    const std::pair<const char*, bool> cases[] = {
        {"syslog.1", true},  {"syslog.9", true},  {"auth.log.2.gz", true},  {"x.xz", true},
        {"y.bz2", true},     {"z.zst", true},     {"Xorg.0.log.old", true}, {"syslog", false},
        {"dpkg.log", false}, {"app.10", false},   {"Xorg.0.log", false},    {".gz", false},
        {"kern.0", false},   {"notes.1a", false},
    };
    for (const auto& [name, rotated] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(isRotatedLogName(name), rotated);
    }
}

// The elevated run is pkexec on the CLI with fixed words: known categories
// only, and every path a value of --item, whatever it starts with.
TEST(SystemJunkLinuxTest, OneElevatedRunWithFixedWords) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(
        adminCleanCommand("/usr/bin/orvane-cli", {"journal", "rotatedLogs"},
                          {"journal:", "/var/log/syslog.1", "--help"}),
        (Words{"pkexec", "/usr/bin/orvane-cli", "junk", "clean", "--only", "journal,rotatedLogs",
               "--yes", "--item=journal:", "--item=/var/log/syslog.1", "--item=--help"}));
    EXPECT_EQ(adminCleanCommand("/usr/bin/orvane-cli", {"journal", "--all"}, {"journal:"}),
              Words{});
    EXPECT_EQ(adminCleanCommand("/usr/bin/orvane-cli", {"journal"}, {}), Words{});
    EXPECT_EQ(adminCleanCommand("", {"journal"}, {"journal:"}), Words{});
}

} // namespace

namespace {

// flatpak as a script of the test's: the recorded answers of an
// installation with one app on GNOME 45 and one on the freedesktop
// runtime, and `uninstall --unused --user` removing what it would.
std::string fakeFlatpak(TempTree& tree, const std::string& userRuntimes) {
    orvane::test::writeContent(tree.root() / "runtimes.txt",
                               "org.gnome.Platform/x86_64/44\t\n"
                               "org.gnome.Platform.Locale/x86_64/44\t\n"
                               "org.gnome.Platform/x86_64/45\t\n"
                               "org.gnome.Platform.Locale/x86_64/45\t\n"
                               "org.freedesktop.Platform/x86_64/23.08\t\n"
                               "org.freedesktop.Platform.GL.default/x86_64/23.08\t\n"
                               "org.freedesktop.Platform.openh264/x86_64/2.2.0\t\n"
                               "org.kde.Platform/x86_64/5.15-23.08\t\n");
    orvane::test::writeContent(tree.root() / "apps.txt", "org.gnome.Platform/x86_64/45\n"
                                                         "org.freedesktop.Platform/x86_64/23.08\n");
    orvane::test::writeContent(tree.root() / "pins.txt", "runtime/org.kde.Platform/*/5.15*\n");
    const std::string dir = tree.root().string();
    orvane::test::writeContent(tree.root() / "flatpak",
                               "#!/bin/sh\ncase \"$*\" in\n"
                               "'list --runtime --user --columns=ref') cat '" +
                                   dir +
                                   "/runtimes.txt' ;;\n"
                                   "'list --runtime --system --columns=ref') ;;\n"
                                   "'list --app --columns=runtime') cat '" +
                                   dir +
                                   "/apps.txt' ;;\n"
                                   "'pin --user'|'pin --system') cat '" +
                                   dir +
                                   "/pins.txt' ;;\n"
                                   "'uninstall --unused --noninteractive --user') rm -r '" +
                                   userRuntimes + "/org.gnome.Platform/x86_64/44' '" +
                                   userRuntimes + "/org.gnome.Platform.Locale/x86_64/44' && : > '" +
                                   dir +
                                   "/runtimes.txt' ;;\n"
                                   "*) exit 1 ;;\nesac\n");
    fs::permissions(tree.root() / "flatpak", fs::perms::owner_all);
    return dir + "/flatpak";
}

} // namespace

// Unused: no app names it, it is not pinned, and it is no extension that a
// used runtime's apps may load; a Locale of an unused runtime goes with it.
TEST(SystemJunkLinuxTest, UnusedFlatpakRuntimesAreMeasuredThenRemovedByFlatpak) {
    JunkFixture fixture;
    TempTree& tree = fixture.tree;
    const std::string runtimes = fixture.bases.flatpakUserFolder + "/runtime";
    tree.file("home/.local/share/flatpak/runtime/org.gnome.Platform/x86_64/44/c1/files/lib.so",
              3000);
    tree.file("home/.local/share/flatpak/runtime/org.gnome.Platform.Locale/x86_64/44/c2/x.mo", 200);
    tree.file("home/.local/share/flatpak/runtime/org.gnome.Platform/x86_64/45/c3/lib.so", 5000);
    fixture.bases.flatpak = {fakeFlatpak(tree, runtimes)};

    RecordingContext recording;
    const ValueMap result = fixture.scan(recording.context());
    using Items = std::vector<std::string>;
    EXPECT_EQ(itemsOf(result, "flatpakUnused"),
              Items{"org.gnome.Platform/x86_64/44, org.gnome.Platform.Locale/x86_64/44=3200/"});
    EXPECT_EQ(itemsOf(result, "flatpakUnusedSystem"), Items{});

    const FlatpakInstallation user{false, fixture.bases.flatpakUserFolder, fixture.bases.flatpak};
    const CleanerOutcome cleaned = removeUnusedRuntimes(user);
    EXPECT_TRUE(cleaned.ok);
    EXPECT_EQ(cleaned.freed, 3200);
    EXPECT_TRUE(fs::exists(runtimes + "/org.gnome.Platform/x86_64/45"));
    EXPECT_FALSE(fs::exists(runtimes + "/org.gnome.Platform/x86_64/44"));

    // A flatpak that cannot answer leaves nothing to offer.
    EXPECT_TRUE(findUnusedRuntimes({false, user.folder, {"false"}}).refs.empty());
    EXPECT_FALSE(flatpakInstallationOf("flatpak-unused:other"));
    EXPECT_FALSE(flatpakInstallationOf("/var/lib/flatpak"));
}
