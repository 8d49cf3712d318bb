#include "platform/sdl/AudioPlayer.h"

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
