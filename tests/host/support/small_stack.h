#pragma once

// Runs work on a thread of its own with a small stack, so that a test
// shows that a routine's stack use does not grow with its input: a walk
// or a value that recursed per level would overflow it and crash the test.

#include <cstddef>
#include <functional>

namespace orvane::test {

inline constexpr std::size_t kSmallStackBytes = 1024 * 1024;

void runOnSmallStack(const std::function<void()>& work, std::size_t bytes = kSmallStackBytes);

} // namespace orvane::test
