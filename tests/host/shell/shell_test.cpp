/*
 * Checks that calling pickFolder answers successfully with what the installed picker returns: a
 * path as a string, and null for both a dismissed dialog and an empty path.
 */
#include "../support/channel_harness.h"
#include "../support/value_print.h"
#include "host/services/shell/shell.h"

#include <gtest/gtest.h>

using namespace orvane::host;
using orvane::test::ChannelHarness;

namespace {

// Leaves no picker behind for the tests that follow.
struct PickerReset {
    ~PickerReset() { services::setFolderPicker({}); }
};

TEST(ShellTest, PickFolderAnswersTheFrontEndsChoiceOrNull) {
    PickerReset reset;
    ChannelHarness harness;
    const std::pair<std::optional<std::string>, Value> cases[] = {
        {"/home/ana/Música", Value("/home/ana/Música")},
        {std::nullopt, Value()},
        {"", Value()},
    };
    for (const auto& [choice, reply] : cases) {
        SCOPED_TRACE(choice.value_or("(dismissed)"));
        // The init-capture makes a named copy, because a structured binding cannot be captured
        // directly before C++20. PickerReset clears the lambda even if an assertion ends the test
        // early.
        services::setFolderPicker([choice = choice] { return choice; });
        const MethodResult result = harness.call("pickFolder");
        EXPECT_EQ(result.kind, MethodResult::Kind::Success);
        EXPECT_EQ(result.value, reply);
    }
}

} // namespace
