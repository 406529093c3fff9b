// os-release files with their shell-style quoting.

#include "host/services/system_info/text_sources_linux.h"

// The resulting name is dropped: an input fails only by crashing the reader or tripping a
// sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane::host::services;
    (void)system_info::osPrettyName(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
