/*
 * Checks how found programs become the apps list: a collector takes each name once, reports
 * progress and hands the programs out by size, then each is turned into a map for the channel. The
 * fixture replaces the clock and the delivery queue, so progress records arrive synchronously and
 * can be counted. The other tests call the size, quote and map helpers directly, with a temporary
 * tree where real files are needed.
 */
#include "../support/temp_tree.h"
#include "host/platform/platform.h"
#include "host/services/apps/apps.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::TempTree;

namespace {

// A context whose clock jumps a second per record, so no record is throttled,
// and whose queue delivers at once to the recorded list.
struct CollectorFixture : ::testing::Test {
    std::int64_t now = 0;
    std::vector<Value> records;
    ServiceContext context{[](std::function<void()> callback) { callback(); },
                           [this] { return now += 1'000'000'000; }};
    AppCollector collector{context};

    CollectorFixture() {
        context.setEventSink(std::make_unique<EventSink>(
            [this](const Value& record) { records.push_back(record); }));
    }

    void offer(const std::string& name, std::int64_t size, const std::string& bundleId = "") {
        // The name is claimed before anything else is done, so a refused program is neither added
        // nor reported.
        if (!collector.claimName(name)) return;
        InstalledApp app;
        app.name = name;
        app.size = size;
        // Without an explicit id the name stands in for it.
        app.bundleId = bundleId.empty() ? name : bundleId;
        collector.add(app);
    }
};

std::vector<std::string> namesOf(const ValueList& apps) {
    std::vector<std::string> names;
    for (const auto& app : apps)
        names.push_back(app["name"].as<std::string>());
    return names;
}

TEST_F(CollectorFixture, FirstProgramOfANameWinsWhateverItsCase) {
    // The second offer is larger and still loses: order of arrival decides, not size.
    offer("Tool", 10, "first");
    offer("TOOL", 99, "second");
    offer("tool", 5, "third");
    offer("Other", 1);
    const ValueList apps = collector.takeLargestFirst();
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0]["bundleId"].as<std::string>(), "first");
    EXPECT_EQ(apps[0]["size"].as<std::int64_t>(), 10);
}

TEST_F(CollectorFixture, LargestFirstAndOneProgressRecordPerProgram) {
    offer("Small", 1);
    // Beyond 32 bits, so a size cut to an int would sort wrongly.
    offer("Huge", 5'000'000'000);
    offer("Medium", 300);
    offer("small", 7); // taken: no record
    EXPECT_EQ(namesOf(collector.takeLargestFirst()),
              (std::vector<std::string>{"Huge", "Medium", "Small"}));
    // Four offers give three records, as the second "small" was refused.
    ASSERT_EQ(records.size(), 3u);
    for (std::int64_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Value& record = records[static_cast<size_t>(i)];
        EXPECT_EQ(record["task"].as<std::string>(), "apps");
        // The count includes the program being reported, so it runs 1, 2, 3.
        EXPECT_EQ(record["count"].as<std::int64_t>(), i + 1);
        EXPECT_EQ(record["bytes"].as<std::int64_t>(), 0);
    }
    // Records follow the order of the offers: "Huge" came second, though it is first in the sorted
    // list.
    EXPECT_EQ(records[1]["path"].as<std::string>(), "Huge");
}

TEST(AppsTest, ApplicationMapHasExactlyItsElevenKeys) {
    InstalledApp app;
    app.name = "Name";
    app.size = 42;
    const ValueMap map = toAppMap(app);
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    // The comparison depends on order, so a new key belongs at its alphabetical place here.
    EXPECT_EQ(keys, (std::vector<std::string>{"bundleId", "icon", "isApple", "modified", "name",
                                              "path", "publisher", "quietUninstall", "size",
                                              "uninstall", "version"}));
    EXPECT_EQ(map.at("isApple"), Value(false));
    EXPECT_EQ(map.at("modified"), Value(std::int64_t{0}));
    EXPECT_EQ(map.at("size"), Value(std::int64_t{42}));
    // The system flag travels under the key "isApple".
    app.isSystem = true;
    EXPECT_EQ(toAppMap(app).at("isApple"), Value(true));
}

TEST(AppsTest, SizeFromRecordElseInstallFolderElseZero) {
    TempTree tree;
    tree.file("app/bin/tool.exe", 3000);
    tree.file("app/data.bin", 500);
    const std::atomic<bool> notCancelled{false};
    // A recorded size wins: 2048 * 1024 = 2,097,152, although the folder holds only 3500 bytes.
    EXPECT_EQ(appSize(2048 * 1024, tree.text("app"), notCancelled), 2'097'152);
    // With no recorded size the folder is summed, subfolders included: 3000 + 500.
    EXPECT_EQ(appSize(0, tree.text("app"), notCancelled), 3500);
    EXPECT_EQ(appSize(0, "", notCancelled), 0);
    EXPECT_EQ(appSize(0, tree.text("missing"), notCancelled), 0);
}

TEST(AppsTest, OneOuterQuoteRemovedAtEachEnd) {
    // The ends are handled independently, so a quote at one end only is removed too. A lone quote
    // is both first and last character and must be removed just once.
    const std::pair<const char*, const char*> cases[] = {
        {"\"C:\\Program Files\\Tool\"", "C:\\Program Files\\Tool"},
        {"\"C:\\Tool", "C:\\Tool"},
        {"C:\\Tool\"", "C:\\Tool"},
        {"\"\"C:\\Tool\"\"", "\"C:\\Tool\""},
        {"\"", ""},
        {"", ""},
        {"C:\\Tool", "C:\\Tool"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(withoutOuterQuotes(text), expected);
    }
}

} // namespace
