/*
 * Plays WAV clips on a fixed set of mixer channels and hands out handles that go stale once their
 * channel is reused. Both play and playEffect fetch the clip through chunk and end in start, which
 * picks a free channel and records the clip's group, volume, serial and looping flag in vectors
 * indexed by channel. Later calls on a handle pass through owns, which compares serials. If the
 * device could not be opened, calls leave the mixer alone, but master and group levels are still
 * remembered.
 */
#include "platform/sdl/AudioPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/system/Log.h"
#include "platform/sdl/AssetName.h"

namespace tw::sdl {

AudioPlayer::AudioPlayer(std::filesystem::path clipDirectory)
    : directory_(std::move(clipDirectory)),
      serials_(channels, 0),
      looping_(channels, false),
      groups_(channels, Group::Effects),
      volumes_(channels, 1) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("No sound (") + SDL_GetError() + "); playing without sound");
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::warning(std::string("No sound device (") + Mix_GetError() + "); playing without sound");
        // The destructor returns early while open_ is false, so the subsystem started above has to
        // be released here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(channels);
    // Must come before the next call, which skips the mixer while open_ is false.
    open_ = true;
    setMasterVolumeDb(masterDb_);  // SDL_mixer keeps the master volume of an earlier player
}

// The order matters: channels halt before their chunks are freed, and chunks are freed before the
// mixer closes.
AudioPlayer::~AudioPlayer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_) {
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failure is stored as null, so a bad clip costs one warning instead of one per attempt. The
// peak is measured once here because playEffect needs it at every start.
Mix_Chunk* AudioPlayer::chunk(std::string_view clip) {
    std::string name(clip);
    auto found = chunks_.find(name);
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* loaded = nullptr;
    if (!isPlainAssetName(clip)) {
        Log::warning("Sound clip name \"" + name + "\" is not a plain file name; not played");
    } else {
        std::filesystem::path file = directory_ / (name + ".wav");
        loaded = Mix_LoadWAV(file.c_str());
        if (!loaded) Log::warning("Cannot load sound clip " + file.string() + ": " + Mix_GetError());
    }
    chunks_.emplace(name, loaded);
    if (loaded) peaks_[loaded] = peakOf(*loaded);
    return loaded;
}

Voice AudioPlayer::play(std::string_view clip, bool loop, float volume) {
    if (!open_) return {};
    Mix_Chunk* c = chunk(clip);
    return c ? start(c, loop, volume, Group::Music) : Voice{};
}

bool AudioPlayer::playEffect(std::string_view clip, float volume) {
    if (!open_) return false;
    Mix_Chunk* c = chunk(clip);
    if (!c || voicesPlaying(c) >= voicesPerEffect || voicesPlaying(nullptr) >= effectVoices) return false;
    const float level = std::clamp(volume, 0.0f, 1.0f);
    // With two clips of peak 0.4 sounding at full volume, a third at full volume would reach 1.2
    // and is dropped, while at volume 0.25 it reaches 0.9 and may start. The new clip is counted
    // without the effects gain, which is at most 1, so the estimate errs high.
    if (peakSum() + peaks_[c] * level > 1.0f) return false;
    const std::uint32_t now = SDL_GetTicks();
    auto last = lastEffectStart_.find(c);
    // Unsigned subtraction stays right when the tick counter wraps round to 0.
    if (last != lastEffectStart_.end() && now - last->second < effectGapMs) return false;
    if (!start(c, false, volume, Group::Effects).valid()) return false;
    // Noted only after a real start, so a dropped effect does not hold back the next attempt.
    lastEffectStart_[c] = now;
    return true;
}

Voice AudioPlayer::start(Mix_Chunk* c, bool loop, float volume, Group group) {
    // The volume is set before the clip starts, so its first samples already have it.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= channels) return {};  // every channel busy: this sound is dropped
    // Group and volume are stored first because applyVolume reads them.
    groups_[static_cast<std::size_t>(channel)] = group;
    volumes_[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0f, 1.0f);
    applyVolume(channel);
    channel = loop ? Mix_FadeInChannel(channel, c, -1, musicFadeMs) : Mix_PlayChannel(channel, c, 0);
    if (channel < 0) return {};
    const auto index = static_cast<std::size_t>(channel);
    // A fresh serial for each start makes older handles to this channel stop matching.
    serials_[index] = nextSerial_;
    looping_[index] = loop;
    return {channel, nextSerial_++};
}

// Chunks hold the device's format, 16-bit samples here.
float AudioPlayer::peakOf(const Mix_Chunk& c) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(c.abuf);
    int peak = 0;
    for (Uint32 i = 0; i < c.alen / 2; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    return static_cast<float>(peak) / 32767.0f;
}

// Passing -1 to Mix_Volume only reads the channel's volume, which already includes the group gain.
// A clip of peak 0.8 at half volume adds 0.4.
float AudioPlayer::peakSum() const {
    float sum = 0;
    for (int channel = 0; channel < channels; ++channel) {
        if (!Mix_Playing(channel)) continue;
        const auto found = peaks_.find(Mix_GetChunk(channel));
        if (found != peaks_.end()) sum += found->second * static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
    }
    return sum;
}

int AudioPlayer::voicesPlaying(const Mix_Chunk* c) const {
    int count = 0;
    for (int channel = 0; channel < channels; ++channel) {
        // With null the test is whether the clip loops, not its group, so a one-shot clip started
        // by play also takes up effect room.
        const bool mine = c ? Mix_GetChunk(channel) == c : !looping_[static_cast<std::size_t>(channel)];
        count += Mix_Playing(channel) != 0 && mine;
    }
    return count;
}

// A clip that ended by itself keeps its serial until the channel is reused, so playing also asks
// the mixer.
bool AudioPlayer::owns(Voice voice) const {
    return open_ && voice.valid() && voice.channel < channels &&
           serials_[static_cast<std::size_t>(voice.channel)] == voice.serial;
}

void AudioPlayer::stop(Voice voice) {
    if (!owns(voice)) return;
    const auto index = static_cast<std::size_t>(voice.channel);
    // SDL_mixer will not fade out a channel whose volume is still 0 (a loop
    // that has only just begun fading in): halt that one at once.
    if (looping_[index]) Mix_FadeOutChannel(voice.channel, musicFadeMs);
    if (Mix_FadingChannel(voice.channel) != MIX_FADING_OUT) Mix_HaltChannel(voice.channel);
    // Serials handed out start at 1, so 0 disowns the handle at once, even while the fade is still
    // sounding.
    serials_[index] = 0;
}

bool AudioPlayer::playing(Voice voice) const { return owns(voice) && Mix_Playing(voice.channel) != 0; }

void AudioPlayer::setVolume(Voice voice, float volume) {
    if (!owns(voice)) return;
    volumes_[static_cast<std::size_t>(voice.channel)] = std::clamp(volume, 0.0f, 1.0f);
    applyVolume(voice.channel);
}

void AudioPlayer::applyVolume(int channel) {
    const auto index = static_cast<std::size_t>(channel);
    Mix_Volume(channel, mixerVolume(volumes_[index] * groupGains_[static_cast<int>(groups_[index])]));
}

void AudioPlayer::setGroupVolumeDb(Group group, float db) {
    groupGains_[static_cast<int>(group)] = gainFromDb(db);
    if (!open_) return;
    for (int channel = 0; channel < channels; ++channel)
        if (groups_[static_cast<std::size_t>(channel)] == group) applyVolume(channel);
}

void AudioPlayer::pauseAll() {
    if (open_) Mix_Pause(-1);
}

void AudioPlayer::resumeAll() {
    if (open_) Mix_Resume(-1);
}

// -20 dB gives 0.1, and +6 dB would give about 2 but is capped at 1.
float AudioPlayer::gainFromDb(float db) {
    if (!(db > silentDb)) return 0;  // also catches NaN
    return std::min(1.0f, std::pow(10.0f, db / 20.0f));
}

// A gain of 0.1 is 12.8 of 128 and rounds to 13.
int AudioPlayer::mixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void AudioPlayer::setMasterVolumeDb(float db) {
    masterDb_ = db;
    if (open_) Mix_MasterVolume(mixerVolume(gainFromDb(db)));
}

}  // namespace tw::sdl
