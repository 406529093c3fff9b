#pragma once

// The few file-system reads the junk scan needs besides pathSize and
// modifiedTime. Windows and Linux implement them.

#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::services {

enum class EntryKind { Missing, Folder, Other };

// The status of a path, following links; Missing when it cannot be read.
EntryKind entryKind(const std::string& path);

// The names of a folder's direct entries in listing order; none when the
// folder cannot be opened (missing, or the user may not).
std::vector<std::string> childNames(const std::string& folder);

// folder + the platform's separator + name (no doubled separator).
std::string childPath(const std::string& folder, std::string_view name);

} // namespace orvane::host::services
