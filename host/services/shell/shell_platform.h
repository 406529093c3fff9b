#pragma once

// What the shell helpers ask of the platform; shell_win32.cpp and
// shell_linux.cpp implement it.

#include <optional>
#include <string>

namespace orvane::host::services {

void revealInFileManager(const std::string& path);
void openWithDefaultHandler(const std::string& path);
// The platform's own folder dialog; nullopt when dismissed or not offered.
std::optional<std::string> showFolderDialog();

} // namespace orvane::host::services
