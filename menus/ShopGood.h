#pragma once
// The fixed facts of the fourteen shop items, one row each: the item list and
// position its configured blueprint sits at, what buying it changes in the
// player state, what it needs first, the question of its confirmation and the
// achievement it brings. The prices and names come from the scene.

#include <array>
#include <optional>
#include <string_view>

namespace tw {

struct ShopGood {
    enum class List { enhancementGoods, TurretGoods, boostGoods };
    // What buying changes: one player-state flag, one more spray tower per
    // level, one more tap upgrade, or a one-level boost (bought with cakes
    // or a video, without confirmation).
    enum class Kind { Flag, Spray, Tap, Boost };

    std::string_view selection;  // the name of its selection operation
    List list;
    int index;
    Kind kind;
    bool* flag = nullptr;          // Flag and Boost items
    bool* prerequisite = nullptr;  // Flag items that need an earlier one
    std::string_view confirmation;
    int achievement = -1;  // none: -1; Spray and Tap items bring it with their last step
    bool reported = true;  // false: the achievement is shown in the pop-up only

    static constexpr int count = 14;
    static const std::array<ShopGood, count>& all();

    // Steps left: for the Spray and Tap items the purchases still possible
    // (0 at the maximum; any value when the state is out of range); none for
    // the other kinds.
    std::optional<int> stepsLeft() const;
    // Owned: the flag is set, or the counter is at its maximum.
    bool owned() const;
};

}  // namespace tw
