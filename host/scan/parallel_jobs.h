#pragma once

// Numbered jobs run by several threads, each job once.
//
// Contract: runJobs() returns when every job has run or the cancel flag has
// been seen raised; the flag is read before each job, and a job that has
// started runs to its end. Jobs are taken in increasing order. Helper
// threads are joined before it returns; an exception in a job is rethrown
// to the caller after the others have stopped.

#include <atomic>
#include <cstddef>
#include <functional>

namespace orvane::host::scan {

using Job = std::function<void(unsigned worker, size_t job)>;

void runJobs(size_t jobs, unsigned threads, const std::atomic<bool>& cancel, const Job& run);

} // namespace orvane::host::scan
