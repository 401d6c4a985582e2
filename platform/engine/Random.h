#pragma once

#include <cstdint>

namespace platform::engine {

// The engine's random generator: xoshiro256** seeded through splitmix64, with our own range
// mapping, so a seed gives the same sequence on every machine and standard library.
// Not thread-safe: use one instance per thread. The application owns the shared instance
// (Random::Shared()); code that needs its own stream makes a separate instance.
class Random {
public:
    // Seeded from the clock.
    Random();
    explicit Random(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    // A seed that differs from call to call (clock mixed with a process counter).
    static std::uint64_t ClockSeed();

    // a <= r < b; answers a when b <= a. Every value in the range is equally likely.
    int Range(int a, int b);
    // A value between a and b, both ends included, in either order.
    float Range(float a, float b);
    // In [0, 1], both ends included.
    float Value();
    // The raw 64-bit output.
    std::uint64_t NextU64();
    // Uniform in [0, bound); 0 when bound is 0.
    std::uint64_t Below(std::uint64_t bound);

    // The generator the engine's static-style calls use: the one the running application
    // installed, else a process-wide fallback seeded from the clock.
    static Random& Shared();
    // The application installs its generator for its lifetime (nullptr uninstalls).
    static void SetShared(Random* random);

private:
    std::uint64_t s_[4]{};
};

} // namespace platform::engine
