/*
 * Passes the main draws and scripted values to the current engine's RandomSource, and presentation
 * draws to its separate second stream. Seeding covers both streams, so one seed repeats both
 * sequences.
 */
#include "platform/time/Random.h"

#include "platform/engine/Engine.h"
#include "platform/time/RandomSource.h"

namespace tw {

namespace {
RandomSource& source() { return Engine::current().random(); }
}  // namespace

int Random::Range(int a, int b) { return source().range(a, b); }
float Random::Range(float a, float b) { return source().range(a, b); }
float Random::value() { return source().range(0.0f, 1.0f); }
void Random::InitState(std::uint64_t seed) {
    source().seed(seed);
    // The inverted seed differs from the main one for every value, so the two streams are not
    // seeded alike.
    Engine::current().presentationRandom().seed(~seed);
}
int Random::PresentationRange(int a, int b) { return Engine::current().presentationRandom().range(a, b); }
void Random::scriptInts(std::vector<int> values) { source().scriptInts(values); }
void Random::scriptFloats(std::vector<float> values) { source().scriptFloats(values); }
void Random::clearScript() { source().clearScript(); }

}  // namespace tw
