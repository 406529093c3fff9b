#pragma once

// Junk items that stand for what only the system's own tools clean: on
// Linux the journal's "journal:", a disabled snap revision's
// "snap:NAME:REVISION" (system_junk_linux.h) and an installation's unused
// Flatpak runtimes, "flatpak-unused:user" or "flatpak-unused:system"
// (flatpak_unused_linux.h). The deletion hands such a
// path here instead of removing files; each runs one tool with a fixed
// argument vector, never through a shell.

#include <cstdint>
#include <optional>
#include <string>

namespace orvane::host::services {

struct CleanerOutcome {
    bool ok = false;
    std::int64_t freed = 0;
};

// nullopt when the path is no such item.
std::optional<CleanerOutcome> runSystemCleaner(const std::string& path);

} // namespace orvane::host::services
