#pragma once

// Runs work on a thread of its own with a small stack, so that a test
// shows that a routine's stack use does not grow with its input: a walk
// or a value that recursed per level would overflow it and crash the test.

#include <cstddef>
#include <functional>

namespace orvane::test {

// AddressSanitizer's red zones make unoptimised frames several times
// larger: bounded recursion (a document at the nesting limit) then needs
// more room, while a recursion per level would still overflow by far.
#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_STACK_RED_ZONES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_STACK_RED_ZONES 1
#endif
#endif
#ifdef ORVANE_STACK_RED_ZONES
inline constexpr std::size_t kSmallStackBytes = 4 * 1024 * 1024;
#else
inline constexpr std::size_t kSmallStackBytes = 1024 * 1024;
#endif

void runOnSmallStack(const std::function<void()>& work, std::size_t bytes = kSmallStackBytes);

} // namespace orvane::test
