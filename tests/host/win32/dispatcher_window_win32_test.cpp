#include "host/dispatcher.h"

#include <windows.h>

#include <gtest/gtest.h>

using orvane::host::Dispatcher;

namespace {

// A computer-based-training hook may veto any window the thread creates;
// it is the one documented way to make CreateWindowExW fail on demand.
LRESULT CALLBACK refuseEveryWindow(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(DispatcherWindowWin32Test, SetUpFailsWithAClearMessageWhenItsWindowCannotBeMade) {
    HHOOK hook = SetWindowsHookExW(WH_CBT, refuseEveryWindow, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    Dispatcher refused;
    const std::string error = refused.setUp([] {});
    UnhookWindowsHookEx(hook);
    EXPECT_NE(error.find("OrvaneDispatcher could not be created"), std::string::npos) << error;

    Dispatcher accepted;
    EXPECT_EQ(accepted.setUp([] {}), "");
}

} // namespace
