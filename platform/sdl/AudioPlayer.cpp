#include "platform/sdl/AudioPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/system/Log.h"
#include "platform/sdl/AssetName.h"

namespace tw::sdl {

AudioPlayer::AudioPlayer(std::filesystem::path clipDirectory)
    : directory_(std::move(clipDirectory)), serials_(channels, 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("No sound (") + SDL_GetError() + "); playing without sound");
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::warning(std::string("No sound device (") + Mix_GetError() + "); playing without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(channels);
    open_ = true;
}

AudioPlayer::~AudioPlayer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_) {
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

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
    return loaded;
}

Voice AudioPlayer::play(std::string_view clip, bool loop, float volume) {
    if (!open_) return {};
    Mix_Chunk* c = chunk(clip);
    if (!c) return {};
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= channels) return {};  // every channel busy: this sound is dropped
    Mix_Volume(channel, mixerVolume(std::clamp(volume, 0.0f, 1.0f)));
    serials_[static_cast<std::size_t>(channel)] = nextSerial_;
    return {channel, nextSerial_++};
}

bool AudioPlayer::owns(Voice voice) const {
    return open_ && voice.valid() && voice.channel < channels &&
           serials_[static_cast<std::size_t>(voice.channel)] == voice.serial;
}

void AudioPlayer::stop(Voice voice) {
    if (owns(voice)) Mix_HaltChannel(voice.channel);
}

bool AudioPlayer::playing(Voice voice) const { return owns(voice) && Mix_Playing(voice.channel) != 0; }

void AudioPlayer::setVolume(Voice voice, float volume) {
    if (owns(voice)) Mix_Volume(voice.channel, mixerVolume(std::clamp(volume, 0.0f, 1.0f)));
}

void AudioPlayer::pauseAll() {
    if (open_) Mix_Pause(-1);
}

void AudioPlayer::resumeAll() {
    if (open_) Mix_Resume(-1);
}

float AudioPlayer::gainFromDb(float db) {
    if (!(db > silentDb)) return 0;  // also catches NaN
    return std::min(1.0f, std::pow(10.0f, db / 20.0f));
}

int AudioPlayer::mixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void AudioPlayer::setMasterVolumeDb(float db) {
    masterDb_ = db;
    if (open_) Mix_MasterVolume(mixerVolume(gainFromDb(db)));
}

}  // namespace tw::sdl
