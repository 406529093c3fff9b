#pragma once

// "memoryInfo" and "optimizeMemory". Both are keep-cancel methods: they
// neither read nor clear the cancel flag, and neither can fail.
//
// memoryInfo -> exactly "total", "used", "free", "cached", "wired",
// "compressed" (64-bit bytes), "pressure" (32-bit percent, 0 to 100) and
// "topProcesses": at most 12 maps of exactly "pid" (32-bit), "name" and
// "mem" (64-bit bytes), largest first. Processes that cannot be read are left
// out.
//
// optimizeMemory -> exactly "ok" (always true), "error" (always ""),
// "before" and "after" (the "used" of a reading before the trim and one
// 800 ms after it), "freed" (before minus after, 0 when not positive) and
// "trimmed" (32-bit: processes whose memory was really released). Blocks its
// worker for at least 800 ms.

#include "../../args.h"
#include "../../service_context.h"

namespace orvane::host::services {

ValueMap memoryInfo(ServiceContext& context, const Args& args);
ValueMap optimizeMemory(ServiceContext& context, const Args& args);

// The memoryInfo map, also read by systemInfo for its memory figures.
ValueMap readMemoryInfo();

} // namespace orvane::host::services
