// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "HeapProbe.h"

#include "HeapInUse.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define BRAMUR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRAMUR_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef BRAMUR_ADDRESS_SANITIZER
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// The sanitizer runtime's allocator interface, which GCC has no header for.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void*, std::size_t), void (*free_hook)(const volatile void*));
std::size_t __sanitizer_get_current_allocated_bytes();
}
#endif
#endif

namespace bramur::test {

namespace {

// Atomic because the hook runs on whichever thread allocates.
std::atomic<bool> watching{false};
std::atomic<std::size_t> largest{0};

#ifdef BRAMUR_ADDRESS_SANITIZER
void noteAllocation(const volatile void*, std::size_t size)
{
    if (!watching.load(std::memory_order_relaxed))
        return;
    std::size_t seen = largest.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the size is compared again with what another thread
    // stored. With 100 recorded and 300 arriving, a rival 500 makes the exchange fail, seen
    // becomes 500 and the loop ends without lowering it.
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {}
}

void noteRelease(const volatile void*) {}

// Hooks cannot be taken out again, so they are put in once and switched.
bool hooksInstalled()
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(noteAllocation, noteRelease) != 0;
    return installed;
}
#endif

} // namespace

HeapProbe::HeapProbe()
{
    // Cleared before watching is switched on, so a size noted by the hook is not wiped. In a plain
    // build watching stays false and largestAllocation() gives 0.
    largest = 0;
    watching = seesEachAllocation();
}

HeapProbe::~HeapProbe()
{
    // The hook stays installed but returns at once from here on; the recorded size is cleared only
    // by the next probe.
    watching = false;
}

bool HeapProbe::seesEachAllocation()
{
#ifdef BRAMUR_ADDRESS_SANITIZER
    return hooksInstalled();
#else
    return false;
#endif
}

std::size_t HeapProbe::largestAllocation() const
{
    return largest;
}

std::size_t HeapProbe::bytesInUse()
{
#ifdef BRAMUR_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return heapInUse();
#endif
}

} // namespace bramur::test
