/*
 * Pins down how a keep-list is read and matched where paths use forward slashes. Each test parses
 * a text with a fixed home folder and then asks the rules about paths given as plain text, so no
 * file has to exist. Two questions are kept apart: keeps tells whether a path is covered itself,
 * and holdsKept whether something kept lies below it.
 */
#include "host/services/keep/keep_rules.h"

#include <gtest/gtest.h>

using orvane::host::services::KeepRules;

namespace {

constexpr const char* kHome = "/home/u";

struct Case {
    const char* rule;
    const char* path;
    bool kept;
};

TEST(KeepRulesLinuxTest, RulesKeepWhatTheyNameAndEverythingBelow) {
    const Case cases[] = {
        {"/home/u/Projects", "/home/u/Projects", true},
        {"/home/u/Projects", "/home/u/Projects/a/b.c", true},
        {"/home/u/Projects", "/home/u/Projects2", false},
        {"/home/u/Projects/", "/home/u/Projects/x", true},
        {"/home/u/Projects", "/home/u", false},
        {"/home/u/Projects", "/home/u/projects", false}, // names keep their case here
        {"~/Music", "/home/u/Music/a.flac", true},
        {"~", "/home/u/anything", true},
        {"~/Downloads/*.iso", "/home/u/Downloads/debian.iso", true},
        {"~/Downloads/*.iso", "/home/u/Downloads/old/debian.iso", false},
        {"~/Downloads/*.iso", "/home/u/Downloads/debian.iso.part", false},
        {"~/v?s", "/home/u/vms/disk.img", true},
        {"~/v?s", "/home/u/vooms", false},
        {"~/caf?", "/home/u/café", true}, // one character, not one byte
        {"/srv/**/keep", "/srv/keep", true},
        {"/srv/**/keep", "/srv/a/b/keep/inner", true},
        {"/srv/**/keep", "/srv/a/b/keeper", false},
        {"/srv/**", "/srv", true},
        {"node_modules", "/home/u/web/node_modules/react/index.js", true},
        {"node_modules", "/home/u/web/node_modules2/x", false},
        {"*.vdi", "/data/vm/win.vdi", true},
        {"*.vdi", "/data/vm/win.vdi.bak", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " against " + c.path);
        const KeepRules rules = KeepRules::parse(c.rule, kHome);
        // Guards the false cases: a rule that failed to parse would keep nothing and seem to pass
        // them.
        EXPECT_TRUE(rules.problems().empty());
        EXPECT_EQ(rules.keeps(c.path), c.kept);
    }
}

// The comment and the blank line are no problems but still count, so the bad rules are numbers 3
// and 4. The spaces and the carriage return around /home/u/keep are trimmed.
TEST(KeepRulesLinuxTest, BadLinesAreReportedWithTheirNumbersAndTheRestStillHold) {
    const KeepRules rules = KeepRules::parse("# my rules\n"
                                             "\n"
                                             "Documents/taxes\n"
                                             "~bob/secret\n"
                                             "  /home/u/keep  \r\n"
                                             "*.iso\n",
                                             kHome);
    ASSERT_EQ(rules.problems().size(), 2U);
    EXPECT_EQ(rules.problems()[0].line, 3);
    EXPECT_EQ(rules.problems()[0].text, "Documents/taxes");
    EXPECT_EQ(rules.problems()[1].line, 4);
    EXPECT_TRUE(rules.keeps("/home/u/keep/a"));
    EXPECT_TRUE(rules.keeps("/tmp/x.iso"));
    EXPECT_FALSE(rules.keeps("/home/u/Documents/taxes"));
}

// The pattern *.iso could match below any folder, yet it makes none a holder; only the path rule
// does.
TEST(KeepRulesLinuxTest, AFolderHoldsWhatAPathRuleKeepsBelowIt) {
    const KeepRules rules = KeepRules::parse("/home/u/.cache/models/llm\n*.iso\n", kHome);
    EXPECT_TRUE(rules.holdsKept("/home/u/.cache"));
    EXPECT_TRUE(rules.holdsKept("/home/u/.cache/models"));
    EXPECT_FALSE(rules.holdsKept("/home/u/.cache/models/llm")); // kept, not holding
    EXPECT_FALSE(rules.holdsKept("/home/u/.cache/other"));
    // A prefix of the text models, but not a folder above it.
    EXPECT_FALSE(rules.holdsKept("/home/u/.cache/mod"));
}

} // namespace
