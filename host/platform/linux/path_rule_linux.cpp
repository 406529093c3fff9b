/*
 * Decides from the path's bytes alone, so a usable path need not exist.
 */
#include "../path_rule.h"

namespace orvane::host::platform {

bool isUsablePath(std::string_view path) {
    return path.starts_with('/') && path.find('\0') == std::string_view::npos;
}

} // namespace orvane::host::platform
