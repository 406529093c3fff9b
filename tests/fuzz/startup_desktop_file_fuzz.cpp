// Autostart entries: whatever a file holds, switching it on or off must
// leave it in the state asked for, and an override must know itself.

#include "host/services/startup/desktop_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane::host::services::startup;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool entry = isDesktopEntry(text);
    (void)autostartEnabled(text);
    for (const bool enabled : {false, true}) {
        const std::string changed = withAutostartEnabled(text, enabled);
        if (entry && autostartEnabled(changed) != enabled) std::abort();
        const std::string override = overrideOf(text, enabled);
        if (entry && (!isOverride(override) || autostartEnabled(override) != enabled)) std::abort();
    }
    return 0;
}
