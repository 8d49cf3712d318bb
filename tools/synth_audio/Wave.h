#pragma once
// The building blocks of every clip: sample buffers, envelopes and oscillators.

#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <vector>

namespace tw::synth {

using Samples = std::vector<double>;
constexpr double pi = std::numbers::pi;

class Wave {
public:
    // `seconds` of samples at `rate`, sample i = wave(i / rate).
    static Samples make(int rate, double seconds, const std::function<double(double)>& wave);
    // Notes one after another, each `step` seconds apart, the last held.
    static Samples melody(int rate, const std::vector<double>& notes, double step, double hold,
                          const std::function<double(double, double)>& voice);
    // Scales to a peak of `peak`; with `fadeEnds` the first and last 3 ms fade, so a one-shot never clicks.
    static void finish(Samples& s, int rate, double peak, bool fadeEnds);

    static double decay(double t, double perSecond) { return std::exp(-t * perSecond); }
    static double triangle(double phase) { return 2.0 * std::abs(2.0 * (phase - std::floor(phase + 0.5))) - 1.0; }
    static double softSquare(double phase) { return std::tanh(3.0 * std::sin(2 * pi * phase)); }
    // A bell-like note: a sine with two decaying overtones.
    static double bell(double t, double f) {
        return decay(t, 6) * (std::sin(2 * pi * f * t) + 0.4 * std::sin(2 * pi * 2.01 * f * t) * decay(t, 10) +
                              0.2 * std::sin(2 * pi * 3.02 * f * t) * decay(t, 16));
    }
    // The frequency of a MIDI note number (69 is 440 Hz).
    static double midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
};

}  // namespace tw::synth
