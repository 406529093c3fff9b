// The /proc and /sys texts behind the memory figures and the system
// summary.

#include "host/services/memory/meminfo.h"
#include "host/services/system_info/text_sources_linux.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane::host::services;
    // The view carries a length and no terminator, so the readers must stop at its end.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)memory::statusFromMeminfo(text, static_cast<std::int64_t>(size));
    (void)memory::zramUsedBytes(text);
    (void)memory::residentFromStatm(text, 4096);
    // One input feeds both arguments: of 7 bytes the first gets 3 and the second 4.
    const size_t half = size / 2;
    (void)memory::processName(text.substr(0, half), text.substr(half));
    (void)system_info::cpuModelName(text);
    (void)system_info::uptimeSeconds(text);
    (void)system_info::decodeLabel(text);
    return 0;
}
