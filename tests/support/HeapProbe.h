// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>

namespace bramur::test {

// What a test can learn of the heap. Under AddressSanitizer every
// allocation passes a hook, so a probe records the largest single one made
// while it lives; a plain build has no such hook and records nothing.
// One probe at a time.
class HeapProbe {
public:
    HeapProbe();
    ~HeapProbe();
    HeapProbe(const HeapProbe&) = delete;
    HeapProbe& operator=(const HeapProbe&) = delete;

    static bool seesEachAllocation();
    std::size_t largestAllocation() const;

    // Bytes the program holds on the heap now, freed memory that the
    // allocator keeps back not counted.
    static std::size_t bytesInUse();
};

} // namespace bramur::test
