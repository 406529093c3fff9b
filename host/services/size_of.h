#pragma once

// "sizeOf": {"size": pathSize of the "path" argument}; 0 for a missing path,
// a link or "".

#include "../args.h"
#include "../service_context.h"

namespace orvane::host::services {

ValueMap sizeOf(ServiceContext& context, const Args& args);

} // namespace orvane::host::services
