#include "size_of.h"

#include "../../platform/platform.h"

namespace orvane::host::services {

ValueMap sizeOf(ServiceContext& context, const Args& args) {
    const std::string path = args.argString("path", "");
    return ValueMap{{"size", platform::pathSize(path, context.cancelFlag())}};
}

} // namespace orvane::host::services
