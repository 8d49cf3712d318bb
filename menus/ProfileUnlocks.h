#pragma once
// The unlock table of the profile pictures and frames: for each item that is
// not a default one, its unlocked flag, the condition that unlocks it and, for
// items sold for cakes, the purchased flag a purchase sets. The default items
// ("I_0", "I_1", "F_0") are owned from the start and have no row.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tw {

struct ProfileUnlock {
    std::string_view item;
    bool* unlocked;
    bool (*holds)();    // the condition, read at every evaluation
    bool* purchased;    // none: not sold for cakes
};

class ProfileUnlocks {
public:
    static std::span<const ProfileUnlock> table();
    // The row of `item`; none for default items and unknown identifiers.
    static const ProfileUnlock* of(std::string_view item);
    static bool isDefault(std::string_view item);
    // A default item, or one whose unlocked flag is set.
    static bool isOwned(std::string_view item);

    // "I_n" / "F_n" and back.
    static std::string pictureId(int index) { return "I_" + std::to_string(index); }
    static std::string frameId(int index) { return "F_" + std::to_string(index); }
    static bool isFrame(std::string_view item) { return item.starts_with("F_"); }
    // The index of an "I_n" or "F_n" identifier; none for anything else.
    static std::optional<int> indexOf(std::string_view item);
};

}  // namespace tw
