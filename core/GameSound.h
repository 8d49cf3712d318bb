#pragma once
// The sounds of game events: which clip (a file in assets/audio, written by
// tools/synth_audio) and how loud. Every part of the game plays its events
// through this one table, so the mix is balanced in one place (a button's
// click is the UI's own, platform/ui/Button.h).

#include "platform/audio/AudioSource.h"

#include <string>
#include <string_view>

namespace tw {

class GameSound {
public:
    struct Cue {
        const char* clip;
        float volume;
    };

    static constexpr Cue build{"build", 0.6f};
    static constexpr Cue upgrade{"upgrade", 0.6f};
    static constexpr Cue sell{"sell", 0.5f};
    static constexpr Cue hit{"hit", 0.25f};
    static constexpr Cue explosion{"explosion", 0.45f};
    static constexpr Cue antDeath{"ant_death", 0.35f};
    static constexpr Cue tap{"tap", 0.5f};
    static constexpr Cue lifeLost{"life_lost", 0.7f};
    static constexpr Cue waveStart{"wave_start", 0.6f};
    static constexpr Cue panelOpen{"panel_open", 0.45f};
    // Shots are the most frequent sound, so the quietest.
    static constexpr float shotVolume = 0.22f;

    static void play(const Cue& cue) { AudioSource::PlayClip(cue.clip, cue.volume); }
    // The shot of a tower kind: clip "shot_" + the kind's name.
    static void playShot(std::string_view kind) { AudioSource::PlayClip("shot_" + std::string(kind), shotVolume); }
};

}  // namespace tw
