#pragma once

// The Flatpak runtimes no installed app uses, per installation (the user's
// ~/.local/share/flatpak, the system's /var/lib/flatpak), measured without
// removing anything and removed by `flatpak uninstall --unused`. Each
// installation is one junk item, since that command takes them together:
// "flatpak-unused:user" or "flatpak-unused:system".

#include "system_cleaners.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::services {

inline constexpr std::string_view kFlatpakUnusedPrefix = "flatpak-unused:";

struct FlatpakInstallation {
    bool system = false;
    std::string folder; // where its runtimes are deployed, below runtime/
    // The command that runs flatpak (a test's script stands in for it).
    std::vector<std::string> flatpak{"flatpak"};
};

// The refs ("ID/ARCH/BRANCH") of `runtimes` (`flatpak list --runtime
// --columns=ref` of one installation) that flatpak would take as unused:
// no app of any installation (`flatpak list --app --columns=runtime`)
// names them, none is pinned (`flatpak pin` patterns, globs allowed; an
// explicitly installed runtime is pinned), and none is an extension of
// another installed runtime (ID.Locale, ID.GL.default, ...), which its
// runtime's apps may use: those are left out of the measure unless it is
// the Locale or Debug extension of an unused runtime of the same branch.
std::vector<std::string> unusedRuntimes(std::string_view runtimes, std::string_view appRuntimes,
                                        std::string_view pins);

// The unused runtimes of the installation and their deployed size.
struct UnusedRuntimes {
    std::vector<std::string> refs;
    std::int64_t bytes = 0;
};
UnusedRuntimes findUnusedRuntimes(const FlatpakInstallation& installation);

// `flatpak uninstall --unused --noninteractive --user|--system`; freed is
// what the measure above no longer finds afterwards.
CleanerOutcome removeUnusedRuntimes(const FlatpakInstallation& installation);

// The running system's installation a pseudo-path names; nullopt for any
// other path.
std::optional<FlatpakInstallation> flatpakInstallationOf(std::string_view path);

} // namespace orvane::host::services
