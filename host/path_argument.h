#pragma once

// The reader of a path argument, for every method that takes a path.

#include "args.h"
#include "platform/path_rule.h"

#include <string>
#include <string_view>

namespace orvane::host {

// The text when it keeps the path rule (platform/path_rule.h); "" when it is
// there but breaks it, so that nothing is reached; the fallback when it is
// absent or no text.
inline std::string argPath(const Args& args, std::string_view key, std::string fallback) {
    const auto it = args.map().find(key);
    const auto* text = it == args.map().end() ? nullptr : it->second.getIf<std::string>();
    if (!text) return fallback;
    return platform::isUsablePath(*text) ? *text : std::string();
}

} // namespace orvane::host
