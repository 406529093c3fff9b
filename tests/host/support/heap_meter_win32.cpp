/*
 * Replaces the global allocation operators so that each block is counted in two shared atomics,
 * the bytes in use and their peak. HeapPeak reads the first as its start and resets the second.
 */
#include "heap_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_inUse{0};
std::atomic<std::size_t> g_peak{0};

void* allocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) return nullptr;
    // The size comes from the heap for both adding and subtracting, so the two match even where
    // delete is given no size.
    const std::size_t now = g_inUse += _msize(block);
    // A failed exchange reloads peak, so the loop ends once this thread has stored its value or
    // another has stored a higher one.
    for (std::size_t peak = g_peak.load(); now > peak && !g_peak.compare_exchange_weak(peak, now);)
        ;
    return block;
}

void release(void* block) {
    if (!block) return;
    g_inUse -= _msize(block);
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    if (void* block = allocate(size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    release(block);
}
void operator delete[](void* block) noexcept {
    release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    release(block);
}

namespace orvane::test {

HeapPeak::HeapPeak() : m_start(g_inUse.load()) {
    // The peak is shared, so a second HeapPeak also resets what an earlier one measures.
    g_peak = m_start;
}

std::size_t HeapPeak::growth() const {
    return g_peak.load() - m_start;
}

} // namespace orvane::test
