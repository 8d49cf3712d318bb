/*
 * Fills buffers by calling a function of time for each sample; melody layers its notes through
 * make, and finish then sets level and ends in place.
 */
#include "Wave.h"

#include <algorithm>

namespace tw::synth {

Samples Wave::make(int rate, double seconds, const std::function<double(double)>& wave) {
    Samples s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = wave(static_cast<double>(i) / rate);
    return s;
}

Samples Wave::melody(int rate, const std::vector<double>& notes, double step, double hold,
                     const std::function<double(double, double)>& voice) {
    // The last note starts after size - 1 steps: 4 notes, step 0.25 and hold 1 give 1.75 s.
    const double total = step * static_cast<double>(notes.size() - 1) + hold;
    return make(rate, total, [&](double t) {
        double sum = 0;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const double start = step * static_cast<double>(i);
            // Started notes keep sounding under later ones, so the voice itself must die away.
            if (t >= start) sum += voice(t - start, notes[i]);
        }
        return sum;
    });
}

void Wave::finish(Samples& s, int rate, double peak, bool fadeEnds) {
    double top = 0;
    for (double v : s) top = std::max(top, std::abs(v));
    // Silence is left as it is, which avoids dividing by zero.
    if (top > 0)
        for (double& v : s) v *= peak / top;
    if (!fadeEnds) return;
    // At 22050 Hz this is 66 samples; the quarter cap keeps the two fades apart in very short
    // clips.
    const auto fade = std::min<std::size_t>(s.size() / 4, static_cast<std::size_t>(rate * 0.003));
    for (std::size_t i = 0; i < fade; ++i) {
        const double k = static_cast<double>(i) / static_cast<double>(fade);
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

}  // namespace tw::synth
