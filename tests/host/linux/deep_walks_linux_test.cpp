// Walks whose depth is bounded neither by the stack nor by the descriptor
// limit: a chain of folders far past PATH_MAX is measured, scanned and
// analysed on a thread with a small stack, and a tree that leaves a folder
// to come back to at every level is walked under a low descriptor limit.

#include "deep_chain.h"
#include "host/services/disk/disk.h"
#include "host/services/size_of/size_of.h"
#include "junk/junk_fixture_linux.h"
#include "scan_harness.h"
#include "support/junk_result.h"
#include "support/recording_context.h"
#include "support/small_stack.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace orvane::host;
using namespace orvane::test;

namespace {

// The chain goes before the temporary tree does, which could not remove it.
class ChainUnder {
  public:
    ChainUnder(std::string parent, const DeepChain& chain) : m_parent(std::move(parent)) {
        m_made = makeDeepChain(m_parent, chain);
    }
    ~ChainUnder() { removeDeepChain(m_parent); }
    ChainUnder(const ChainUnder&) = delete;
    ChainUnder& operator=(const ChainUnder&) = delete;
    bool made() const { return m_made; }

  private:
    std::string m_parent;
    bool m_made = false;
};

// Levels of nodes under a disk analysis map, following the first child.
int nodeLevels(const ValueMap& root) {
    int levels = 0;
    for (const Value* node = &root.at("children"); !node->as<ValueList>().empty(); ++levels)
        node = &node->as<ValueList>().front()["children"];
    return levels;
}

class DescriptorLimit {
  public:
    explicit DescriptorLimit(rlim_t soft) {
        ::getrlimit(RLIMIT_NOFILE, &m_old);
        rlimit lowered = m_old;
        lowered.rlim_cur = soft;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &m_old); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

  private:
    rlimit m_old{};
};

TEST(DeepWalksLinuxTest, ChainDeeperThanAnyStackIsMeasuredScannedAndAnalysedWhole) {
    const DeepChain chain{18'000, false};
    const std::int64_t bytes = deepChainBytes(chain);
    JunkFixture fixture;
    fixture.tree.folder("home/.cache/deep-app");
    const ChainUnder made(fixture.tree.text("home/.cache/deep-app"), chain);
    ASSERT_TRUE(made.made());

    ValueMap size, disk, junk;
    runOnSmallStack([&] {
        ScanHarness harness;
        size = harness.run(services::sizeOf, {{"path", fixture.tree.text("home/.cache")}});
        disk = harness.run(services::analyzeDisk,
                           {{"path", fixture.tree.text("home")}, {"depth", 1'000'000}});
        RecordingContext recording;
        junk = fixture.scan(recording.context());
    });
    EXPECT_EQ(size.at("size"), Value(bytes));
    EXPECT_EQ(size.at("complete"), Value(true));
    EXPECT_EQ(disk.at("size"), Value(bytes));
    // The answer keeps to a sane depth, however deep the tree and the ask.
    EXPECT_EQ(nodeLevels(disk), 64);
    EXPECT_EQ(itemsOf(junk, "userCache"),
              std::vector<std::string>{"deep-app=" + std::to_string(bytes) + "/"});
}

TEST(DeepWalksLinuxTest, FolderLeftAtEveryLevelNeedsNoDescriptorPerLevel) {
    const DeepChain chain{3'000, true};
    const std::int64_t bytes = deepChainBytes(chain);
    TempTree tree;
    const ChainUnder made(tree.text(), chain);
    ASSERT_TRUE(made.made());

    const DescriptorLimit limit(1024);
    ScanHarness harness;
    const ValueMap size = harness.run(services::sizeOf, {{"path", tree.text()}});
    const ValueMap disk = harness.run(services::analyzeDisk, {{"path", tree.text()}, {"depth", 2}});
    EXPECT_EQ(size.at("size"), Value(bytes));
    EXPECT_EQ(size.at("complete"), Value(true));
    EXPECT_EQ(disk.at("size"), Value(bytes));
    EXPECT_EQ(disk.at("scanned"), Value(bytes));
}

} // namespace
