#include "platform/object/ObjectPool.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tw {

namespace {
// Under AddressSanitizer every object gets its own heap block, so use after
// free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif

// Slots are rounded up to 16 bytes: an allocation function must return
// memory aligned for any object of its size (16 bytes from 16 on), and the
// compiler relies on it (aligned vector stores into a new object).
constexpr std::size_t granularity = 16;
constexpr std::size_t largest = 1024;  // bigger objects use the heap directly
// A class's first slab holds this many slots and each next one twice as
// many, up to slabs of a huge page (2 MiB): a class of few objects stays
// small, and the many objects of a large level sit on few pages.
constexpr std::size_t firstSlabSlots = 64;
constexpr std::size_t hugeSlabBytes = std::size_t{2} << 20;
// Slabs start on a cache line, so an object spans no more lines than its
// size needs when its slot is a multiple of a line.
constexpr std::size_t lineBytes = 64;
constexpr std::size_t wordBits = 64;

// Asks for huge pages under a slab of that size: a level of many objects
// then misses the address translation cache far less often as its loops
// walk them. Only advice; without it the slab works the same.
void adviseHugePages([[maybe_unused]] std::byte* slab, [[maybe_unused]] std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    madvise(slab, bytes, MADV_HUGEPAGE);
#endif
}

struct SlabDeleter {
    std::size_t alignment;
    void operator()(std::byte* p) const noexcept { ::operator delete(p, std::align_val_t{alignment}); }
};

// A slab and which of its slots are free: a set bit per free slot.
struct Slab {
    std::unique_ptr<std::byte[], SlabDeleter> memory;
    std::vector<std::uint64_t> free;
    std::size_t freeSlots = 0;
    std::size_t firstFreeWord = 0;  // no word before it has a free slot

    Slab(std::size_t bytes, std::size_t slot) {
        const bool huge = bytes == hugeSlabBytes;
        const std::size_t alignment = huge ? hugeSlabBytes : lineBytes;
        memory = {static_cast<std::byte*>(::operator new(bytes, std::align_val_t{alignment})), SlabDeleter{alignment}};
        if (huge) adviseHugePages(memory.get(), bytes);
        freeSlots = bytes / slot;
        free.assign((freeSlots + wordBits - 1) / wordBits, ~std::uint64_t{0});
        if (const std::size_t tail = freeSlots % wordBits) free.back() = (std::uint64_t{1} << tail) - 1;
    }

    // Its first free slot (it must have one).
    void* take(std::size_t slot) {
        while (free[firstFreeWord] == 0) ++firstFreeWord;
        std::uint64_t& word = free[firstFreeWord];
        const auto bit = static_cast<std::size_t>(std::countr_zero(word));
        word &= word - 1;
        --freeSlots;
        return memory.get() + (firstFreeWord * wordBits + bit) * slot;
    }

    void give(const std::byte* p, std::size_t slot) {
        const std::size_t i = static_cast<std::size_t>(p - memory.get()) / slot;
        free[i / wordBits] |= std::uint64_t{1} << (i % wordBits);
        ++freeSlots;
        firstFreeWord = std::min(firstFreeWord, i / wordBits);
    }
};

class SizeClass {
public:
    explicit SizeClass(std::size_t slot) : slot_(slot) {}

    void* take() {
        while (firstWithFree_ < slabs_.size() && slabs_[firstWithFree_].freeSlots == 0) ++firstWithFree_;
        if (firstWithFree_ == slabs_.size()) addSlab();
        return slabs_[firstWithFree_].take(slot_);
    }

    void give(void* p) {
        const auto* at = static_cast<const std::byte*>(p);
        const std::size_t i = slabOf(at);
        slabs_[i].give(at, slot_);
        firstWithFree_ = std::min(firstWithFree_, i);
    }

private:
    void addSlab() {
        slabBytes_ = std::min(slabBytes_ ? 2 * slabBytes_ : firstSlabSlots * slot_, hugeSlabBytes);
        slabs_.emplace_back(slabBytes_, slot_);
        const Start start{slabs_.back().memory.get(), slabs_.size() - 1};
        starts_.insert(std::upper_bound(starts_.begin(), starts_.end(), start), start);
    }

    // The slab holding `p`: the last one starting at or before it.
    std::size_t slabOf(const std::byte* p) const {
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), p,
                                            [](const std::byte* q, const Start& s) { return q < s.first; });
        return std::prev(after)->second;
    }

    using Start = std::pair<const std::byte*, std::size_t>;  // a slab's first byte and its place in slabs_
    std::size_t slot_;
    std::size_t slabBytes_ = 0;  // the size of the newest slab
    std::vector<Slab> slabs_;    // in the order they were made
    std::vector<Start> starts_;  // by address
    std::size_t firstWithFree_ = 0;  // no slab before it has a free slot
};

// Never destroyed, as the slabs are kept: an object released while the
// program ends (a static of another file) still finds its class.
SizeClass& sizeClass(std::size_t size) {
    static std::vector<SizeClass>& classes = *[] {
        auto* made = new std::vector<SizeClass>;
        for (std::size_t slot = granularity; slot <= largest; slot += granularity) made->emplace_back(slot);
        return made;
    }();
    return classes[(size - 1) / granularity];
}
}  // namespace

void* ObjectPool::allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (!pooled || size > largest) return ::operator new(size);
    return sizeClass(size).take();
}

void ObjectPool::release(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (size == 0) size = 1;
    if (!pooled || size > largest) {
        ::operator delete(p);
        return;
    }
    sizeClass(size).give(p);
}

}  // namespace tw
