/*
 * Checks that eraseSorted takes given pointers out of a list sorted by key and keeps the rest in
 * order. One test builds both lists from index tables over six items, the other offers a pointer
 * that only shares a key with a listed item.
 */
#include "platform/object/SortedRemoval.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using tw::eraseSorted;

struct Case {
    const char* what;
    std::vector<int> leaving;  // indices into the items, in key order
    std::vector<int> kept;
};

TEST(SortedRemoval, TakesOutExactlyTheLeavingItemsAndKeepsTheOrder) {
    std::array<int, 6> items{10, 20, 30, 40, 50, 60};  // each item's key is its value
    const auto key = [](const int* p) { return *p; };
    const Case cases[] = {
        {"nothing", {}, {0, 1, 2, 3, 4, 5}},
        {"the first", {0}, {1, 2, 3, 4, 5}},
        {"the last", {5}, {0, 1, 2, 3, 4}},
        {"every other", {1, 3, 5}, {0, 2, 4}},
        {"neighbours", {2, 3}, {0, 1, 4, 5}},
        {"all", {0, 1, 2, 3, 4, 5}, {}},
        {"one named twice", {2, 2}, {0, 1, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        std::vector<int*> list;
        for (int& i : items) list.push_back(&i);
        std::vector<int*> leaving;
        for (int i : c.leaving) leaving.push_back(&items[static_cast<std::size_t>(i)]);
        eraseSorted(list, std::span<int* const>(leaving), key);
        std::vector<int*> expected;
        for (int i : c.kept) expected.push_back(&items[static_cast<std::size_t>(i)]);
        // Compares addresses, so the very same items must remain, not just equal values.
        EXPECT_EQ(list, expected) << c.what;
    }
}

TEST(SortedRemoval, PassesOverAnItemThatIsNotInTheList) {
    // A key finds the place, but the pointer decides: b must stay although its key 2 matches, and
    // c, which comes after the stranger, must still go.
    int a = 1, b = 2, c = 3, stranger = 2;  // the stranger shares b's key
    std::vector<int*> list{&a, &b, &c};
    const std::vector<int*> leaving{&stranger, &c};
    eraseSorted(list, std::span<int* const>(leaving), [](const int* p) { return *p; });
    EXPECT_EQ(list, (std::vector<int*>{&a, &b}));
}

}  // namespace
