#include "ClockSeededDraw.h"

#include <chrono>
#include <limits>
#include <utility>

namespace bramur {

namespace {

// SplitMix64: a Weyl sequence through a strong bit mixer; every output bit
// depends on every bit of the seed.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed)
        : state(seed)
    {
    }

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state;
};

} // namespace

std::uint64_t ClockSeededDraw::steadyClockReading()
{
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

ClockSeededDraw::ClockSeededDraw(Clock clock)
    : clock(std::move(clock))
{
}

int ClockSeededDraw::operator()() const
{
    return drawFromReading(clock());
}

int ClockSeededDraw::drawFromReading(std::uint64_t reading)
{
    // Rejecting the top partial block of 2^64 keeps every outcome exactly
    // equally likely; a rejection happens about once in 10^18 draws.
    constexpr std::uint64_t range = outcomes;
    constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() / range * range;
    SplitMix64 generator(reading);
    std::uint64_t value = generator.next();
    while (value >= limit)
        value = generator.next();
    return static_cast<int>(value % range);
}

} // namespace bramur
