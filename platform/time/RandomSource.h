#pragma once
// A small deterministic generator (PCG32) with scripted draws for tests. The
// same seed gives the same draws on every platform.

#include <cstdint>
#include <deque>
#include <vector>

namespace tw {

class RandomSource {
public:
    static constexpr std::uint64_t defaultSeed = 0x7a72'7761'6c6cULL;

    explicit RandomSource(std::uint64_t seed = defaultSeed) { reseed(seed); }

    void seed(std::uint64_t seed) { reseed(seed); }
    // Integer in [a, b); a when b <= a.
    int range(int a, int b);
    // Float in [a, b], both ends included.
    float range(float a, float b);
    std::uint32_t next();

    void scriptInts(const std::vector<int>& values);
    void scriptFloats(const std::vector<float>& values);
    void clearScript();

private:
    void reseed(std::uint64_t seed);

    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
    std::deque<int> scriptedInts_;
    std::deque<float> scriptedFloats_;
};

}  // namespace tw
