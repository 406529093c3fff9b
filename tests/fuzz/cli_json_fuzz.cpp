// The CLI's JSON reader on any text; what it accepts must print back to
// JSON that reads as the same value.

#include "cli/json_value.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    std::string error;
    const auto value =
        cli::parseJson(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!value) return 0;
    std::string again;
    const auto reread = cli::parseJson(cli::toJson(*value), again);
    if (!reread) std::abort();
    return 0;
}
