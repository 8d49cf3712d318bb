// The sound of a busy level, taken from SDL's disk audio driver: with the
// music playing and every tower kind firing, ants dying and shells exploding
// as often as the game could ask, the mixed output never reaches full scale
// (no clipping), because each clip sounds on only a few voices. And the
// player's mute silences everything, and the music volume lowers the music.
#include "core/GameSound.h"
#include "platform/audio/AudioMixer.h"
#include "platform/sdl/AudioPlayer.h"
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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

// What the sound output writes while `play` runs on a player of the game's clips.
std::vector<std::int16_t> recorded(const std::function<void(AudioPlayer&)>& play) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("tw_loudness_" + std::to_string(getpid()) + ".raw");
    const char* before = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    const std::string driver = before ? before : "";
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        AudioPlayer audio(TW_ASSET_DIR "/audio");
        EXPECT_TRUE(audio.available());
        if (audio.available()) play(audio);
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, before ? driver.c_str() : nullptr);
    const std::vector<std::int16_t> samples = samplesOf(file);
    std::filesystem::remove(file);
    return samples;
}

// The loudest of the first `count` samples (all by default).
int peakOf(const std::vector<std::int16_t>& samples, std::size_t count = SIZE_MAX) {
    int peak = 0;
    for (std::size_t i = 0; i < std::min(count, samples.size()); ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

// A second of the menu's music (played once, so without the fade-in of a
// loop) after `setUp` set the mixer, with one shot fired every 50 ms.
std::vector<std::int16_t> musicAndShots(const std::function<void(SdlAudioBackend&)>& setUp) {
    return recorded([&](AudioPlayer& audio) {
        SdlAudioBackend backend(audio);
        setUp(backend);
        backend.play(1, "music_menu", 1, false);
        const Uint32 start = SDL_GetTicks();
        while (SDL_GetTicks() - start < 1000) {
            backend.playOneShot("shot_slipper", GameSound::shotVolume);
            SDL_Delay(50);
        }
    });
}

TEST(AudioLoudness, TwoHundredTowersFiringDoNotClip) {
    const std::vector<std::int16_t> samples = recorded([](AudioPlayer& audio) {
        audio.play("music_dec_21_1", true, 1);
        const char* kinds[] = {"slipper", "boot", "mag", "flu", "tapflu", "poison"};
        const Uint32 start = SDL_GetTicks();
        while (SDL_GetTicks() - start < 1500) {  // 1.5 s, a request of each every 5 ms
            for (const char* kind : kinds) audio.playEffect(std::string("shot_") + kind, GameSound::shotVolume);
            for (const GameSound::Cue& cue : {GameSound::hit, GameSound::explosion, GameSound::antDeath, GameSound::tap})
                audio.playEffect(cue.clip, cue.volume);
            SDL_Delay(5);
        }
    });
    // The driver writes as its thread gets to run: a loaded machine may write less.
    ASSERT_GT(samples.size(), 8820u);
    int clipped = 0, loud = 0;
    for (std::int16_t s : samples) {
        clipped += s >= 32767 || s <= -32767;
        loud += s > 3000 || s < -3000;
    }
    EXPECT_EQ(clipped, 0) << "peak " << peakOf(samples);
    EXPECT_GT(loud, 100) << "and it is not silent (" << samples.size() << " samples)";
}

// Muted (the master level at silence) nothing sounds, music or effects.
TEST(AudioLoudness, MutedTheOutputIsSilent) {
    const std::vector<std::int16_t> samples = musicAndShots(
        [](SdlAudioBackend& b) { b.setMixerParameter(AudioMixer::defaultMixer, AudioMixer::masterVolume, AudioMixer::minimumDecibels); });
    ASSERT_GT(samples.size(), 4410u);
    EXPECT_EQ(peakOf(samples), 0);
}

// The music turned down 20 dB (a tenth) with the effects turned off: the
// output is about a tenth of the music at full volume.
TEST(AudioLoudness, TheMusicVolumeLowersTheMusic) {
    const auto musicOnly = [](float musicDb) {
        return musicAndShots([musicDb](SdlAudioBackend& b) {
            b.setMixerParameter(AudioMixer::defaultMixer, AudioMixer::effectsVolume, AudioMixer::minimumDecibels);
            b.setMixerParameter(AudioMixer::defaultMixer, AudioMixer::musicVolume, musicDb);
        });
    };
    // From the first sound on (the music may start a little later in one
    // recording than in the other), for as long as both recorded.
    const auto fromOnset = [](std::vector<std::int16_t> samples) {
        samples.erase(samples.begin(), std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; }));
        return samples;
    };
    const std::vector<std::int16_t> atFull = fromOnset(musicOnly(0));
    const std::vector<std::int16_t> turnedDown = fromOnset(musicOnly(-20));
    const std::size_t both = std::min(atFull.size(), turnedDown.size());
    ASSERT_GT(both, 4410u);
    const int full = peakOf(atFull, both);
    const int lowered = peakOf(turnedDown, both);
    ASSERT_GT(full, 3000) << "the music sounds";
    EXPECT_GT(lowered, 0);
    EXPECT_LT(lowered, full / 5);
}

}  // namespace
}  // namespace tw::sdl
