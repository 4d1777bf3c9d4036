// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "SplitMix64.h"

#include <cmath>
#include <cstdint>

namespace bramur {

// The painter's only source of randomness. A fixed seed and our own
// arithmetic keep the pictures byte-identical from run to run; the standard
// library's distributions are free to differ between implementations.
class Noise {
public:
    explicit Noise(std::uint64_t seed)
        : generator(seed)
    {
    }

    // Tiny, fast and good enough to scatter bricks and grain.
    std::uint64_t next() { return generator.next(); }

    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

    double range(double low, double high) { return low + (high - low) * unit(); }

    // Sum of two uniforms: a soft bump in [-1, 1), better than a flat
    // spread for dithering because it hides the quantisation steps evenly.
    double triangle() { return unit() + unit() - 1.0; }

    // A repeatable value in [0, 1) for a lattice point.
    static double lattice(std::int64_t x, std::int64_t y, std::uint64_t seed)
    {
        const std::uint64_t h = SplitMix64::mix(seed
            ^ SplitMix64::mix(
                std::uint64_t(x) * 0x632BE59BD9B4E019ull ^ SplitMix64::mix(std::uint64_t(y) + 0x85157AF5ull)));
        return double(h >> 11) * (1.0 / 9007199254740992.0);
    }

    // Smoothly interpolated value noise in [0, 1).
    static double value(double x, double y, std::uint64_t seed)
    {
        const double fx = std::floor(x);
        const double fy = std::floor(y);
        const auto ix = std::int64_t(fx);
        const auto iy = std::int64_t(fy);
        const double tx = smooth(x - fx);
        const double ty = smooth(y - fy);
        const double a = lattice(ix, iy, seed);
        const double b = lattice(ix + 1, iy, seed);
        const double c = lattice(ix, iy + 1, seed);
        const double d = lattice(ix + 1, iy + 1, seed);
        return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
    }

    // Several octaves of value noise, normalised back to [0, 1).
    static double fractal(double x, double y, std::uint64_t seed, int octaves = 5)
    {
        double sum = 0;
        double weight = 1;
        double total = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += weight * value(x, y, seed + std::uint64_t(i) * 7919);
            total += weight;
            weight *= 0.5;
            x *= 2.03;
            y *= 2.03;
        }
        return sum / total;
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }

    SplitMix64 generator;
};

} // namespace bramur
