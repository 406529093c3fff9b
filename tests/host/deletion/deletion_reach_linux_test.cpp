/*
 * Checks on Linux that a deletion cannot be led elsewhere when a folder on the way has been
 * replaced by a link or covered by a mount. Each swap and the deletion after it run in a child
 * process, which hands its findings back as text for the parent to compare. This keeps mounts out
 * of the test process, and it is also why the child itself has to look at the files. The last test
 * examines the single step from one folder to the next, on which the longer paths depend.
 */
#include "../linux/child_process.h"
#include "../linux/env_override.h"
#include "delete_result_text.h"
#include "host/platform/deletion_target.h"
#include "host/platform/linux/open_beneath.h"
#include "host/services/deletion/delete_items.h"
#include "host/services/trash/trash_linux.h"
#include "support/deletion_request.h"
#include "support/recording_context.h"
#include "support/temp_tree.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace orvane::host;
using orvane::test::describe;
using orvane::test::RecordingContext;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

// The roots may be empty: the swap test relies on HOME alone to approve its item.
ValueMap deleteAs(bool toTrash, const std::vector<std::string>& paths,
                  const std::vector<std::string>& roots, const std::string& dataHome) {
    RecordingContext recording;
    services::FreedesktopTrash trash({dataHome, ::geteuid(), {}});
    return services::deletePathsWith(recording.context(),
                                     orvane::test::deletionOf(paths, toTrash, roots), trash, {});
}

// A home of the test's own: the host's first approved folder.
class TestHome {
  public:
    // The variables are set before the first deletion, so the host takes its folders from this
    // tree and not from the real home.
    TestHome() {
        m_environment.set("HOME", m_tree.text("home"));
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            m_environment.unset(variable);
        m_tree.folder("home/.local/share");
    }
    TempTree& tree() { return m_tree; }
    std::string dataHome() const { return m_tree.text("home/.local/share"); }

  private:
    // Declared before the environment, because the constructor needs its path for HOME. Members
    // are destroyed in reverse order, so the tree is still there when the environment goes.
    TempTree m_tree;
    orvane::test::EnvOverride m_environment;
};

// Adds " path=1" or " path=0" to the child's text. The parent cannot check this itself, as a mount
// made in the child's private namespace is not visible to it.
std::string exists(const TempTree& tree, const char* relative) {
    return std::string(" ") + relative + "=" + (fs::exists(tree.root() / relative) ? "1" : "0");
}

// A listed item's parent changed after the scan: whatever it now leads to is
// never deleted, in either mode, and nothing counts as freed.
TEST(DeletionReachLinuxTest, SwappedParentLeadsNowhere) {
    struct Case {
        const char* name;
        // Changes the tree after the scan; false when it cannot here.
        std::function<bool(TempTree&)> swap;
        const char* precious;
    };
    // The original folder is moved aside, not deleted, so its data still exists under "-old" while
    // the listed path now leads into the target.
    const auto linkInstead = [](TempTree& tree, const char* folder, const char* target) {
        fs::rename(tree.root() / folder, tree.root() / (std::string(folder) + "-old"));
        fs::create_directory_symlink(tree.root() / target, tree.root() / folder);
        return true;
    };
    const Case cases[] = {
        {"cache folder became a link",
         [&](TempTree& tree) { return linkInstead(tree, "home/.cache", "other"); },
         "other/vendor/app1/precious.bin"},
        {"folder below it became a link",
         [&](TempTree& tree) { return linkInstead(tree, "home/.cache/vendor", "other/vendor"); },
         "other/vendor/app1/precious.bin"},
        {"file system mounted over it",
         [](TempTree& tree) {
             // The namespace is entered first, and the mount is tried only if that worked. The new
             // file system starts empty, so the precious file is written after mounting, at the
             // very path the item leads to.
             if (!orvane::test::enterPrivateMounts() ||
                 ::mount("orvane-test", tree.text("home/.cache").c_str(), "tmpfs", 0, "size=1m") !=
                     0)
                 return false;
             tree.file("home/.cache/vendor/app1/precious.bin", 7);
             return true;
         },
         "home/.cache/vendor/app1/precious.bin"},
        {"another tree bound over it",
         [](TempTree& tree) {
             // A bind mount keeps the device number of its source, so comparing devices would not
             // reveal this crossing. The item then leads to the 900-byte file in "other".
             return orvane::test::enterPrivateMounts() &&
                    ::mount(tree.text("other").c_str(), tree.text("home/.cache").c_str(), nullptr,
                            MS_BIND, nullptr) == 0;
         },
         "other/vendor/app1/precious.bin"},
    };
    for (const auto& testCase : cases) {
        for (const bool toTrash : {false, true}) {
            SCOPED_TRACE(std::string(testCase.name) + (toTrash ? ", through the trash" : ""));
            // A fresh home for each mode, because the swap has already changed the tree of the
            // round before.
            TestHome home;
            TempTree& tree = home.tree();
            tree.file("home/.cache/vendor/app1/data.bin", 100);
            tree.file("other/vendor/app1/precious.bin", 900);
            const std::string item = tree.text("home/.cache/vendor/app1");
            const auto outcome = orvane::test::runInChild([&] {
                if (!testCase.swap(tree)) return std::string("skip");
                return describe(deleteAs(toTrash, {item}, {}, home.dataHome())) +
                       exists(tree, testCase.precious);
            });
            ASSERT_TRUE(outcome);
            // Only the two mount rows can report "skip". The link rows need no privileges and are
            // checked everywhere.
            if (*outcome == "skip") continue;
            // The item is reported as failed, not as missing, and the file it now leads to is
            // still there.
            EXPECT_EQ(*outcome, "freed=0 failed=[" + item + "] inTrash=[] inTrashBytes=0 " +
                                    testCase.precious + "=1");
        }
    }
}

// The step down refuses the same things with and without openat2.
TEST(DeletionReachLinuxTest, EachStepRefusesLinksAndMountCrossings) {
    TempTree tree;
    tree.folder("plain");
    tree.file("file.bin", 1);
    tree.folder("mounted");
    tree.folder("bound");
    fs::create_directory_symlink(tree.root() / "plain", tree.root() / "link");
    const auto outcome = orvane::test::runInChild([&] {
        if (!orvane::test::enterPrivateMounts() ||
            ::mount("orvane-test", tree.text("mounted").c_str(), "tmpfs", 0, "size=1m") != 0 ||
            ::mount(tree.text("plain").c_str(), tree.text("bound").c_str(), nullptr, MS_BIND,
                    nullptr) != 0)
            return std::string("skip");
        // An O_PATH descriptor is enough to serve as the starting point for opening names below
        // it.
        const platform::UniqueFd root(::open(tree.text().c_str(), O_PATH | O_DIRECTORY));
        std::string text;
        // The first pass uses what this system offers, the second forces the walk by single
        // components. Where the first is already component-wise, both do the same work.
        for (const auto resolution :
             {platform::availableResolution(), platform::Resolution::ComponentWise}) {
            for (const char* name : {"plain", "link", "file.bin", "missing", "mounted", "bound"}) {
                // errno is cleared first and copied straight after the call, since the second open
                // may overwrite it.
                errno = 0;
                const auto fd = platform::openFolderBeneath(root.get(), name, resolution);
                const int error = errno;
                // The last argument permits mount crossings: "mounted" and "bound" then open,
                // while the link, the file and the missing name are still refused.
                const auto allowed =
                    platform::openFolderBeneath(root.get(), name, resolution, true);
                text += std::string(name) + "=" + (fd ? "ok" : std::to_string(error)) +
                        (allowed ? "/ok " : "/no ");
            }
            text += "| ";
        }
        return text;
    });
    ASSERT_TRUE(outcome);
    if (*outcome == "skip") GTEST_SKIP() << "no private mount namespace here (needs root)";
    // Each entry shows the strict result, then the permissive one. A link gives ELOOP, a file
    // ENOTDIR, a missing name ENOENT and a mount EXDEV.
    const std::string once =
        "plain=ok/ok link=" + std::to_string(ELOOP) + "/no file.bin=" + std::to_string(ENOTDIR) +
        "/no missing=" + std::to_string(ENOENT) + "/no mounted=" + std::to_string(EXDEV) +
        "/ok bound=" + std::to_string(EXDEV) + "/ok | ";
    // The same text twice means that both ways of resolving agree on the error codes too, not just
    // on success.
    EXPECT_EQ(*outcome, once + once);
}

} // namespace
