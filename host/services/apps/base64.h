#pragma once

#include <string>
#include <string_view>

namespace orvane::host::services {

// Standard alphabet, '=' padding, no line breaks.
std::string base64Encode(std::string_view bytes);

} // namespace orvane::host::services
