#include "small_stack.h"

#include <windows.h>

#include <stdexcept>

namespace orvane::test {
namespace {

DWORD WINAPI runWork(void* work) {
    (*static_cast<const std::function<void()>*>(work))();
    return 0;
}

} // namespace

// Without the reservation flag the size would only be what is committed at
// first, and the stack could still grow to the program's default reserve.
void runOnSmallStack(const std::function<void()>& work, std::size_t bytes) {
    HANDLE thread = CreateThread(nullptr, bytes, runWork, const_cast<std::function<void()>*>(&work),
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (!thread) throw std::runtime_error("cannot start a thread");
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

} // namespace orvane::test
