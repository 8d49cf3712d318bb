#pragma once
// The co-op ally's losing reaction, asked for by the near-the-cake sensor
// (gonnaDie). The ally behaviour implements it alongside allyRelay; the ally
// itself decides whether it reacts.

namespace tw {

class sadReaction {
public:
    virtual ~sadReaction() = default;
    virtual void getSad() = 0;
};

}  // namespace tw
