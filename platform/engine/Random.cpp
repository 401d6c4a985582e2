/*
 * Produces pseudo-random integers and floats from four 64-bit words of state. Seed expands one
 * number into those words, NextU64 steps them, and Below, Range and Value shape its raw output.
 * Shared hands out the installed instance, or a fallback when none is installed.
 */
#include "platform/engine/Random.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace platform::engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::atomic<Random*> installed{nullptr};

} // namespace

Random::Random() : Random(ClockSeed()) {}

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed)
{
    std::uint64_t x = seed;
    for (auto& word : s_) word = SplitMix64(x);
}

std::uint64_t Random::ClockSeed()
{
    static std::atomic<std::uint64_t> counter{0};
    auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // The counter sits in the upper 32 bits, so two calls that read equal clock values still
    // differ: the first mixes in 0, the second 1 << 32.
    std::uint64_t x = now ^ (wall * 0x9E3779B97F4A7C15ull) ^ (counter.fetch_add(1) << 32);
    return SplitMix64(x);
}

std::uint64_t Random::NextU64()
{
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

std::uint64_t Random::Below(std::uint64_t bound)
{
    if (bound == 0) return 0;
    // Rejection on the top of the range keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % bound);
    std::uint64_t x;
    // With bound 10, UINT64_MAX % 10 is 5, so the six highest values are drawn again and the rest
    // split evenly over the ten remainders.
    do {
        x = NextU64();
    } while (x >= limit);
    return x % bound;
}

int Random::Range(int a, int b)
{
    if (b <= a) return a;
    // Widened first because b - a can overflow int: from -2000000000 to 2000000000 the span is
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a));
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(Below(span)));
}

float Random::Value()
{
    // 24 random bits over 2^24 - 1 steps: exact in a float, and 1 is reachable.
    const auto bits = static_cast<std::uint32_t>(NextU64() >> 40);
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::Range(float a, float b)
{
    const float t = Value();
    // a + (b - a) can round to a neighbour of b, so the upper end is returned as given.
    if (t >= 1.0f) return b;
    const float r = a + (b - a) * t;
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

Random& Random::Shared()
{
    if (Random* r = installed.load(std::memory_order_acquire)) return *r;
    static Random fallback;
    return fallback;
}

// The release store pairs with the acquire load in Shared, so a thread that gets the pointer also
// sees the generator's seeding. Ownership stays with the caller.
void Random::SetShared(Random* random) { installed.store(random, std::memory_order_release); }

} // namespace platform::engine
