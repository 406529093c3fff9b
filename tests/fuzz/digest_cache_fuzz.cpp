// The duplicate finder's digest cache file: whatever the bytes, reading never
// fails loudly, and a file that reads is written back byte for byte. The
// input is also tried with a valid checksum after it, so that the entries
// themselves are reached and not only the checksum's refusal.

#include "host/scan/digest_cache_format.h"

#include <cstdlib>

namespace {

void check(std::string_view bytes) {
    using namespace orvane::host::scan;
    if (const auto content = readDigestCache(bytes); content && writeDigestCache(*content) != bytes)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    orvane::host::platform::Sha256Stream sum;
    sum.add(data, size);
    if (const auto digest = sum.finish()) {
        std::string withSum(bytes);
        withSum.append(reinterpret_cast<const char*>(digest->data()), digest->size());
        check(withSum);
    }
    return 0;
}
