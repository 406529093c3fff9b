/*
 * Runs the work on a POSIX thread whose stack size is set through its attributes, and blocks until
 * it ends.
 */
#include "small_stack.h"

#include <pthread.h>

#include <stdexcept>

namespace orvane::test {
namespace {

void* runWork(void* work) {
    (*static_cast<const std::function<void()>*>(work))();
    return nullptr;
}

} // namespace

void runOnSmallStack(const std::function<void()>& work, std::size_t bytes) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    const int started =
        pthread_create(&thread, &attributes, runWork, const_cast<std::function<void()>*>(&work));
    pthread_attr_destroy(&attributes);
    if (started != 0) throw std::runtime_error("cannot start a thread");
    // The thread holds only a pointer to the caller's function, so the join must come before the
    // return that may end its lifetime.
    pthread_join(thread, nullptr);
}

} // namespace orvane::test
