#pragma once

// "sizeOf": {"size": pathSize of the "path" argument, "complete": false
// when that is less than the whole (cancelled, or a folder that could not be
// read for a reason other than denial)}; size 0 for a missing path, a link
// or "".
// Only measures: never enters a link or a mount point, never opens a FIFO,
// socket or device.

#include "../../args.h"
#include "../../service_context.h"

namespace orvane::host::services {

ValueMap sizeOf(ServiceContext& context, const Args& args);

} // namespace orvane::host::services
