/*
 * Measures the path argument and replies with the bytes found, passing on the context's cancel
 * flag so that a long measurement can be cut short.
 */
#include "size_of.h"

#include "../../path_argument.h"
#include "../../platform/platform.h"

namespace orvane::host::services {

ValueMap sizeOf(ServiceContext& context, const Args& args) {
    const std::string path = argPath(args, "path", "");
    const platform::MeasuredSize measured = platform::measurePath(path, context.cancelFlag());
    return ValueMap{{"size", measured.bytes}, {"complete", measured.complete}};
}

} // namespace orvane::host::services
