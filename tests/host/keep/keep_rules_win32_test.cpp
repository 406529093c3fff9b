/*
 * Checks the keep rules on Windows paths, where case and the kind of slash must not matter, by
 * parsing short lists and asking about paths as text.
 */
#include "host/services/keep/keep_rules.h"

#include <gtest/gtest.h>

using orvane::host::services::KeepRules;

namespace {

struct Case {
    const char* rule;
    const char* path;
    bool kept;
};

TEST(KeepRulesWin32Test, NamesCompareWithoutCaseAndEitherSlashSeparates) {
    // Rule and path differ in case, slash or both. A network share counts as a full path, and the
    // last row shows that case is ignored beyond ASCII letters too.
    const Case cases[] = {
        {"C:\\Users\\Bob\\Projects", "c:\\users\\bob\\projects\\a.txt", true},
        {"C:/Users/Bob/Projects", "C:\\Users\\Bob\\Projects", true},
        {"c:\\users\\bob\\projects", "C:\\Users\\Bob\\Projects2", false},
        {"~\\Videos\\*.MKV", "C:\\Users\\Bob\\Videos\\trip.mkv", true},
        {"~/Downloads/**/setup.exe", "C:\\Users\\Bob\\Downloads\\x\\y\\SETUP.EXE", true},
        {"\\\\nas\\share\\keep", "\\\\NAS\\Share\\Keep\\a", true},
        {"*.VHDX", "D:\\vm\\disk.vhdx", true},
        {"Ünïcode", "C:\\data\\üNÏCODE\\x", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " against " + c.path);
        const KeepRules rules = KeepRules::parse(c.rule, "C:\\Users\\Bob");
        EXPECT_TRUE(rules.problems().empty());
        EXPECT_EQ(rules.keeps(c.path), c.kept);
    }
}

// A leading backslash alone names no drive, and Users\Bob is relative, so both are reported. The
// good third line still holds, and matches C:\OK in capitals.
TEST(KeepRulesWin32Test, APathWithoutADriveIsAProblem) {
    const KeepRules rules =
        KeepRules::parse("\\Users\\Bob\nUsers\\Bob\nC:\\ok\n", "C:\\Users\\Bob");
    ASSERT_EQ(rules.problems().size(), 2U);
    EXPECT_TRUE(rules.keeps("C:\\OK\\file"));
}

} // namespace
