// Desktop entries and icon theme index files as the installed programs
// list reads them.

#include "host/services/apps/desktop_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane::host::services;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)readDesktopEntry(text, "fa_IR.UTF-8@latin");
    for (const auto& [group, keys] : parseKeyFile(text)) {
        (void)localizedValue(keys, "Name", "de_DE");
        for (const auto& [key, raw] : keys)
            (void)unescapeKeyFileValue(raw);
    }
    return 0;
}
