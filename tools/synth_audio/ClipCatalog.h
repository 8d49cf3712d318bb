#pragma once
// Every sound file of the game: the short clips of game events (44.1 kHz)
// and the music loops (MusicTrack, 22.05 kHz), each as the bytes of its WAV
// file. The same build gives the same bytes, so a test can compare the
// committed files in assets/audio with this output.

#include <map>
#include <string>

namespace tw::synth {

class ClipCatalog {
public:
    static constexpr int effectRate = 44100;
    // File name ("build.wav") to its bytes.
    static std::map<std::string, std::string> files();
};

}  // namespace tw::synth
