#pragma once

#include <string>

namespace orvane::host::services {

// explorer.exe's parameters for showing a path selected: /select,"path".
std::wstring revealParameters(const std::wstring& path);

} // namespace orvane::host::services
