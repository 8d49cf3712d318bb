#include "towers/nodeLocker.h"

#include "platform/time/Random.h"
#include "towers/nodes.h"

#include <algorithm>

namespace tw {

void nodeLocker::Awake() {
    // Never ask for more spots than the list can still lock, or the picking would not end.
    int toLock = std::min(Random::Range(minNumberToLock, maxNToLock), lockableCount());
    while (toLock > 0) {
        nodes* spot = node[Random::Range(0, static_cast<int>(node.size()))].get();
        if (!spot || spot->isLocked) continue;  // a pick that does not count
        spot->isLocked = true;
        --toLock;
    }
}

// Distinct spots of the list that are present and not yet locked.
int nodeLocker::lockableCount() const {
    int count = 0;
    for (std::size_t i = 0; i < node.size(); ++i) {
        const nodes* spot = node[i].get();
        if (!spot || spot->isLocked) continue;
        const bool seenBefore =
            std::any_of(node.begin(), node.begin() + static_cast<std::ptrdiff_t>(i),
                        [spot](const Ref<nodes>& earlier) { return earlier.get() == spot; });
        if (!seenBefore) ++count;
    }
    return count;
}

}  // namespace tw
