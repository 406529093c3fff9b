// Every deletion writes the user's history ($XDG_STATE_HOME/orvane): the
// test process points XDG_STATE_HOME into a folder of its own before any
// test runs, so that no test's deletion ever reaches the history of the
// person running the tests. (Windows keeps the history in the known folder
// LocalAppData, which cannot be moved; the Wine prefix is the tests' own.)

#include "env_override.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

class PrivateStateHome final : public ::testing::Environment {
  public:
    void SetUp() override {
        m_folder = std::make_unique<orvane::test::TempTree>();
        m_environment.set("XDG_STATE_HOME", m_folder->text("state"));
    }
    void TearDown() override { m_folder.reset(); }

  private:
    std::unique_ptr<orvane::test::TempTree> m_folder;
    orvane::test::EnvOverride m_environment;
};

[[maybe_unused]] const auto* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new PrivateStateHome);

} // namespace
