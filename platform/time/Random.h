#pragma once
// The one random source of the current engine: seedable, and scriptable so a
// test can dictate the next draws.

#include <cstdint>
#include <vector>

namespace tw {

class Random {
public:
    // An integer in [a, b); a when b <= a.
    static int Range(int a, int b);
    // A float in [a, b] (both ends included).
    static float Range(float a, float b);
    // A float in [0, 1].
    static float value();
    // Seeds the main stream and, from the same seed, the presentation stream.
    static void InitState(std::uint64_t seed);
    // An integer in [a, b) from a second stream, for choices that change only
    // what is heard or seen (which music track plays): drawing it never
    // shifts the draws the simulation makes. Not scripted.
    static int PresentationRange(int a, int b);

    // The next integer draws return these values in order (then the
    // generator resumes). A scripted value outside [a, b) is clamped into it
    // and a warning logged.
    static void scriptInts(std::vector<int> values);
    // The next float draws return these values in order, clamped into [a, b].
    static void scriptFloats(std::vector<float> values);
    static void clearScript();
};

}  // namespace tw
