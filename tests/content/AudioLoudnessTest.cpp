// The sound of a busy level, taken from SDL's disk audio driver: with the
// music playing and every tower kind firing, ants dying and shells exploding
// as often as the game could ask, the mixed output never reaches full scale
// (no clipping), because each clip sounds on only a few voices.
#include "core/GameSound.h"
#include "platform/sdl/AudioPlayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tw::sdl {
namespace {

std::vector<std::int16_t> samplesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t s = 0;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    return samples;
}

TEST(AudioLoudness, TwoHundredTowersFiringDoNotClip) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("tw_loudness_" + std::to_string(getpid()) + ".raw");
    const char* before = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    const std::string driver = before ? before : "";
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        AudioPlayer audio(TW_ASSET_DIR "/audio");
        ASSERT_TRUE(audio.available());
        audio.play("music_dec_21_1", true, 1);
        const char* kinds[] = {"slipper", "boot", "mag", "flu", "tapflu", "poison"};
        const Uint32 start = SDL_GetTicks();
        while (SDL_GetTicks() - start < 1500) {  // 1.5 s, a request of each every 5 ms
            for (const char* kind : kinds) audio.playEffect(std::string("shot_") + kind, GameSound::shotVolume);
            for (const GameSound::Cue& cue : {GameSound::hit, GameSound::explosion, GameSound::antDeath, GameSound::tap})
                audio.playEffect(cue.clip, cue.volume);
            SDL_Delay(5);
        }
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, before ? driver.c_str() : nullptr);
    const std::vector<std::int16_t> samples = samplesOf(file);
    std::filesystem::remove(file);
    // The driver writes as its thread gets to run: a loaded machine may write less.
    ASSERT_GT(samples.size(), 8820u);
    int clipped = 0, loud = 0, peak = 0;
    for (std::int16_t s : samples) {
        clipped += s >= 32767 || s <= -32767;
        loud += s > 3000 || s < -3000;
        peak = std::max(peak, std::abs(int{s}));
    }
    EXPECT_EQ(clipped, 0) << "peak " << peak;
    EXPECT_GT(loud, 100) << "and it is not silent (" << samples.size() << " samples)";
}

}  // namespace
}  // namespace tw::sdl
