/*
 * Runs numbered jobs on the calling thread and up to threads - 1 helpers, which draw numbers from
 * one shared atomic counter until none are left, the cancel flag rises or a job throws.
 */
#include "parallel_jobs.h"

#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace orvane::host::scan {

void runJobs(size_t jobs, unsigned threads, const std::atomic<bool>& cancel, const Job& run) {
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::vector<std::exception_ptr> failures(threads == 0 ? 1 : threads);
    const auto work = [&](unsigned worker) {
        try {
            for (size_t job; !failed.load() && !cancel.load() && (job = next++) < jobs;)
                run(worker, job);
        } catch (...) {
            // Each worker writes only its own slot and the slots are read after the joins, so no
            // lock is needed.
            failures[worker] = std::current_exception();
            failed.store(true);
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned worker = 1; worker < threads && worker < jobs; ++worker) {
        try {
            helpers.emplace_back(work, worker);
        } catch (const std::system_error&) {
            break; // no more threads to be had: the jobs run on fewer
        }
    }
    work(0);
    for (auto& helper : helpers)
        helper.join();
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

} // namespace orvane::host::scan
