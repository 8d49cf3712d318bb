#pragma once
// Takes a few items out of a long list kept sorted by a key (creation or
// start order) without reading the items that stay: each leaving item is
// found by binary search on its key, and the stretches between the leaving
// ones are moved down as pointers, in one pass. Keys are unique; `leaving`
// must be sorted by the same key, and an item of it that is not in the list
// is passed over.

#include <algorithm>
#include <span>
#include <vector>

namespace tw {

template <class T, class Key>
void eraseSorted(std::vector<T*>& list, std::span<T* const> leaving, Key key) {
    const auto end = list.end();
    auto kept = end;  // where the next stretch that stays goes; end until an item has left
    auto from = list.begin();
    for (T* item : leaving) {
        const auto at = std::lower_bound(from, end, key(item), [&](const T* o, const auto& k) { return key(o) < k; });
        if (at == end || *at != item) continue;
        kept = kept == end ? at : std::move(from, at, kept);
        from = at + 1;
    }
    if (kept != end) list.erase(std::move(from, end, kept), end);
}

}  // namespace tw
