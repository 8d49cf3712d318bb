// synth_audio OUTDIR: writes the game's sound clips as 16-bit mono WAV files.
// Every clip is synthesised from tones, sweeps and seeded noise, so running
// it again gives the same bytes; the results are kept in assets/audio/.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr double pi = std::numbers::pi;
using Samples = std::vector<double>;

// Seeded white noise in [-1, 1].
class Noise {
public:
    double next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 52) - 1.0;
    }

private:
    std::uint64_t state_ = 0x5EED;
};

Samples make(double seconds, const std::function<double(double)>& wave) {
    Samples s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = wave(static_cast<double>(i) / rate);
    return s;
}

double decay(double t, double perSecond) { return std::exp(-t * perSecond); }
double triangle(double phase) { return 2.0 * std::abs(2.0 * (phase - std::floor(phase + 0.5))) - 1.0; }
double softSquare(double phase) { return std::tanh(3.0 * std::sin(2 * pi * phase)); }

// A bell-like note: a sine with two decaying overtones.
double bell(double t, double f) {
    return decay(t, 6) * (std::sin(2 * pi * f * t) + 0.4 * std::sin(2 * pi * 2.01 * f * t) * decay(t, 10) +
                          0.2 * std::sin(2 * pi * 3.02 * f * t) * decay(t, 16));
}

// Notes one after another, each `step` seconds apart, the last held.
Samples melody(const std::vector<double>& notes, double step, double hold, const std::function<double(double, double)>& voice) {
    double total = step * static_cast<double>(notes.size() - 1) + hold;
    return make(total, [&](double t) {
        double sum = 0;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            double start = step * static_cast<double>(i);
            if (t >= start) sum += voice(t - start, notes[i]);
        }
        return sum;
    });
}

void finish(Samples& s, bool fadeEnds) {
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    if (peak > 0) {
        for (double& v : s) v *= 0.8 / peak;
    }
    if (!fadeEnds) return;
    auto fade = std::min<std::size_t>(s.size() / 4, static_cast<std::size_t>(rate * 0.003));
    for (std::size_t i = 0; i < fade; ++i) {
        double k = static_cast<double>(i) / static_cast<double>(fade);
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeWav(const std::filesystem::path& file, const Samples& s) {
    std::ofstream out(file, std::ios::binary);
    auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);        // format chunk size
    put(out, 1, 2);         // PCM
    put(out, 1, 2);         // mono
    put(out, rate, 4);
    put(out, rate * 2, 4);  // bytes per second
    put(out, 2, 2);         // block align
    put(out, 16, 2);        // bits per sample
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (double v : s) {
        auto sample = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        put(out, static_cast<std::uint16_t>(sample), 2);
    }
    return static_cast<bool>(out);
}

struct Clip {
    const char* name;
    bool loops;  // a loop must not be faded at its ends
    std::function<Samples()> synth;
};

std::vector<Clip> clips() {
    return {
        {"shoot", false, [] {
             return make(0.12, [](double t) {
                 double f = 1200 * std::pow(0.25, t / 0.12);
                 return softSquare(f * t) * decay(t, 30);
             });
         }},
        {"beam_hum", true, [] {
             // Whole numbers of cycles in one second, so the clip loops without a seam.
             return make(1.0, [](double t) {
                 double tremolo = 0.8 + 0.2 * std::sin(2 * pi * 6 * t);
                 return tremolo * (std::sin(2 * pi * 110 * t) + 0.5 * std::sin(2 * pi * 220 * t) +
                                   0.25 * std::sin(2 * pi * 331 * t));
             });
         }},
        {"hit", false, [] {
             Noise n;
             return make(0.15, [&n](double t) {
                 return 0.6 * n.next() * decay(t, 45) + std::sin(2 * pi * 150 * t) * decay(t, 25);
             });
         }},
        {"ant_death", false, [] {
             Noise n;
             return make(0.35, [&n](double t) {
                 double f = 600 * std::pow(0.2, t / 0.35);
                 return (std::sin(2 * pi * f * t) + 0.3 * n.next()) * decay(t, 9);
             });
         }},
        {"build", false, [] {
             return make(0.5, [](double t) {
                 double thud = std::sin(2 * pi * 80 * t) * decay(t, 30);
                 double ding = t > 0.08 ? bell(t - 0.08, 1046.5) : 0;
                 double dong = t > 0.16 ? bell(t - 0.16, 1318.5) : 0;
                 return thud + 0.5 * ding + 0.5 * dong;
             });
         }},
        {"sell", false, [] {
             return make(0.4, [](double t) {
                 double a = bell(t, 1568);
                 double b = t > 0.07 ? bell(t - 0.07, 2093) : 0;
                 return a + b;
             });
         }},
        {"win", false, [] {
             return melody({523.25, 659.25, 783.99, 1046.5}, 0.14, 0.8,
                           [](double t, double f) { return triangle(f * t) * decay(t, 3.5) * std::min(1.0, t * 200); });
         }},
        {"lose", false, [] {
             return melody({392.0, 369.99, 349.23, 329.63}, 0.28, 0.9, [](double t, double f) {
                 double vibrato = 1 + 0.01 * std::sin(2 * pi * 5 * t);
                 return 0.6 * softSquare(f * vibrato * t) * decay(t, 2.5) * std::min(1.0, t * 100);
             });
         }},
        {"click", false, [] {
             Noise n;
             return make(0.04, [&n](double t) {
                 return (std::sin(2 * pi * 2000 * t) + 0.3 * n.next()) * decay(t, 150);
             });
         }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: synth_audio OUTDIR\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    for (const Clip& clip : clips()) {
        Samples s = clip.synth();
        finish(s, !clip.loops);
        std::filesystem::path file = dir / (std::string(clip.name) + ".wav");
        if (!writeWav(file, s)) {
            std::fprintf(stderr, "Cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("wrote %s (%.2f s)\n", file.c_str(), static_cast<double>(s.size()) / rate);
    }
    return 0;
}
