// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace bramur {

// SplitMix64: a Weyl sequence through a strong bit mixer; every output bit
// depends on every bit of the seed. Our own arithmetic, so a seed gives the
// same numbers with every compiler and library.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed)
        : state(seed)
    {
    }

    std::uint64_t next() { return mix(state += weylStep); }

    static constexpr std::uint64_t mix(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    static constexpr std::uint64_t weylStep = 0x9E3779B97F4A7C15ULL;

    std::uint64_t state;
};

} // namespace bramur
