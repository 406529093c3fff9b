/*
 * Checks how removal of a dpkg package is planned, by running apt's simulation over a small
 * package database written to a temporary folder. The fixture's stanzas set up one dependency or
 * priority problem each, and the plan tests compare the extra packages, the refusal and the
 * package behind it. Two further tests cover the helpers alone: telling a desktop's metapackage
 * from others, and reading removed packages from apt's output.
 */
#include "host/platform/linux/child_process.h"
#include "host/services/uninstall/dpkg_removal_linux.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::TempTree;
using orvane::test::writeContent;

namespace {

// One installed package's entry in a dpkg status file. The fields must end in a newline: the one
// added after them then makes the blank line that separates stanzas.
std::string stanza(const std::string& name, const std::string& fields) {
    return "Package: " + name +
           "\nStatus: install ok installed\nArchitecture: all\nVersion: 1.0\n"
           "Maintainer: Someone <s@example.org>\nDescription: " +
           name + "\n" + fields + "\n";
}

// A dpkg database of its own, and apt told to keep off the system's locks
// and automatic-install marks.
DpkgDatabase fixtureDatabase(TempTree& tree) {
    // The Depends lines drive the plans: vim goes with vim-common, gnome-core with
    // gnome-text-editor, and the essential base-files holds libkeep1. mawk has no Essential field,
    // only the required priority, so it tests that rule by itself.
    writeContent(tree.root() / "admin/status",
                 stanza("vim-common", "Priority: important\nSection: editors\n") +
                     stanza("vim", "Priority: optional\nSection: editors\nDepends: vim-common\n") +
                     stanza("gnome-text-editor", "Priority: optional\nSection: gnome\n") +
                     stanza("gnome-core", "Priority: optional\nSection: metapackages\n"
                                          "Depends: gnome-text-editor\n") +
                     stanza("libkeep1", "Priority: optional\nSection: libs\n") +
                     stanza("base-files", "Essential: yes\nPriority: required\nSection: admin\n"
                                          "Depends: libkeep1\n") +
                     stanza("mawk", "Priority: required\nSection: interpreters\n") +
                     stanza("hello", "Priority: optional\nSection: devel\n"));
    tree.folder("admin/info");
    DpkgDatabase database;
    database.adminDir = tree.text("admin");
    // Nothing here creates extended_states; naming a path inside the tree keeps the machine's own
    // marks out of the result.
    database.aptOptions = {"Dir::State::extended_states=" + tree.text("extended_states"),
                           "Debug::NoLocking=1"};
    return database;
}

TEST(DpkgRemovalTest, PlansShowEveryOtherPackageOrRefuseWithTheReason) {
    if (platform::runAndCapture({"apt-get", "--version"}).exitCode != 0)
        GTEST_SKIP() << "apt-get is not installed";
    TempTree tree;
    const DpkgDatabase database = fixtureDatabase(tree);
    // An empty refusal means the removal may go ahead. With a refusal, others is empty and
    // refusedBy holds the package at fault or the reason.
    struct Case {
        const char* package;
        std::vector<std::string> others;
        const char* refusal;
        const char* refusedBy;
    };
    const Case cases[] = {
        {"hello", {}, "", ""},
        {"vim-common", {"vim"}, "", ""},
        {"gnome-text-editor", {}, refusal::kDesktop, "gnome-core"},
        {"mawk", {}, refusal::kEssential, "mawk"},
        // apt itself will not break an essential package; its reason is kept.
        {"libkeep1",
         {},
         refusal::kFailed,
         "base-files : Depends: libkeep1 but it is not going to be installed"},
        {"orvane-no-such-package", {}, "", ""}, // gone already: nothing goes with it
        {"--admindir=/tmp", {}, refusal::kFailed, "--admindir=/tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        const RemovalPlan plan = planDpkgRemoval(c.package, database);
        EXPECT_EQ(plan.others, c.others);
        EXPECT_EQ(plan.refusal, c.refusal);
        EXPECT_EQ(plan.refusedBy, c.refusedBy);
    }
}

// Only the installer's tasks and the archive's metapackages can be a
// desktop's set; a package merely named for a desktop is an ordinary one.
TEST(DpkgRemovalTest, DesktopMetapackages) {
    // Both name and section have to fit: task-english is a task and texlive-full a metapackage,
    // yet neither is a desktop. A component before the slash, as in "universe/metapackages", does
    // not matter.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"task-gnome-desktop", "tasks", true},
        {"gnome-core", "metapackages", true},
        {"ubuntu-desktop-minimal", "universe/metapackages", true},
        {"xfce4", "metapackages", true},
        {"imagemagick", "graphics", false},
        {"desktop-file-utils", "utils", false},
        {"task-english", "tasks", false},
        {"texlive-full", "metapackages", false},
    };
    for (const auto& [name, section, desktop] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(isDesktopMetapackage(name, section), desktop);
    }
}

TEST(DpkgRemovalTest, RemovedPackagesOfASimulation) {
    // Only lines starting with "Remv" count, so vim-common in the indented summary is not
    // reported. The version in brackets is dropped, an architecture suffix stays, and a "Remv"
    // without a name adds nothing.
    EXPECT_EQ(parseAptRemovals("NOTE: This is only a simulation!\n"
                               "The following packages will be REMOVED:\n  vim vim-common\n"
                               "Remv vim [2:9.0.1378-2]\nRemv libfoo:i386 [1.0]\nRemv \n"),
              (std::vector<std::string>{"vim", "libfoo:i386"}));
}

} // namespace
