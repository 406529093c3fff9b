#pragma once

// UTF-8 on the channel, UTF-16 in every Windows call.

#include <string>
#include <string_view>

namespace orvane::host::platform {

std::string toUtf8(std::wstring_view text);
std::wstring toUtf16(std::string_view text);

// FOLDERID_* to its path; "" when the call fails or returns nothing.
std::wstring knownFolder(const void* folderId);

} // namespace orvane::host::platform
