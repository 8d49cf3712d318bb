#pragma once
// Seeded white noise in [-1, 1]: the same seed gives the same samples everywhere.

#include <cstdint>

namespace tw::synth {

class Noise {
public:
    explicit Noise(std::uint64_t seed = 0x5EED) : state_(seed) {}
    double next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 52) - 1.0;
    }
    // An integer in [0, n).
    int below(int n) { return static_cast<int>((next() + 1.0) * 0.5 * n * 0.999999); }

private:
    std::uint64_t state_;
};

}  // namespace tw::synth
