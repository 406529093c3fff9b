/*
 * Checks how `Args` reads named arguments out of a loosely typed `Value`. Each typed getter
 * returns the stored value only if its kind fits, and otherwise the default passed by the caller,
 * so a wrong kind looks the same as an absent key. The list getter takes no default and falls back
 * to an empty list.
 */
#include "host/args.h"

#include <gtest/gtest.h>

using namespace orvane::host;

namespace {

Args mapArgs(ValueMap map) {
    return Args(Value(std::move(map)));
}

TEST(ArgsTest, IntegersWidenAndOtherKindsTakeTheDefault) {
    struct Case {
        const char* label;
        Value value;
        std::int64_t expected;
    };
    // The default, 104857600, differs from 4096, so a refused value cannot be mistaken for a
    // converted one: even 4096.0, a whole number, is refused. The 64-bit case, 2 to the power of
    // 40, would be lost if cut to 32 bits.
    const Case cases[] = {
        {"32-bit", Value(std::int32_t{4096}), 4096},
        {"64-bit", Value(std::int64_t{1} << 40), std::int64_t{1} << 40},
        {"double is refused", Value(4096.0), 104857600},
        {"text is refused", Value("4096"), 104857600},
        {"null is refused", Value(), 104857600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(mapArgs({{"minSize", c.value}}).argInt("minSize", 104857600), c.expected);
    }
    EXPECT_EQ(mapArgs({}).argInt("minSize", 7), 7);
}

TEST(ArgsTest, TextAndFlagsFallBackOnTheWrongKind) {
    // `path` holds a number and `flag` holds text. Neither is converted, so `yes` does not count
    // as true.
    const Args args =
        mapArgs({{"root", "/data"}, {"toTrash", true}, {"path", 12}, {"flag", "yes"}});
    EXPECT_EQ(args.argString("root", "home"), "/data");
    EXPECT_EQ(args.argString("path", "fallback"), "fallback");
    EXPECT_EQ(args.argString("absent", "fallback"), "fallback");
    EXPECT_TRUE(args.argBool("toTrash", false));
    EXPECT_FALSE(args.argBool("flag", false));
    EXPECT_TRUE(args.argBool("absent", true));
}

TEST(ArgsTest, StringListKeepsOnlyStringsInOrder) {
    // Elements of other kinds are skipped without a gap: six go in, three come out. A single
    // string is not taken as a list of one.
    const Args args =
        mapArgs({{"paths", ValueList{"/a", 3, "/b", Value(), 2.5, "/c"}}, {"notAList", "/x"}});
    EXPECT_EQ(args.argStringList("paths"), (std::vector<std::string>{"/a", "/b", "/c"}));
    EXPECT_TRUE(args.argStringList("notAList").empty());
    EXPECT_TRUE(args.argStringList("absent").empty());
}

TEST(ArgsTest, ArgumentsThatAreNotAMapReadAsEmpty) {
    for (const Value& value : {Value(), Value(ValueList{"/a"}), Value("text"), Value(3)}) {
        const Args args(value);
        EXPECT_TRUE(args.map().empty());
        EXPECT_EQ(args.argString("root", "home"), "home");
    }
}

} // namespace
