#pragma once
// 16-bit mono PCM WAV files, as bytes.

#include "Wave.h"

#include <string>

namespace tw::synth {

class WavFile {
public:
    static std::string encode(const Samples& s, int rate);
};

}  // namespace tw::synth
