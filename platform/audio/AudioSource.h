#pragma once
// Plays a clip at its object. With playOnAwake it starts whenever it is
// enabled; disabling or destroying it stops it. `mixer` names the mixer its
// output goes through.

#include "platform/object/Behaviour.h"
#include "platform/render/Sprite.h"

#include <cstdint>
#include <string>

namespace tw {

class AudioSource : public Behaviour {
public:
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    std::string mixer = "Master";

    template <class V>
    void fields(V& v) {
        v("clip", clip);
        v("volume", volume);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
        v("mute", mute);
        v("mixer", mixer);
    }

    void OnEnable();
    void OnDisable();

    void Play();
    void Stop();
    bool isPlaying() const;
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    // A short sound of a game event that belongs to no source (a build, a
    // shot, a click), at `volume` in [0, 1]. The backend may drop it when the
    // same clip is already sounding often enough.
    static void PlayClip(const AudioClip& clip, float volume = 1);
    // The id the audio backend knows this source by.
    std::uint64_t backendId() const;
};

}  // namespace tw
