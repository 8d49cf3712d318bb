/*
 * Turns the recorded seconds into a mean, a percentile and a maximum in microseconds, each 0 when
 * nothing was recorded.
 */
#include "IterationTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tw::bench {

namespace {
constexpr double microsPerSecond = 1e6;
}

double IterationTimes::meanMicros() const {
    if (seconds_.empty()) return 0;
    return std::accumulate(seconds_.begin(), seconds_.end(), 0.0) / static_cast<double>(seconds_.size()) *
           microsPerSecond;
}

// Nearest rank: the smallest time with at least `share` of the times at or below it.
double IterationTimes::percentileMicros(double share) const {
    if (seconds_.empty()) return 0;
    // Works on a copy because nth_element reorders its input.
    std::vector<double> sorted = seconds_;
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    // For 500 times and a share of 0.99 the rank is 495, so index 494. The clamp keeps a share of
    // 0 at the first element.
    const std::size_t index = std::clamp<std::size_t>(rank, 1, sorted.size()) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index] * microsPerSecond;
}

double IterationTimes::maxMicros() const {
    if (seconds_.empty()) return 0;
    return *std::max_element(seconds_.begin(), seconds_.end()) * microsPerSecond;
}

}  // namespace tw::bench
