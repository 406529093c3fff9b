#pragma once

#include <functional>

namespace orvane::host {

// Wakes the main thread; callable from any thread.
using Poster = std::function<void()>;

} // namespace orvane::host
