// The Recycle Bin's "$I" index records, as many bytes as an index file can
// give.

#include "host/services/trash/record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane::host::services;
    (void)readRecycleRecord(std::span<const std::uint8_t>(data, size));
    return 0;
}
