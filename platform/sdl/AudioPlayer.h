#pragma once
// Sound through SDL2_mixer: clips are WAV files in one folder, named without
// extension ("hit" is DIR/hit.wav), loaded on first use and kept. Without
// a sound device everything still works and nothing is heard.
//
// Looping clips (music) fade in when they start and fade out when they are
// stopped, so one scene's music crossfades into the next one's. Short sounds
// of game events are limited so that two hundred towers firing at once stay a
// clear sound rather than a wall of clipped noise: a clip sounds on at most
// `voicesPerEffect` channels at once and starts at most once per
// `effectGapMs`, and all effects together use at most `effectVoices`
// channels. And an effect starts only while the loudest the mix could then
// reach (the sum of every playing clip's peak at its channel's volume) stays
// at full scale, so even clips that start in the same instant and peak
// together cannot clip. Further starts are dropped.
//
// Clips of sources (music and jingles, started by play) and short sounds of
// game events (playEffect) have a volume each on top of the master volume,
// so the player can turn the music down and keep the effects.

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
    static constexpr int voicesPerEffect = 3;
    static constexpr int effectVoices = 10;  // all effects together
    static constexpr std::uint32_t effectGapMs = 45;
    static constexpr int musicFadeMs = 900;
    static constexpr float silentDb = -80;  // at or below this the master volume is 0

    explicit AudioPlayer(std::filesystem::path clipDirectory);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    bool available() const { return open_; }

    // volume in [0, 1]. An unknown or unreadable clip logs a warning once and plays nothing.
    Voice play(std::string_view clip, bool loop = false, float volume = 1);
    // A short sound of a game event, within the limits above; false when it was dropped.
    bool playEffect(std::string_view clip, float volume = 1);
    // Halts a short clip; fades a looping one out. Either way the handle no longer reaches it.
    void stop(Voice voice);
    bool playing(Voice voice) const;
    void setVolume(Voice voice, float volume);
    void pauseAll();
    void resumeAll();

    void setMasterVolumeDb(float db);
    float masterVolumeDb() const { return masterDb_; }
    enum class Group { Music, Effects };
    // The volume of one group; playing clips of the group change at once.
    void setGroupVolumeDb(Group group, float db);

    // Linear gain of a level in decibels (0 dB = 1), capped at 1: the mixer cannot amplify.
    static float gainFromDb(float db);
    // The same as a mixer volume, 0 to MIX_MAX_VOLUME.
    static int mixerVolume(float gain);

private:
    Mix_Chunk* chunk(std::string_view clip);
    bool owns(Voice voice) const;
    // Channels playing `c`, or (nullptr) playing any effect.
    int voicesPlaying(const Mix_Chunk* c) const;
    // The sum of the peaks of what plays now, each at its channel's volume (1 is full scale).
    float peakSum() const;
    static float peakOf(const Mix_Chunk& c);
    Voice start(Mix_Chunk* c, bool loop, float volume, Group group);
    // Sets a channel to a clip's own volume times its group's.
    void applyVolume(int channel);

    std::filesystem::path directory_;
    bool open_ = false;
    float masterDb_ = 0;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // nullptr: failed once, not retried
    std::vector<std::uint32_t> serials_;
    std::vector<bool> looping_;
    std::vector<Group> groups_;     // of each channel's last clip
    std::vector<float> volumes_;    // each channel's clip's own volume, 0..1
    float groupGains_[2] = {1, 1};  // by Group
    std::unordered_map<const Mix_Chunk*, std::uint32_t> lastEffectStart_;  // SDL ticks
    std::unordered_map<const Mix_Chunk*, float> peaks_;                     // of each loaded clip, 0..1
    std::uint32_t nextSerial_ = 1;
};

}  // namespace tw::sdl
