#pragma once
// The time of every iteration of a benchmark, kept apart so the slow ones
// show: the 99th percentile and the slowest next to the mean. Room for the
// expected number of iterations is taken at the start, so adding allocates
// nothing while the benchmark runs.

#include <cstddef>
#include <vector>

namespace tw::bench {

class IterationTimes {
public:
    explicit IterationTimes(std::size_t expected) { seconds_.reserve(expected); }
    void add(double seconds) { seconds_.push_back(seconds); }

    double meanMicros() const;
    // The time that `share` (0..1) of the iterations did not exceed.
    double percentileMicros(double share) const;
    double maxMicros() const;

private:
    std::vector<double> seconds_;
};

}  // namespace tw::bench
