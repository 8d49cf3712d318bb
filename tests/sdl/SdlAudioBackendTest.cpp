#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace tw::sdl {
namespace {

TEST(SdlAudioBackend, EachSourcePlaysOneClipAndMasterVolIsTheMasterVolume) {
    AudioPlayer player(TW_ASSET_DIR "/audio");
    ASSERT_TRUE(player.available());
    SdlAudioBackend backend(player);
    backend.play(7, "beam_hum", 1, true);
    EXPECT_TRUE(backend.isPlaying(7));
    SDL_Delay(60);  // far enough into its fade-in to fade out
    EXPECT_FALSE(backend.isPlaying(8));
    backend.play(7, "win", 1, false);  // replaces the hum on the same source; the hum fades out
    EXPECT_TRUE(backend.isPlaying(7));
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_FadingChannel(0), MIX_FADING_OUT);
    backend.stop(7);
    EXPECT_FALSE(backend.isPlaying(7));

    backend.setMixerParameter("Master", "masterVol", -6.0206f);
    EXPECT_EQ(Mix_MasterVolume(-1), 64);
    backend.setMixerParameter("Master", "musicVol", -80);  // not a master level: no change
    EXPECT_EQ(Mix_MasterVolume(-1), 64);
    backend.setMixerParameter("Master", "masterVol", -80);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
}

}  // namespace
}  // namespace tw::sdl
