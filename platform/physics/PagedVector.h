#pragma once
// A vector kept in fixed pages of 2^PageBits elements: growing adds a page
// and never moves what is stored, so a large one neither doubles its memory
// at a growth nor holds more than one page it does not use. Elements are
// found by index (two loads); references stay valid until their element is
// popped or the vector cleared.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace tw {

template <class T, unsigned PageBits = 12>
class PagedVector {
    static_assert(std::is_trivially_copyable_v<T>, "popped elements are left as they are");

public:
    T& operator[](std::size_t i) { return pages_[i >> PageBits][i & mask]; }
    const T& operator[](std::size_t i) const { return pages_[i >> PageBits][i & mask]; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& back() { return (*this)[size_ - 1]; }

    void push_back(const T& value) {
        if (size_ == pages_.size() << PageBits) pages_.push_back(std::make_unique<T[]>(pageSize));
        (*this)[size_++] = value;
    }
    void pop_back() { --size_; }
    // Grows to `n` elements (new ones default-made); never shrinks.
    void growTo(std::size_t n) { while (size_ < n) push_back(T{}); }
    // Empties it; the pages stay for reuse.
    void clear() { size_ = 0; }

private:
    static constexpr std::size_t pageSize = std::size_t{1} << PageBits;
    static constexpr std::size_t mask = pageSize - 1;
    std::vector<std::unique_ptr<T[]>> pages_;
    std::size_t size_ = 0;
};

}  // namespace tw
