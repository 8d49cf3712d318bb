/*
 * Computes the game's sounds sample by sample and returns them as WAV bytes under their file
 * names. effects() is a table of names, loop flags and recipes, where a typical recipe multiplies
 * a waveform by a falling envelope; files() runs each one, finishes and encodes it, then adds the
 * music tracks at their own rate. Each recipe that needs noise makes its own generator, so a clip
 * does not depend on which others were made before it.
 */
#include "ClipCatalog.h"

#include "MusicTrack.h"
#include "Noise.h"
#include "WavFile.h"
#include "Wave.h"

#include <cmath>
#include <functional>
#include <vector>

namespace tw::synth {

namespace {

constexpr int rate = ClipCatalog::effectRate;

struct Effect {
    const char* name;
    bool loops;  // a loop must not be faded at its ends
    std::function<Samples()> synth;
};

Samples make(double seconds, const std::function<double(double)>& wave) { return Wave::make(rate, seconds, wave); }
double decay(double t, double k) { return Wave::decay(t, k); }

// A falling tone with a little noise: the shape of most shots.
Samples zap(double seconds, double from, double to, double noise, std::uint64_t seed,
            const std::function<double(double)>& oscillator) {
    // The lambda below holds n by reference, so every sample draws the next value of one sequence;
    // n outlives the call to make().
    Noise n(seed);
    return make(seconds, [=, &n](double t) {
        // f falls by equal ratios in equal times: from 500 to 160 it passes about 283 halfway.
        // Oscillators take a phase in cycles, so the sines passed in multiply by 2 pi themselves.
        const double f = from * std::pow(to / from, t / seconds);
        // The decay constant follows the clip's length: about 67 for the 0.09 s slipper, 20 for
        // the 0.3 s poison.
        return (oscillator(f * t) + noise * n.next()) * decay(t, 6 / seconds);
    });
}

std::vector<Effect> effects() {
    return {
        {"shot_slipper", false, [] { return zap(0.09, 500, 160, 0.6, 2, Wave::triangle); }},
        {"shot_boot", false, [] { return zap(0.16, 220, 60, 0.4, 3, Wave::softSquare); }},
        {"shot_mag", false, [] { return zap(0.18, 1800, 900, 0.15, 4, [](double p) { return std::sin(2 * pi * p); }); }},
        {"shot_flu", false, [] { return zap(0.22, 700, 400, 0.9, 5, Wave::triangle); }},
        {"shot_tapflu", false, [] {
             Samples s = zap(0.22, 700, 400, 0.9, 6, Wave::triangle);
             // The bell is mixed into the finished shot, so the index is turned back into seconds
             // with the rate make() used.
             for (std::size_t i = 0; i < s.size(); ++i) s[i] += 0.5 * Wave::bell(static_cast<double>(i) / rate, 1760);
             return s;
         }},
        {"shot_poison", false, [] { return zap(0.3, 3000, 2500, 1.0, 7, [](double p) { return 0.2 * std::sin(2 * pi * p); }); }},
        {"beam_hum", true, [] {
             // Whole numbers of cycles in one second, so the clip loops without a seam.
             return make(1.0, [](double t) {
                 // The counts are 6, 110, 220 and 331; a fractional frequency or another length
                 // could break the match at the seam.
                 const double tremolo = 0.8 + 0.2 * std::sin(2 * pi * 6 * t);
                 return tremolo * (std::sin(2 * pi * 110 * t) + 0.5 * std::sin(2 * pi * 220 * t) +
                                   0.25 * std::sin(2 * pi * 331 * t));
             });
         }},
        {"hit", false, [] {
             Noise n;
             return make(0.15, [&n](double t) { return 0.6 * n.next() * decay(t, 45) + std::sin(2 * pi * 150 * t) * decay(t, 25); });
         }},
        {"explosion", false, [] {
             Noise n(8);
             double low = 0;
             return make(0.7, [&n, &low](double t) {
                 // low moves 8 percent of the way to each new noise value, which evens out quick
                 // changes. It carries over from sample to sample, so they must be computed in
                 // order.
                 low += 0.08 * (n.next() - low);  // low-passed noise: a rumble
                 // The factor 3 raises the rumble the filter has made quiet; the frequency factor
                 // of the sine halves every third of a second.
                 return 3 * low * decay(t, 5) + std::sin(2 * pi * 60 * std::pow(0.5, t * 3) * t) * decay(t, 8);
             });
         }},
        {"ant_death", false, [] {
             Noise n;
             return make(0.35, [&n](double t) {
                 // f drops to a fifth over the clip, from 600 to 120.
                 const double f = 600 * std::pow(0.2, t / 0.35);
                 return (std::sin(2 * pi * f * t) + 0.3 * n.next()) * decay(t, 9);
             });
         }},
        {"tap", false, [] {
             Noise n(9);
             return make(0.08, [&n](double t) { return (std::sin(2 * pi * 320 * t) + 0.5 * n.next()) * decay(t, 60); });
         }},
        {"life_lost", false, [] {
             return Wave::melody(rate, {440, 311.13}, 0.16, 0.5, [](double t, double f) {
                 // The last factor climbs from 0 to 1 within 5 ms, so the tone does not start with
                 // a click.
                 return Wave::softSquare(f * t) * decay(t, 5) * std::min(1.0, t * 200);
             });
         }},
        {"wave_start", false, [] {
             return Wave::melody(rate, {392, 523.25, 392, 523.25}, 0.12, 0.4, [](double t, double f) {
                 return Wave::triangle(f * t) * decay(t, 7) * std::min(1.0, t * 200);
             });
         }},
        {"panel_open", false, [] {
             return make(0.18, [](double t) {
                 // f doubles over the clip, from 500 to 1000, so the sound rises where the shots
                 // fall.
                 const double f = 500 * std::pow(2.0, t / 0.18);
                 return std::sin(2 * pi * f * t) * decay(t, 18) * std::min(1.0, t * 400);
             });
         }},
        {"build", false, [] {
             return make(0.5, [](double t) {
                 const double thud = std::sin(2 * pi * 80 * t) * decay(t, 30);
                 // Each bell gets the time since its own start, and the condition keeps negative
                 // times away from it.
                 const double ding = t > 0.08 ? Wave::bell(t - 0.08, 1046.5) : 0;
                 const double dong = t > 0.16 ? Wave::bell(t - 0.16, 1318.5) : 0;
                 return thud + 0.5 * ding + 0.5 * dong;
             });
         }},
        {"upgrade", false, [] {
             return Wave::melody(rate, {784, 987.77, 1174.66, 1568}, 0.07, 0.45,
                                 [](double t, double f) { return Wave::bell(t, f); });
         }},
        {"sell", false, [] {
             return make(0.4, [](double t) {
                 const double a = Wave::bell(t, 1568);
                 const double b = t > 0.07 ? Wave::bell(t - 0.07, 2093) : 0;
                 return a + b;
             });
         }},
        {"win", false, [] {
             return Wave::melody(rate, {523.25, 659.25, 783.99, 1046.5}, 0.14, 0.8, [](double t, double f) {
                 return Wave::triangle(f * t) * decay(t, 3.5) * std::min(1.0, t * 200);
             });
         }},
        {"lose", false, [] {
             return Wave::melody(rate, {392.0, 369.99, 349.23, 329.63}, 0.28, 0.9, [](double t, double f) {
                 // The vibrato scales the whole phase, so its swing widens the longer t runs.
                 const double vibrato = 1 + 0.01 * std::sin(2 * pi * 5 * t);
                 return 0.6 * Wave::softSquare(f * vibrato * t) * decay(t, 2.5) * std::min(1.0, t * 100);
             });
         }},
        {"click", false, [] {
             Noise n;
             return make(0.04, [&n](double t) { return (std::sin(2 * pi * 2000 * t) + 0.3 * n.next()) * decay(t, 150); });
         }},
    };
}

}  // namespace

std::map<std::string, std::string> ClipCatalog::files() {
    std::map<std::string, std::string> out;
    for (const Effect& e : effects()) {
        Samples s = e.synth();
        // Fading the ends of a looping clip would be heard as a dip at every repeat.
        Wave::finish(s, rate, 0.8, !e.loops);
        // Names must differ across effects and music, as a repeated one would silently replace the
        // earlier clip.
        out[std::string(e.name) + ".wav"] = WavFile::encode(s, rate);
    }
    for (const MusicTrack::Style& style : MusicTrack::all())
        out[style.name + ".wav"] = WavFile::encode(MusicTrack::render(style), MusicTrack::rate);
    return out;
}

}  // namespace tw::synth
