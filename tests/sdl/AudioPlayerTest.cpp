#include "platform/sdl/AudioPlayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/system/Log.h"

namespace tw::sdl {
namespace {

struct DbCase {
    float db;
    int volume;
};

class MasterVolume : public ::testing::TestWithParam<DbCase> {};

TEST_P(MasterVolume, DecibelsMapToMixerVolume) {
    EXPECT_EQ(AudioPlayer::mixerVolume(AudioPlayer::gainFromDb(GetParam().db)), GetParam().volume);
}

// Gain is 10^(dB/20) on a scale of 128: -20 dB gives 0.1, hence 12.8, which rounds to 13. Levels
// above 0 dB are held at 128, and very low ones round to 0.
INSTANTIATE_TEST_SUITE_P(Levels, MasterVolume,
                         ::testing::Values(DbCase{0, 128}, DbCase{-6.0206f, 64}, DbCase{-20, 13}, DbCase{-80, 0},
                                           DbCase{-200, 0}, DbCase{12, 128}));

TEST(AudioPlayer, PlaysStopsAndForgetsEndedVoices) {
    AudioPlayer audio(TW_ASSET_DIR "/audio");
    ASSERT_TRUE(audio.available());
    Voice hum = audio.play("beam_hum", true);
    ASSERT_TRUE(hum.valid());
    EXPECT_TRUE(audio.playing(hum));
    audio.stop(hum);
    EXPECT_FALSE(audio.playing(hum));
    // A later sound on the same channel is not reached through the old handle.
    Voice next = audio.play("beam_hum", true);
    ASSERT_TRUE(next.valid());
    audio.stop(hum);
    EXPECT_TRUE(audio.playing(next));
    audio.setMasterVolumeDb(-6);
    EXPECT_EQ(Mix_MasterVolume(-1), 64);
}

// Many towers firing at once: a clip restarts at most once per gap and sounds
// on at most a few channels, the rest is dropped (a long clip, so none ends).
TEST(AudioPlayer, EffectsOfOneClipAreSpacedAndLimitedToAFewVoices) {
    AudioPlayer audio(TW_ASSET_DIR "/audio");
    ASSERT_TRUE(audio.available());
    const Uint32 first = SDL_GetTicks();
    EXPECT_TRUE(audio.playEffect("music_menu", 0.3f));
    const bool again = audio.playEffect("music_menu", 0.3f);
    // On a slow machine the second call may come after the gap and rightly start, so the refusal
    // is asserted only when the clock proves that both fell within it.
    if (SDL_GetTicks() - first < AudioPlayer::effectGapMs) {
        EXPECT_FALSE(again) << "within the gap";
    }
    EXPECT_TRUE(audio.playEffect("hit")) << "another clip has its own gap";
    int started = 1 + again;
    // Each try waits out the gap, so only the voice limit can refuse it.
    for (int i = 0; i < 6; ++i) {
        SDL_Delay(AudioPlayer::effectGapMs + 5);
        started += audio.playEffect("music_menu", 0.3f);
    }
    EXPECT_EQ(started, AudioPlayer::voicesPerEffect);
    // The extra one allows for "hit", which may still be sounding.
    EXPECT_LE(Mix_Playing(-1), AudioPlayer::voicesPerEffect + 1);
}

// The music and effects volumes scale the clips of their group, playing or
// started later, on top of each clip's own volume.
TEST(AudioPlayer, GroupVolumesScaleOnlyTheirOwnClips) {
    AudioPlayer audio(TW_ASSET_DIR "/audio");
    ASSERT_TRUE(audio.available());
    Voice music = audio.play("music_menu", true, 0.5f);
    ASSERT_TRUE(audio.playEffect("music_dec_21_1", 1));
    ASSERT_TRUE(music.valid());
    const int effectChannel = music.channel == 0 ? 1 : 0;
    audio.setGroupVolumeDb(AudioPlayer::Group::Music, -6.0206f);
    EXPECT_EQ(Mix_Volume(music.channel, -1), 32);
    EXPECT_EQ(Mix_Volume(effectChannel, -1), 128);
    audio.setGroupVolumeDb(AudioPlayer::Group::Effects, -80);
    EXPECT_EQ(Mix_Volume(effectChannel, -1), 0);
    audio.setVolume(music, 1);
    EXPECT_EQ(Mix_Volume(music.channel, -1), 64);
}

TEST(AudioPlayer, RefusesClipNamesThatAreNotPlainFileNames) {
    Log::clear();
    AudioPlayer audio(TW_ASSET_DIR "/audio");
    for (const char* name : {"../audio/click", "/etc/passwd", "sub/click", "", "click.wav"}) {
        EXPECT_FALSE(audio.play(name).valid()) << name;
    }
    EXPECT_TRUE(Log::contains("not a plain file name"));
}

TEST(AudioPlayer, MissingClipIsNamedOnceAndPlaysNothing) {
    Log::clear();
    AudioPlayer audio(TW_ASSET_DIR "/audio");
    EXPECT_FALSE(audio.play("no_such_clip").valid());
    EXPECT_FALSE(audio.play("no_such_clip").valid());
    int mentions = 0;
    for (const auto& line : Log::lines()) mentions += line.text.find("no_such_clip.wav") != std::string::npos;
    EXPECT_EQ(mentions, 1);
}

}  // namespace
}  // namespace tw::sdl
