/*
 * Pins the parameter text that revealParameters builds: /select, and then the path in double
 * quotes, even when empty.
 */
#include "host/services/shell/shell_win32.h"

#include <gtest/gtest.h>

using namespace orvane::host::services;

namespace {

TEST(ShellWin32Test, RevealSelectsThePathQuoted) {
    EXPECT_EQ(revealParameters(L"C:\\Users\\Public\\Downloads\\setup.exe"),
              L"/select,\"C:\\Users\\Public\\Downloads\\setup.exe\"");
    EXPECT_EQ(revealParameters(L""), L"/select,\"\"");
}

} // namespace
