// The clips the game plays are in assets/audio in the format the mixer expects.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class AudioClip : public ::testing::TestWithParam<const char*> {};

TEST_P(AudioClip, IsShortMonoSixteenBitPcm) {
    std::string file = std::string(TW_ASSET_DIR "/audio/") + GetParam() + ".wav";
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(file.c_str(), &wav, &data, &length), nullptr) << file << ": " << SDL_GetError();
    EXPECT_EQ(wav.freq, 44100);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.format, AUDIO_S16LSB);
    EXPECT_GT(length, 0u);
    EXPECT_LE(length, 44100u * 2 * 2);  // at most two seconds
    SDL_FreeWAV(data);
}

INSTANTIATE_TEST_SUITE_P(Game, AudioClip,
                         ::testing::Values("shoot", "beam_hum", "hit", "ant_death", "build", "sell", "win", "lose",
                                           "click"));

}  // namespace
