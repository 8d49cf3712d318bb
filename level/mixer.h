#pragma once
// Picks one of its clips at random when created and plays it on its source.

#include "platform/audio/AudioSource.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

#include <vector>

namespace tw {

class mixer : public Behaviour {
public:
    Ref<AudioSource> source;
    std::vector<AudioClip> clips;

    template <class V>
    void fields(V& v) {
        v("source", source);
        v("clips", clips);
    }

    void Awake();
};

}  // namespace tw
