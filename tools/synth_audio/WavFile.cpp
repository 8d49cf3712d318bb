/*
 * Builds a complete WAV file in memory: a 44-byte header, then the samples, with numbers going
 * through put in the little-endian order the format requires.
 */
#include "WavFile.h"

#include <algorithm>
#include <cstdint>

namespace tw::synth {

namespace {
// Lowest byte first: 0x1234 in two bytes becomes 34 12.
void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

std::string WavFile::encode(const Samples& s, int rate) {
    std::string out;
    // Two bytes per sample: 3 samples give 6 data bytes, a RIFF size of 42 and a 50-byte file.
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    out.reserve(44 + dataBytes);
    out += "RIFF";
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);  // format chunk size
    put(out, 1, 2);   // PCM
    put(out, 1, 2);   // mono
    put(out, static_cast<std::uint32_t>(rate), 4);
    put(out, static_cast<std::uint32_t>(rate) * 2, 4);  // bytes per second
    put(out, 2, 2);                                      // block align
    put(out, 16, 2);                                     // bits per sample
    out += "data";
    put(out, dataBytes, 4);
    for (double v : s) {
        // Clamping first keeps loud input from wrapping round in 16 bits; 1.0 becomes 32767 and
        // -1.0 becomes -32767.
        const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        put(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

}  // namespace tw::synth
