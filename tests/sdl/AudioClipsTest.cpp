// The clips the game plays are in assets/audio in the format the mixer
// expects: short 44.1 kHz clips of game events, and 22.05 kHz music loops.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(AudioClips, EveryClipIsMonoSixteenBitPcmOfItsKind) {
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TW_ASSET_DIR "/audio")) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        SDL_AudioSpec wav;
        Uint8* data = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(entry.path().c_str(), &wav, &data, &length), nullptr) << SDL_GetError();
        const bool music = name.rfind("music_", 0) == 0;
        EXPECT_EQ(wav.freq, music ? 22050 : 44100);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.format, AUDIO_S16LSB);
        EXPECT_GT(length, 0u);
        // Effects at most two seconds; music loops at most half a minute.
        EXPECT_LE(length, music ? 22050u * 2 * 30 : 44100u * 2 * 2);
        SDL_FreeWAV(data);
        ++clips;
    }
    EXPECT_GE(clips, 30);
}

}  // namespace
