#pragma once
// A list of pointers kept in the order they were added (creation or start
// order: each item's key grows with it), read as one contiguous range, that
// items leave in batches without moving the whole list: the items are kept
// in [first, end) of a buffer, and a batch that leaves near the front closes
// its gaps by moving the items before it up (the front of the range moves
// back), one near the back by moving the items after it down. Where a batch
// is spread out, the longest stretch that stays between two of its items
// stays put, the items before it move up and the items after it move down.
// So ants that die oldest first, and projectiles and effects that go soon
// after they came, cost what leaves, not what stays; and each leaving item is
// looked for from both ends of the rest of the list at once, in steps that
// double, so one near either end is found in a few reads.
//
// The buffer keeps an eighth of itself as room: it grows to twice its size
// once the items pass seven eighths of it. So when the end reaches the
// buffer's capacity, the room in front is at least a seventh of the items
// and they move down (paid for by the items that left), and a list whose
// items come and go at the same rate never allocates.

#include "platform/object/KeepRoom.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace tw {

template <class T>
class OrderedList {
public:
    std::span<T* const> items() const { return {slots_.data() + first_, size()}; }
    operator std::span<T* const>() const { return items(); }
    std::size_t size() const { return slots_.size() - first_; }
    bool empty() const { return size() == 0; }
    T* const* begin() const { return slots_.data() + first_; }
    T* const* end() const { return slots_.data() + slots_.size(); }
    T* operator[](std::size_t i) const { return slots_[first_ + i]; }
    T* back() const { return slots_.back(); }

    // `item`'s key must be greater than every key in the list.
    void push_back(T* item) {
        makeRoomForOne();
        slots_.push_back(item);
    }

    // Puts `item` in its place by `key` (at the end when its key is the
    // greatest, as it is for an item made last).
    template <class Key>
    void insertSorted(T* item, Key key) {
        if (empty() || key(back()) < key(item)) {
            push_back(item);
            return;
        }
        makeRoomForOne();
        slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(lowerBound(first_, key(item), key)), item);
    }

    // Takes out the items of `leaving` (sorted by `key`, which orders the
    // list; keys are unique); an item that is not in the list is passed over.
    template <class Key>
    void eraseSorted(std::span<T* const> leaving, Key key) {
        if (!findLeaving(leaving, key)) return;
        const std::size_t split = longestStayingStretch();
        closeGapsUpwards(split);
        closeGapsDownwards(split);
        at_.clear();
    }

    void clear() {
        slots_.clear();
        first_ = 0;
    }

private:
    template <class Key>
    bool findLeaving(std::span<T* const> leaving, Key key) {
        at_.clear();
        std::size_t from = first_;
        for (T* item : leaving) {
            const std::size_t at = lowerBound(from, key(item), key);
            if (at == slots_.size() || slots_[at] != item) continue;
            at_.push_back(at);
            from = at + 1;
        }
        return !at_.empty();
    }

    // The first place at or after `from` whose key is not less than `k`: a
    // read from the front and one from the back of what is left, each step
    // twice as far in, until the place is hemmed in; then a binary search.
    template <class K, class Key>
    std::size_t lowerBound(std::size_t from, const K& k, Key key) const {
        std::size_t lo = from, hi = slots_.size();  // the place is in [lo, hi]
        for (std::size_t step = 1; lo < hi; step *= 2) {
            const std::size_t front = lo + std::min(step, hi - lo) - 1;
            if (!(key(slots_[front]) < k)) {
                hi = front;
                break;
            }
            lo = front + 1;
            if (lo == hi) break;
            const std::size_t back = hi - std::min(step, hi - lo);
            if (key(slots_[back]) < k) {
                lo = back + 1;
                break;
            }
            hi = back;
        }
        const auto at = std::lower_bound(slots_.begin() + static_cast<std::ptrdiff_t>(lo),
                                         slots_.begin() + static_cast<std::ptrdiff_t>(hi), k,
                                         [&](const T* o, const K& want) { return key(o) < want; });
        return static_cast<std::size_t>(at - slots_.begin());
    }

    // The index j in at_ such that the items between at_[j-1] and at_[j]
    // (the front before at_[0] for j = 0, the back after the last for j =
    // at_.size()) are the longest stretch that stays: they do not move.
    std::size_t longestStayingStretch() const {
        std::size_t best = 0, longest = at_.front() - first_;
        for (std::size_t j = 1; j <= at_.size(); ++j) {
            const std::size_t upTo = j < at_.size() ? at_[j] : slots_.size();
            if (const std::size_t stretch = upTo - at_[j - 1] - 1; stretch > longest) {
                longest = stretch;
                best = j;
            }
        }
        return best;
    }

    // The leaving items at_[0..split): the stretches before each move up.
    void closeGapsUpwards(std::size_t split) {
        if (split == 0) return;
        T** data = slots_.data();
        T** to = data + at_[split - 1] + 1;
        for (std::size_t i = split; i-- > 0;) {
            T** from = data + (i > 0 ? at_[i - 1] + 1 : first_);
            to = std::move_backward(from, data + at_[i], to);
        }
        first_ = static_cast<std::size_t>(to - data);
    }

    // The leaving items at_[split..): the stretches after each move down.
    void closeGapsDownwards(std::size_t split) {
        if (split == at_.size()) return;
        T** data = slots_.data();
        T** to = data + at_[split];
        for (std::size_t i = split; i < at_.size(); ++i) {
            T** upTo = data + (i + 1 < at_.size() ? at_[i + 1] : slots_.size());
            to = std::move(data + at_[i] + 1, upTo, to);
        }
        slots_.resize(static_cast<std::size_t>(to - data));
    }

    void makeRoomForOne() {
        if (8 * (size() + 1) > 7 * slots_.capacity()) grow();
        else if (slots_.size() == slots_.capacity()) giveBackFront();
    }

    void grow() {
        std::vector<T*> grown;
        grown.reserve(std::max<std::size_t>(2 * slots_.capacity(), fewestSlots));
        grown.assign(begin(), end());
        slots_.swap(grown);
        first_ = 0;
        // Room to find the items of a batch leaving at once (at most all of them).
        at_.reserve(std::min(2 * keptRoom(size()), slots_.capacity()));
    }

    void giveBackFront() {
        slots_.erase(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }

    static constexpr std::size_t fewestSlots = 8;

    std::vector<T*> slots_;
    std::size_t first_ = 0;
    std::vector<std::size_t> at_;  // where the leaving items are, kept so a batch allocates nothing once grown
};

}  // namespace tw
