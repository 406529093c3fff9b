/*
 * Sends a pseudo-path to the tool that cleans it, chosen by its prefix. A known prefix with a
 * malformed rest gives a failed outcome, while any other path gives nullopt.
 */
#include "flatpak_unused_linux.h"
#include "system_cleaners.h"
#include "system_junk_linux.h"

#include <ctime>

namespace orvane::host::services {

std::optional<CleanerOutcome> runSystemCleaner(const std::string& path) {
    if (path == kJournalPath)
        return cleanJournal(JournalSetup{}, static_cast<std::int64_t>(std::time(nullptr)));
    if (path.starts_with(kFlatpakUnusedPrefix)) {
        const auto installation = flatpakInstallationOf(path);
        return installation ? removeUnusedRuntimes(*installation) : CleanerOutcome{};
    }
    if (!path.starts_with(kSnapRevisionPrefix)) return std::nullopt;
    const std::string rest = path.substr(kSnapRevisionPrefix.size());
    // Splits at the first colon: "snap:core20:1234" gives "core20" and "1234".
    const size_t colon = rest.find(':');
    if (colon == std::string::npos) return CleanerOutcome{};
    const SnapRevision snap{rest.substr(0, colon), rest.substr(colon + 1)};
    return removeSnapRevision(snap, snapFileOf(kSnapsFolder, snap));
}

} // namespace orvane::host::services
