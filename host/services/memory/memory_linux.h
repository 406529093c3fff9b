#pragma once

// The per-process steps of the Linux memory services, exposed so that tests
// can aim them at a process of their own.

#include "memory_platform.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvane::host::services::memory {

// The numeric entries of /proc.
std::vector<std::int32_t> processIds();

// Nothing when the process has gone or cannot be read.
std::optional<ProcessMemory> readProcess(std::int32_t pid);

// Asks the kernel to page out every mapping of the process
// (process_madvise with MADV_PAGEOUT). True only when the advice was taken
// and the process's resident memory really fell: the kernel quietly skips
// pages of files the caller could not write, and a caller without the right
// to another process is refused.
bool pageOutProcess(std::int32_t pid);

} // namespace orvane::host::services::memory
