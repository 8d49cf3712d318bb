#pragma once
// Sound through SDL2_mixer: clips are WAV files in one folder, named without
// extension ("shoot" is DIR/shoot.wav), loaded on first use and kept. Without
// a sound device everything still works and nothing is heard.

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tw::sdl {

// One playing clip. A handle whose clip has ended (and whose channel may
// since play something else) no longer reaches anything.
struct Voice {
    int channel = -1;
    std::uint32_t serial = 0;
    bool valid() const { return channel >= 0; }
};

class AudioPlayer {
public:
    static constexpr int channels = 32;
    static constexpr float silentDb = -80;  // at or below this the master volume is 0

    explicit AudioPlayer(std::filesystem::path clipDirectory);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    bool available() const { return open_; }

    // volume in [0, 1]. An unknown or unreadable clip logs a warning once and plays nothing.
    Voice play(std::string_view clip, bool loop = false, float volume = 1);
    void stop(Voice voice);
    bool playing(Voice voice) const;
    void setVolume(Voice voice, float volume);
    void pauseAll();
    void resumeAll();

    void setMasterVolumeDb(float db);
    float masterVolumeDb() const { return masterDb_; }

    // Linear gain of a level in decibels (0 dB = 1), capped at 1: the mixer cannot amplify.
    static float gainFromDb(float db);
    // The same as a mixer volume, 0 to MIX_MAX_VOLUME.
    static int mixerVolume(float gain);

private:
    Mix_Chunk* chunk(std::string_view clip);
    bool owns(Voice voice) const;

    std::filesystem::path directory_;
    bool open_ = false;
    float masterDb_ = 0;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // nullptr: failed once, not retried
    std::vector<std::uint32_t> serials_;
    std::uint32_t nextSerial_ = 1;
};

}  // namespace tw::sdl
