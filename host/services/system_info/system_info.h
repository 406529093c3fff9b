#pragma once

// "systemInfo": the dashboard's summary of the machine. A keep-cancel method:
// it neither reads nor clears the cancel flag, and it cannot fail; what
// cannot be read becomes "", 0 or a missing disk.
//
// -> exactly "os", "osVersion", "host", "user", "cpu", "arch" ("arm64" or
// "x86_64"), "cores" (32-bit), "memTotal", "memUsed" (the "total" and "used"
// of memoryInfo, which this runs in full), "uptime" (seconds), "disks" and
// "home" (the profile folder). Each disk is exactly "name", "path",
// "total", "free" (bytes available to this user), "used" (total - free),
// "isSystem" and "isRemovable", in drive-letter (Windows) or mount-point
// (Linux) order.

#include "../../args.h"
#include "../../service_context.h"

namespace orvane::host::services {

ValueMap systemInfo(ServiceContext& context, const Args& args);

} // namespace orvane::host::services
