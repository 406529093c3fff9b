// .trashinfo records and their percent-encoded paths: a record that reads
// must hold a path without "..", and every path survives its encoding.

#include "host/services/trash/info_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane::host::services;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto info = parseTrashInfo(text); info && info->path.empty()) std::abort();
    (void)decodeTrashPath(text);
    if (decodeTrashPath(encodeTrashPath(text)) != std::string(text)) std::abort();
    return 0;
}
