/*
 * Renders a music loop from a style: its scale, chords, lead voice, beat and seed. render() adds
 * pad, bass, lead and beat bar by bar into one buffer of fixed length, and add() wraps at its end,
 * so the tail of the last bar sounds over the first. Only the lead draws from noise_, and its
 * scale degree carries over from bar to bar, so the bars must be rendered in order to give the
 * same tune.
 */
#include "MusicTrack.h"

#include "core/Seasons.h"

#include <algorithm>

namespace tw::synth {

namespace {

// Semitones above the tonic for each step of a scale; degreeNote counts on there being seven.
constexpr std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> dorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> lydian{0, 2, 4, 6, 7, 9, 11};
constexpr std::array<int, 7> mixolydian{0, 2, 4, 5, 7, 9, 10};

using L = MusicTrack::Lead;
using B = MusicTrack::Beat;

}  // namespace

// Chords are scale steps counted from 0: {0, 3, 6, 4} in dorian on 57 has the roots 57, 62, 67 and
// 64. An unknown season gives an empty list.
std::vector<MusicTrack::Style> MusicTrack::stylesOf(const std::string& season) {
    // Autumn: warm dorian minor, woody clicks. December: bells and sleigh
    // bells in a major key. January: icy lydian glass over a soft beat.
    if (season == "oct_21")
        return {{"music_oct_21_1", 108, 57, dorian, {0, 3, 6, 4}, L::pluck, B::woody, 11},
                {"music_oct_21_2", 116, 55, dorian, {0, 6, 3, 4}, L::flute, B::woody, 12},
                {"music_oct_21_3", 100, 57, dorian, {0, 4, 3, 6}, L::pluck, B::soft, 13}};
    if (season == "dec_21")
        return {{"music_dec_21_1", 124, 60, major, {0, 5, 3, 4}, L::bell, B::sleigh, 21},
                {"music_dec_21_2", 112, 62, major, {0, 3, 4, 0}, L::bell, B::sleigh, 22},
                {"music_dec_21_3", 132, 58, mixolydian, {0, 6, 3, 0}, L::pluck, B::sleigh, 23}};
    if (season == "jan_22")
        return {{"music_jan_22_1", 96, 64, lydian, {0, 1, 4, 0}, L::glass, B::soft, 31},
                {"music_jan_22_2", 104, 62, lydian, {0, 4, 1, 5}, L::glass, B::soft, 32},
                {"music_jan_22_3", 92, 65, major, {0, 2, 3, 4}, L::flute, B::soft, 33}};
    if (season == "menu") return {{"music_menu", 118, 60, major, {0, 4, 5, 3}, L::pluck, B::bright, 41}};
    return {};
}

std::vector<MusicTrack::Style> MusicTrack::all() {
    std::vector<Style> styles;
    for (const Season& season : seasons)
        for (Style& s : stylesOf(std::string(season.key))) styles.push_back(std::move(s));
    for (Style& s : stylesOf("menu")) styles.push_back(std::move(s));
    return styles;
}

MusicTrack::MusicTrack(const Style& style) : style_(style), noise_(style.seed) {
    const double seconds = bars * 4 * beatSeconds();
    // This size is the loop length add() wraps at, so it must not change afterwards.
    loop_.assign(static_cast<std::size_t>(seconds * rate), 0.0);
}

Samples MusicTrack::render(const Style& style) {
    MusicTrack track(style);
    // Matters only if the first bar opens with a rest; otherwise the lead replaces it at once with
    // a chord note.
    int degree = 4;
    for (int bar = 0; bar < bars; ++bar) {
        track.pad(bar);
        track.bass(bar);
        track.lead(bar, degree);
        track.beat(bar);
    }
    // No fade at the ends, since the track repeats.
    Wave::finish(track.loop_, rate, 0.5, false);
    return std::move(track.loop_);
}

int MusicTrack::degreeNote(int degree) const {
    // Integer division rounds towards zero, so 6 is taken off negative degrees to round down and
    // keep step within 0 to 6. In major on 60, degree 9 is 60 + 12 + 4 = 76 and degree -1 is 60 -
    // 12 + 11 = 59.
    const int octave = (degree >= 0 ? degree : degree - 6) / 7;
    const int step = degree - octave * 7;
    return style_.tonic + 12 * octave + style_.scale[static_cast<std::size_t>(step)];
}

// voice gets the seconds since the note's start and is not kept after the call, so callers may
// capture locals by reference.
void MusicTrack::add(double start, double seconds, const std::function<double(double)>& voice) {
    const auto first = static_cast<std::size_t>(start * rate);
    const auto count = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < count; ++i)
        loop_[(first + i) % loop_.size()] += voice(static_cast<double>(i) / rate);
}

void MusicTrack::pad(int bar) {
    const int root = style_.chords[static_cast<std::size_t>(bar % 4)];
    const double length = 4 * beatSeconds();
    // Every other scale step from the root makes a triad: root 0 in major on 60 gives 60, 64 and
    // 67, each then played an octave lower.
    for (int third = 0; third < 3; ++third) {
        const double f = Wave::midi(degreeNote(root + 2 * third) - 12);
        add(bar * length, length + 0.4, [f, length](double t) {
            // Swells in over 0.25 s, holds to the end of the bar and dies away in the extra 0.4 s,
            // under the next chord.
            const double swell = std::min(1.0, t / 0.25) * (t > length ? Wave::decay(t - length, 12) : 1.0);
            return 0.08 * swell * (std::sin(2 * pi * f * t) + 0.3 * Wave::triangle(f * 2 * t));
        });
    }
}

void MusicTrack::bass(int bar) {
    const double f = Wave::midi(degreeNote(style_.chords[static_cast<std::size_t>(bar % 4)]) - 24);
    // Strikes on the first and third beat, each note filling the two beats up to the next.
    for (int beat = 0; beat < 4; beat += 2)
        add((bar * 4 + beat) * beatSeconds(), 2 * beatSeconds(), [f](double t) {
            return 0.3 * Wave::softSquare(f * t) * Wave::decay(t, 3) * std::min(1.0, t * 300);
        });
}

// A random walk over the scale on eighth notes, pulled towards the bar's chord.
void MusicTrack::lead(int bar, int& degree) {
    // One octave up, to bring the chord into the lead's range of 5 to 14.
    const int chord = style_.chords[static_cast<std::size_t>(bar % 4)] + 7;
    const double eighth = beatSeconds() / 2;
    for (int step = 0; step < 8; ++step) {
        // About three steps in ten are silent. A rest skips the draws below, so changing any draw
        // here alters the rest of the tune.
        if (noise_.below(10) < 3) continue;  // a rest
        degree += noise_.below(5) - 2;
        // The bar's first step drops the walk and takes the chord's root, third or fifth: chord 4
        // gives 11, 13 or 15, the last then clamped to 14.
        if (step == 0) degree = chord + 2 * noise_.below(3);
        degree = std::clamp(degree, 5, 14);
        const double f = Wave::midi(degreeNote(degree));
        // The walk goes on at the next eighth even after a note of two, so notes may overlap.
        const double length = eighth * (1 + noise_.below(2));
        add((bar * 8 + step) * eighth, length + 0.5, [this, f](double t) { return leadVoice(t, f); });
    }
}

double MusicTrack::leadVoice(double t, double f) const {
    const double attack = std::min(1.0, t * 200);
    switch (style_.lead) {
    case Lead::pluck:
        return 0.22 * attack * Wave::decay(t, 7) * (Wave::triangle(f * t) + 0.3 * std::sin(4 * pi * f * t));
    case Lead::bell: return 0.2 * Wave::bell(t, f);
    case Lead::flute:
        return 0.18 * std::min(1.0, t * 20) * Wave::decay(t, 4) * std::sin(2 * pi * f * t * (1 + 0.004 * std::sin(2 * pi * 5 * t)));
    case Lead::glass:
        // 2.76 is no whole multiple of the note, which gives the glassy ring; that overtone also
        // dies away sooner than the note.
        return 0.16 * attack * Wave::decay(t, 3) * (std::sin(2 * pi * f * t) + 0.5 * std::sin(2 * pi * 2.76 * f * t) * Wave::decay(t, 9));
    }
    return 0;
}

void MusicTrack::beat(int bar) {
    const double b = beatSeconds();
    for (int beat = 0; beat < 4; ++beat) {
        const double at = (bar * 4 + beat) * b;
        // The drum's frequency factor starts at 55 x 4 = 220 and halves every eighth of a second.
        // Only the bright beat has it on all four beats.
        if (beat % 2 == 0 || style_.beat == Beat::bright)
            add(at, 0.25, [](double t) { return 0.35 * std::sin(2 * pi * 55 * std::pow(2.0, -t * 8) * t * 4) * Wave::decay(t, 18); });
        const double off = at + b / 2;
        // A generator for each beat leaves noise_ to the lead, so changing the beat keeps the
        // tune. The factor 977 keeps tracks with neighbouring seeds from sharing noise while they
        // have fewer than 977 beats.
        Noise hiss(style_.seed * 977 + static_cast<std::uint64_t>(bar * 4 + beat));
        switch (style_.beat) {
        case Beat::woody:
            add(off, 0.08, [](double t) { return 0.12 * std::sin(2 * pi * 900 * t) * Wave::decay(t, 60); });
            break;
        case Beat::sleigh:
            // Both shakes draw from the same generator, so the second is not a copy of the first.
            for (int shake = 0; shake < 2; ++shake)
                add(off + shake * b / 4, 0.12, [&hiss](double t) { return 0.07 * hiss.next() * Wave::decay(t, 35); });
            break;
        case Beat::soft:
            add(off, 0.1, [&hiss](double t) { return 0.04 * hiss.next() * Wave::decay(t, 40); });
            break;
        case Beat::bright:
            add(off, 0.06, [&hiss](double t) { return 0.08 * hiss.next() * Wave::decay(t, 70); });
            break;
        }
    }
}

}  // namespace tw::synth
