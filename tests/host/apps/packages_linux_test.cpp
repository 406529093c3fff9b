/*
 * Checks how what Linux package tools print becomes the list of installed programs. Parsers turn
 * text from dpkg, Flatpak and Snap into maps; `joinToPackage` then looks a desktop entry up in a
 * `PackageFacts` made of such maps and yields a program with its id, size and uninstall command,
 * or nothing. `programsOf` runs over many entries and keeps one program for each package. The join
 * tests fill `PackageFacts` by hand, so an owner and its package record must both be present
 * before a dpkg entry can join.
 */
#include "host/services/apps/package_join_linux.h"
#include "host/services/apps/packages_linux.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace orvane::host::services;

namespace {

TEST(AppsPackagesTest, DpkgOwnersOfDesktopFiles) {
    // The text before the path names the owners, and the first one wins: `libreoffice-common,
    // libreoffice-core` gives `libreoffice-common`. Only a colon followed by a space can end the
    // owners, so `libfoo:amd64` keeps its architecture, and a later one belongs to the path, as in
    // `office: a.desktop`. Diversion lines name no owner and are dropped, like lines without a
    // separator.
    const auto owners = parseDpkgOwners(
        "vim-common: /usr/share/applications/vim.desktop\n"
        "diversion by foo from: /usr/share/applications/x.desktop\n"
        "diversion by foo to: /usr/share/applications/x.desktop.real\n"
        "libreoffice-common, libreoffice-core: /usr/share/applications/office: a.desktop\n"
        "libfoo:amd64: /usr/share/applications/foo.desktop\n"
        "garbage line\n");
    EXPECT_EQ(owners, (std::map<std::string, std::string>{
                          {"/usr/share/applications/vim.desktop", "vim-common"},
                          {"/usr/share/applications/office: a.desktop", "libreoffice-common"},
                          {"/usr/share/applications/foo.desktop", "libfoo:amd64"}}));
}

TEST(AppsPackagesTest, DpkgPackageFields) {
    // A row has seven tab-separated fields: name, version, size in KiB, maintainer, state,
    // essential flag and priority. Fields may be empty, as in `half`, but not absent.
    const auto packages = parseDpkgPackages(
        "vim-common\t2:9.0.1378-2\t245\tDebian Vim Maintainers <team+vim@tracker.debian.org>\tii "
        "\tno\toptional\n"
        "gone\t1.0\t12\tSomeone <a@b>\trc \t\toptional\n"
        "half\t1.0\t\tSomeone\tiF \t\t\n"
        "coreutils\t9.1-1\t17496\tMichael Stone <mstone@debian.org>\tii \tyes\trequired\n"
        "short\tline\n"
        "older\t1.0\t12\tSomeone\tii \n");
    // Six rows go in and four come out: `short` has two fields and `older` five, so both are
    // dropped. `gone` is kept although its state says it is no longer installed; leaving it out is
    // up to the join.
    ASSERT_EQ(packages.size(), 4u);
    const DpkgPackage& vim = packages.at("vim-common");
    EXPECT_EQ(vim.version, "2:9.0.1378-2");
    EXPECT_EQ(vim.installedKiB, 245);
    EXPECT_TRUE(vim.installed);
    // The publisher is the maintainer text without the address in angle brackets and the space
    // before it. A maintainer without brackets is returned whole.
    EXPECT_EQ(publisherOfMaintainer(vim.maintainer), "Debian Vim Maintainers");
    EXPECT_FALSE(packages.at("gone").installed);
    EXPECT_TRUE(packages.at("half").installed); // half-configured still has its files
    // An empty size field reads as 0 and does not cost the row its place.
    EXPECT_EQ(packages.at("half").installedKiB, 0);
    EXPECT_EQ(publisherOfMaintainer("Plain Name"), "Plain Name");
    EXPECT_FALSE(vim.system);
    EXPECT_TRUE(packages.at("coreutils").system);
}

// Essential packages and those of priority required are the system's: a
// user who removes them breaks the machine. Every other priority is theirs.
TEST(AppsPackagesTest, SystemPackagesAreEssentialOrRequired) {
    // Either field is enough by itself: `yes` with an empty priority counts, and so does
    // `required` with an empty flag. `important` is the nearest priority that does not.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"yes", "required", true}, {"no", "required", true},
        {"", "required", true},    {"yes", "optional", true},
        {"yes", "", true},         {"no", "important", false},
        {"no", "standard", false}, {"no", "optional", false},
        {"", "extra", false},      {"", "", false}};
    for (const auto& [essential, priority, system] : cases) {
        SCOPED_TRACE(std::string(essential) + "/" + priority);
        EXPECT_EQ(dpkgPackageIsSystem(essential, priority), system);
    }
}

TEST(AppsPackagesTest, DpkgStates) {
    // The second letter holds the actual state and decides the answer. The first is only the
    // wanted action, so `hi ` counts as installed just like `ii `. Partly installed states such as
    // `iU ` and `iH ` count too, while `c` (only configuration files left) and `n` do not. Text
    // shorter than two letters has no state to read and gives false.
    const std::pair<const char*, bool> cases[] = {{"ii ", true},  {"hi ", true},  {"iU ", true},
                                                  {"iH ", true},  {"rc ", false}, {"un ", false},
                                                  {"pn ", false}, {"", false},    {"i", false}};
    for (const auto& [state, installed] : cases) {
        SCOPED_TRACE(state);
        EXPECT_EQ(dpkgStateIsInstalled(state), installed);
    }
}

TEST(AppsPackagesTest, DpkgPatternMatchesOnlyThePath) {
    // `*`, `?`, `[` and the backslash each get a backslash in front, or dpkg would read them as
    // wildcards and match other files. The `]` stays bare, since without an open bracket it is an
    // ordinary character.
    EXPECT_EQ(dpkgPatternFor("/usr/share/applications/a*b?[c]\\d.desktop"),
              "/usr/share/applications/a\\*b\\?\\[c]\\\\d.desktop");
}

TEST(AppsPackagesTest, FlatpakAndSnapListings) {
    // Columns may be split by a tab or by a run of spaces. An application without a version stays
    // in the map with empty text, so it still counts as installed.
    EXPECT_EQ(parseFlatpakVersions("org.gimp.GIMP\t2.10.34\norg.example.NoVersion\t\n"
                                   "com.padded.App     1.2\n"),
              (std::map<std::string, std::string>{{"org.gimp.GIMP", "2.10.34"},
                                                  {"org.example.NoVersion", ""},
                                                  {"com.padded.App", "1.2"}}));
    // The heading row is skipped, so four lines give three snaps. The marks after a publisher, a
    // tick or asterisks, are cut off, and a lone `-` stands for no publisher and becomes empty
    // text.
    const auto snaps = parseSnapList("Name      Version   Rev    Tracking       Publisher   Notes\n"
                                     "firefox   118.0.1   3216   latest/stable  mozilla\u2713   -\n"
                                     "core22    20230801  864    latest/stable  canonical** base\n"
                                     "hello     2.10      42     latest/stable  -           -\n");
    ASSERT_EQ(snaps.size(), 3u);
    EXPECT_EQ(snaps.at("firefox").version, "118.0.1");
    EXPECT_EQ(snaps.at("firefox").revision, "3216");
    EXPECT_EQ(snaps.at("firefox").publisher, "mozilla");
    EXPECT_EQ(snaps.at("core22").publisher, "canonical");
    EXPECT_EQ(snaps.at("hello").publisher, "");
}

// Leaves `flatpakId` and `runsAsRoot` at their defaults; tests that need them set them on the
// returned entry.
ListedEntry entryAt(const std::string& path, const std::string& name) {
    ListedEntry listed;
    listed.path = path;
    listed.entry.name = name;
    listed.entry.isApplication = true;
    return listed;
}

TEST(AppsPackagesTest, EntriesJoinTheirPackagesOrAreLeftOut) {
    PackageFacts facts;
    facts.dpkgOwners = {{"/usr/share/applications/vim.desktop", "vim-common"},
                        {"/usr/share/applications/old.desktop", "old"}};
    facts.dpkgOwners["/usr/share/applications/bash.desktop"] = "bash";
    // The values are version, size in KiB, maintainer, installed and system. `old` has an owner
    // record above but is not installed, which is what keeps it out of the result at the end of
    // this test.
    facts.dpkgPackages = {{"vim-common", {"2:9.0", 245, "Vim Team <v@x>", true, false}},
                          {"old", {"1", 5, "Old <o@x>", false, false}},
                          {"bash", {"5.2", 7000, "Bash Team <b@x>", true, true}}};
    facts.flatpakVersions = {{"org.gimp.GIMP", "2.10.34"}};
    facts.snaps = {{"firefox", {"118.0.1", "3216", "mozilla"}}};

    const auto vim = joinToPackage(entryAt("/usr/share/applications/vim.desktop", "Vim"), facts);
    ASSERT_TRUE(vim);
    EXPECT_EQ(vim->app.name, "Vim");
    EXPECT_EQ(vim->app.bundleId, "dpkg:vim-common");
    EXPECT_EQ(vim->app.version, "2:9.0");
    EXPECT_EQ(vim->app.publisher, "Vim Team");
    EXPECT_EQ(vim->app.uninstall, "pkexec dpkg --remove -- vim-common");
    EXPECT_EQ(vim->app.path, "");
    // dpkg counts in KiB and the program in bytes, so 245 becomes 250880.
    EXPECT_EQ(vim->recordedBytes, 245 * 1024);
    EXPECT_FALSE(vim->app.isSystem);
    const auto bash = joinToPackage(entryAt("/usr/share/applications/bash.desktop", "Bash"), facts);
    ASSERT_TRUE(bash);
    EXPECT_TRUE(bash->app.isSystem);

    // Where PackageKit stands in for dpkg.
    facts.packageKitOwners["/usr/share/applications/gedit.desktop"] = {
        "gedit", "gedit;44.2-1.fc38;x86_64;installed", "44.2-1.fc38", 9000};
    // No dpkg owner is recorded for this file, so the PackageKit record supplies the program. Its
    // size is already in bytes: 9000 passes through without the factor of 1024 used for dpkg.
    const auto gedit =
        joinToPackage(entryAt("/usr/share/applications/gedit.desktop", "Text Editor"), facts);
    ASSERT_TRUE(gedit);
    EXPECT_EQ(gedit->app.bundleId, "packagekit:gedit");
    EXPECT_EQ(gedit->app.version, "44.2-1.fc38");
    EXPECT_EQ(gedit->app.uninstall, "pkcon remove gedit");
    EXPECT_EQ(gedit->recordedBytes, 9000);
    EXPECT_FALSE(gedit->app.isSystem);

    auto gimpEntry = entryAt("/var/lib/flatpak/exports/share/applications/org.gimp.GIMP.desktop",
                             "GNU Image Manipulation Program");
    // The id on the entry ties it to Flatpak; no owner is recorded for its file.
    gimpEntry.entry.flatpakId = "org.gimp.GIMP";
    const auto gimp = joinToPackage(gimpEntry, facts);
    ASSERT_TRUE(gimp);
    EXPECT_EQ(gimp->app.bundleId, "flatpak:org.gimp.GIMP");
    EXPECT_EQ(gimp->app.uninstall, "flatpak uninstall --noninteractive --system org.gimp.GIMP");
    EXPECT_EQ(gimp->app.path, "/var/lib/flatpak/app/org.gimp.GIMP");
    // Only the path changes here, so it is the path that picks `--user` over `--system`. With the
    // wrong one, the command would look for the application in the other installation.
    gimpEntry.path =
        "/home/u/.local/share/flatpak/exports/share/applications/org.gimp.GIMP.desktop";
    EXPECT_EQ(joinToPackage(gimpEntry, facts)->app.uninstall,
              "flatpak uninstall --noninteractive --user org.gimp.GIMP");

    // The snap's name is taken from the file name, `firefox_firefox.desktop`, and looked up in
    // `snaps`. Name and revision then give the image file, `firefox_3216.snap`.
    const auto firefox = joinToPackage(
        entryAt("/var/lib/snapd/desktop/applications/firefox_firefox.desktop", "Firefox"), facts);
    ASSERT_TRUE(firefox);
    EXPECT_EQ(firefox->app.bundleId, "snap:firefox");
    EXPECT_EQ(firefox->app.publisher, "mozilla");
    EXPECT_EQ(firefox->app.uninstall, "snap remove firefox");
    EXPECT_EQ(firefox->app.path, "/var/lib/snapd/snaps/firefox_3216.snap");
    EXPECT_FALSE(gimp->app.isSystem);
    EXPECT_FALSE(firefox->app.isSystem);

    // Three different reasons for no result: a file without an owner, an owner that is not
    // installed, and a snap missing from the list.
    for (const char* unowned :
         {"/usr/local/share/applications/mine.desktop", "/usr/share/applications/old.desktop",
          "/var/lib/snapd/desktop/applications/absent_absent.desktop"}) {
        SCOPED_TRACE(unowned);
        EXPECT_FALSE(joinToPackage(entryAt(unowned, "X"), facts));
    }
}

TEST(AppsPackagesTest, OnePackageIsOneProgramUnderTheEntryTheDesktopShows) {
    PackageFacts facts;
    const std::string dir = "/usr/share/applications/";
    for (const char* file : {"bleachbit-root.desktop", "bleachbit.desktop", "gimp.desktop",
                             "org.gimp.GIMP.desktop", "synaptic-root.desktop"})
        facts.dpkgOwners[dir + file] =
            std::string(file).substr(0, std::string(file).find_first_of("-."));
    // The loop above cuts each file name at its first `-` or `.`, which gives `bleachbit` for
    // `bleachbit-root.desktop` but `org` for this file, so its owner is set by hand.
    facts.dpkgOwners[dir + "org.gimp.GIMP.desktop"] = "gimp";
    for (const char* package : {"bleachbit", "gimp", "synaptic"})
        facts.dpkgPackages[package] = {"1", 1, "M", true, false};
    std::vector<ListedEntry> entries{
        entryAt(dir + "bleachbit-root.desktop", "BleachBit (as root)"),
        entryAt(dir + "bleachbit.desktop", "BleachBit"), entryAt(dir + "gimp.desktop", "GIMP"),
        entryAt(dir + "org.gimp.GIMP.desktop", "GNU Image Manipulation"),
        entryAt(dir + "synaptic-root.desktop", "Synaptic")};
    // The root variant comes first in the list, yet the plain entry must win, so the choice cannot
    // simply be the first entry seen.
    entries[0].entry.runsAsRoot = true;
    entries[4].entry.runsAsRoot = true; // a root variant alone still stands for its package
    std::vector<std::string> names;
    for (const auto& program : programsOf(entries, facts))
        names.push_back(program.joined.app.name + " = " + program.joined.app.bundleId);
    // Five entries shrink to three programs. Neither GIMP entry runs as root, and the one listed
    // first gives the name. The vectors are compared in order, so the order of the programs
    // matters as well.
    EXPECT_EQ(names, (std::vector<std::string>{"BleachBit = dpkg:bleachbit", "GIMP = dpkg:gimp",
                                               "Synaptic = dpkg:synaptic"}));
}

} // namespace
