/*
 * Checks, without starting the program, how command-line words become a call and how JSON text
 * becomes host values and back. parse() passes its words to cli::parseCommandLine, whose result
 * carries an error text, a call or the help flag. cli::parseJson gives an optional value and fills
 * the error string handed to it, while cli::toJson goes the other way. The nesting test runs the
 * parser on a small stack, where recursion by depth would overflow.
 */
#include "cli/command_line.h"
#include "cli/json_value.h"
#include "support/small_stack.h"

#include <gtest/gtest.h>

#include <optional>

using namespace orvane;

namespace {

cli::ParsedCommandLine parse(std::vector<std::string> words) {
    return cli::parseCommandLine(words);
}

TEST(CliTest, UsageErrorsNameTheFault) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "missing command"},
        {{"frob"}, "unknown command 'frob'"},
        {{"call"}, "needs a METHOD"},
        {{"call", "scanJunk", "--evnts"}, "unknown option '--evnts'"},
        {{"call", "sizeOf", "{\"path\":"}, "not valid JSON"},
        {{"call", "sizeOf", "--cancel-after"}, "needs milliseconds"},
        {{"call", "sizeOf", "--cancel-after", "soon"}, "whole number of milliseconds"},
        {{"call", "sizeOf", "{}", "extra"}, "too many arguments"},
    };
    for (const auto& [words, fault] : cases) {
        SCOPED_TRACE(fault);
        const auto parsed = parse(words);
        EXPECT_NE(parsed.error.find(fault), std::string::npos) << parsed.error;
        // A command line with a fault must not carry a call as well, or a caller could run it.
        EXPECT_FALSE(parsed.call.has_value());
    }
}

TEST(CliTest, CallWithOptionsAnywhere) {
    // Options stand before the method and after the arguments; what remains is taken in order as
    // method and JSON arguments.
    const auto parsed =
        parse({"call", "--events", "scanLargeFiles", "{\"minSize\":5}", "--cancel-after", "250"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_TRUE(parsed.call);
    EXPECT_EQ(parsed.call->method, "scanLargeFiles");
    EXPECT_TRUE(parsed.call->printEvents);
    EXPECT_EQ(parsed.call->cancelAfter.count(), 250);
    EXPECT_EQ(parsed.call->arguments, host::Value(host::ValueMap{{"minSize", std::int32_t{5}}}));
    EXPECT_TRUE(parse({"--help"}).showHelp);
}

TEST(CliTest, JsonKeepsIntegerWidthsAndExactness) {
    std::string error;
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, and -2147483649
    // is one below the 32-bit range. 1.0 has to stay a double although it is whole.
    const auto value = cli::parseJson(
        R"({"small":5,"big":9007199254740993,"neg":-2147483649,"real":1.0,"list":[1,"a",null]})",
        error);
    ASSERT_TRUE(value) << error;
    EXPECT_TRUE((*value)["small"].is<std::int32_t>());
    EXPECT_EQ((*value)["big"], host::Value(std::int64_t{9007199254740993}));
    EXPECT_EQ((*value)["neg"], host::Value(std::int64_t{-2147483649}));
    EXPECT_TRUE((*value)["real"].is<double>());
    EXPECT_EQ(cli::toJson(host::ValueMap{{"size", std::int64_t{9007199254740993}}}),
              R"({"size":9007199254740993})");
}

TEST(CliTest, TextThatIsNotUtf8PrintsWithReplacement) {
    // A lone 0xE9 is no valid UTF-8 and becomes U+FFFD, the bytes EF BF BD. Valid text beyond
    // ASCII, below, passes unescaped.
    EXPECT_EQ(cli::toJson(host::Value("caf\xe9")), "\"caf\xef\xbf\xbd\"");
    EXPECT_EQ(cli::toJson(host::Value("گزارش")), "\"گزارش\"");
}

TEST(CliTest, JsonNestedBeyondTheLimitIsRefusedWithoutRecursion) {
    // Two levels of '[' around 1 give [[1]]; with '{' they give {"k":{"k":1}}.
    const auto nested = [](size_t levels, char open, char close, std::string_view inner) {
        std::string text;
        for (size_t i = 0; i < levels; ++i)
            text += open == '{' ? "{\"k\":" : "[";
        text += inner;
        text += std::string(levels, close);
        return text;
    };
    std::optional<host::Value> atLimit, beyond, deepMaps;
    std::string atLimitError, beyondError, deepMapsError;
    // 512 levels are accepted and 513 refused. The results live outside the lambda so that they
    // can be checked back on the normal stack.
    test::runOnSmallStack([&] {
        atLimit = cli::parseJson(nested(512, '[', ']', "1"), atLimitError);
        beyond = cli::parseJson(nested(513, '[', ']', "1"), beyondError);
        deepMaps = cli::parseJson(nested(100'000, '{', '}', "null"), deepMapsError);
    });
    EXPECT_TRUE(atLimit) << atLimitError;
    EXPECT_FALSE(beyond);
    EXPECT_FALSE(deepMaps);
    EXPECT_NE(beyondError.find("nested deeper than 512 levels"), std::string::npos) << beyondError;
    EXPECT_NE(deepMapsError.find("nested deeper than 512 levels"), std::string::npos);
}

} // namespace
