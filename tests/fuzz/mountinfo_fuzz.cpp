// /proc/self/mountinfo text, as the walks' mount checks and the disk list
// read it.

#include "host/platform/linux/mount_points.h"
#include "host/services/system_info/text_sources_linux.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane::host;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)platform::parseMountInfo(text);
    (void)services::system_info::diskMounts(text);
    return 0;
}
