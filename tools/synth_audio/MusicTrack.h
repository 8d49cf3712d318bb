#pragma once
// A looping music track: eight bars of pad, bass, lead and beat in one
// style. Notes that ring past the end of the loop wrap round to its start,
// so the track loops without a seam. Each season has its own styles (key,
// scale, tempo, timbres), so the seasons sound different; the seed varies the
// melody between the tracks of one season.

#include "Noise.h"
#include "Wave.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw::synth {

class MusicTrack {
public:
    enum class Lead { pluck, bell, flute, glass };
    enum class Beat { woody, sleigh, soft, bright };

    struct Style {
        std::string name;  // clip name, e.g. "music_oct_21_1"
        double bpm;
        int tonic;                 // MIDI note of the key's tonic
        std::array<int, 7> scale;  // semitones above the tonic
        std::array<int, 4> chords; // scale degree (0-based) of each bar's chord, repeated
        Lead lead;
        Beat beat;
        std::uint64_t seed;
    };

    static constexpr int rate = 22050;
    static constexpr int bars = 8;

    // The tracks of a season ("oct_21", ...; every season with levels has
    // some) or of "menu"; empty for a season without levels or an unknown name.
    static std::vector<Style> stylesOf(const std::string& season);
    // Every track of every season and the menu.
    static std::vector<Style> all();
    static Samples render(const Style& style);

private:
    MusicTrack(const Style& style);
    double beatSeconds() const { return 60.0 / style_.bpm; }
    int degreeNote(int degree) const;  // MIDI note of a scale degree (may be negative or past 7)
    void add(double start, double seconds, const std::function<double(double)>& voice);
    void pad(int bar);
    void bass(int bar);
    void lead(int bar, int& degree);
    void beat(int bar);
    double leadVoice(double t, double f) const;

    Style style_;
    Samples loop_;
    Noise noise_;
};

}  // namespace tw::synth
