/*
 * Plants entries in the folders that leftoverRoots() names, runs appLeftovers on a program name
 * and a publisher, and compares what comes back with what was planted by path, size and weak flag.
 * The isolated profile has to stand before the roots are asked for, so that the roots under the
 * profile land in it. MadeEntries is declared after the profile and so cleans up before the
 * profile goes. Names too short to search for get a test of their own.
 */
#include "../isolated_profile.h"
#include "../scan_fixtures.h"
#include "host/args.h"
#include "host/platform/platform.h"
#include "host/services/leftovers/leftovers.h"
#include "host/services/leftovers/leftovers_platform.h"
#include "host/services/leftovers/match.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <tuple>

using namespace orvane::host;
using namespace orvane::host::services;
namespace fs = std::filesystem;

namespace {

// Going through u8string makes the bytes read as UTF-8 on every platform; a plain std::string
// would be read in the native narrow encoding, which on Windows need not be UTF-8.
fs::path pathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// Entries made in the leftover roots, removed when the test ends (a link is
// removed as a link).
class MadeEntries {
  public:
    // The error_code overload keeps a failed removal from throwing out of the destructor, and the
    // loop goes on to the next path.
    ~MadeEntries() {
        std::error_code error;
        for (const auto& path : m_paths)
            fs::remove_all(path, error);
    }
    // False when the root does not take new entries (/var/lib without root).
    bool folder(const std::string& root, const std::string& name, std::uintmax_t fileBytes) {
        const fs::path path = pathOf(childPath(root, name));
        std::error_code error;
        // create_directory also returns false for a folder that already exists, so a folder this
        // test did not make is never recorded and never removed.
        if (!fs::create_directory(path, error)) return false;
        m_paths.push_back(path);
        if (fileBytes) write(path / "data.bin", fileBytes);
        return true;
    }
    // An existing file of this name would be overwritten and later removed, so the name must be
    // the test's own.
    void file(const std::string& root, const std::string& name, std::uintmax_t bytes) {
        write(pathOf(childPath(root, name)), bytes);
        m_paths.push_back(pathOf(childPath(root, name)));
    }
    bool link(const std::string& root, const std::string& name, const fs::path& target) {
        if (!orvane::test::tryDirectoryLink(target, pathOf(childPath(root, name)))) return false;
        m_paths.push_back(pathOf(childPath(root, name)));
        return true;
    }

  private:
    static void write(const fs::path& path, std::uintmax_t bytes) {
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    }
    std::vector<fs::path> m_paths;
};

ValueMap callLeftovers(const std::string& name, const std::string& publisher) {
    // Functions handed to the context's first callback are dropped unrun; the test looks only at
    // the returned map.
    ServiceContext context([](std::function<void()>) {}, steadyClockNanos);
    return appLeftovers(context, Args(ValueMap{{"name", name}, {"publisher", publisher}}));
}

using Found = std::tuple<std::string, std::int64_t, bool>; // path, size, weak

TEST(LeftoversTest, FindsTheProgramsEntriesRootByRootAndShowsTheProfileAsTilde) {
    const orvane::test::IsolatedProfile profile;
    const std::vector<std::string> roots = leftoverRoots();
    ASSERT_EQ(roots.size(), 4u);
    for (size_t i = 0; i < 3; ++i)
        fs::create_directories(pathOf(roots[i]));
    // A name of this run's own: the program-data root is shared with the machine.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The remainder keeps at most eight digits: a stamp of 5123456789012 gives "Orvlf56789012".
    // There is no space in it, so it is the whole first word of the program's name.
    const std::string word = "Orvlf" + std::to_string(stamp % 100'000'000);
    const std::string program = word + " Studio";

    MadeEntries made;
    made.folder(roots[0], program, 1234);
    made.folder(roots[0], program + " Extra", 10); // not the whole name
    made.file(roots[1], program, 77);              // a file counts too
    made.folder(roots[2], word, 5);                // first word only: weak
    const bool programData = made.folder(roots[3], program, 9);
    const bool linked = made.link(roots[1], word, pathOf(childPath(roots[0], program)));

    std::vector<Found> expected{{childPath(roots[0], program), 1234, false},
                                {childPath(roots[1], program), 77, false},
                                {childPath(roots[2], word), 5, true}};
    // The link's name is only the first word, so it is weak, and its size is 0 although the folder
    // it points to holds 1234 bytes: links are listed but not followed.
    if (linked) expected.insert(expected.begin() + 2, Found{childPath(roots[1], word), 0, true});
    if (programData) expected.emplace_back(childPath(roots[3], program), 9, false);

    const ValueMap result = callLeftovers(program, "Bright Labs");
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result.at("keepProblems"), Value(ValueList{}));
    const ValueList& items = result.at("items").as<ValueList>();
    std::vector<Found> found;
    for (const Value& item : items) {
        ASSERT_EQ(item.as<ValueMap>().size(), 4u);
        const std::string path = item["path"].as<std::string>();
        found.emplace_back(path, item["size"].as<std::int64_t>(), item["weak"].as<bool>());
        EXPECT_EQ(item["name"].as<std::string>(),
                  leftoverDisplayName(path, platform::profileFolder()));
    }
    // Within a root the file system's order holds, so compare each root's set.
    const auto rootOf = [&](const Found& item) {
        // Gives the index of the first root the path begins with; a path under no root gets 4 and
        // would sort last.
        for (size_t i = 0; i < roots.size(); ++i)
            if (std::get<0>(item).rfind(roots[i], 0) == 0) return i;
        return roots.size();
    };
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), [&](const Found& a, const Found& b) {
        return rootOf(a) < rootOf(b);
    }));
    // Multisets, because an entry reported twice must fail the test, and a plain set would merge
    // the two.
    EXPECT_EQ(std::multiset<Found>(found.begin(), found.end()),
              std::multiset<Found>(expected.begin(), expected.end()));
    ASSERT_FALSE(items.empty());
    // The roots come in order, so the first item is from roots[0], which lies in the profile.
    EXPECT_EQ(items[0]["name"].as<std::string>().substr(0, 1), "~");

    // The publisher's first word owns the short name: no weak match then.
    const ValueMap publisherOwned = callLeftovers(program, word + " Corp");
    // Whole-name matches may still be listed here, so only the weak flag is checked.
    for (const Value& item : publisherOwned.at("items").as<ValueList>())
        EXPECT_FALSE(item["weak"].as<bool>()) << item["path"].as<std::string>();
}

TEST(LeftoversTest, ShortOrEmptyNamesFindNothing) {
    // "Git" and "a b" are 3 units long, one short of the 4 a name needs.
    for (const char* name : {"", "Git", "a b"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(callLeftovers(name, "").at("items").as<ValueList>().empty());
    }
}

} // namespace
