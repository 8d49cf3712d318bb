#include "platform/object/OrderedList.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace {

using tw::OrderedList;

const auto valueKey = [](const int* p) { return *p; };

std::vector<int*> itemsOf(const OrderedList<int>& list) { return {list.begin(), list.end()}; }

struct Case {
    const char* what;
    std::vector<int> leaving;  // indices into the items, in key order
    std::vector<int> kept;
};

// Each case takes items out of the first eight of a list of ten, once with
// the list at its buffer's front and once after its first two left (so its
// range starts further in).
TEST(OrderedList, TakesOutExactlyTheLeavingItemsAndKeepsTheOrder) {
    std::array<int, 10> items{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};  // each item's key is its value
    const Case cases[] = {
        {"nothing", {}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"the first", {0}, {1, 2, 3, 4, 5, 6, 7}},
        {"the last", {7}, {0, 1, 2, 3, 4, 5, 6}},
        {"the first few", {0, 1, 3}, {2, 4, 5, 6, 7}},
        {"the last few", {4, 6, 7}, {0, 1, 2, 3, 5}},
        {"both ends", {0, 1, 7}, {2, 3, 4, 5, 6}},
        {"the middle", {3, 4}, {0, 1, 2, 5, 6, 7}},
        {"every other", {1, 3, 5, 7}, {0, 2, 4, 6}},
        {"spread around a long stretch", {0, 2, 6, 7}, {1, 3, 4, 5}},
        {"all", {0, 1, 2, 3, 4, 5, 6, 7}, {}},
        {"one named twice", {2, 2}, {0, 1, 3, 4, 5, 6, 7}},
    };
    for (const std::size_t alreadyLeft : {0u, 2u}) {
        for (const Case& c : cases) {
            OrderedList<int> list;
            for (int& i : items) list.push_back(&i);
            std::vector<int*> rest;  // the list's items once the first ones left
            for (int& i : items) rest.push_back(&i);
            const std::vector<int*> first(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(alreadyLeft));
            list.eraseSorted(std::span<int* const>(first), valueKey);
            rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(alreadyLeft));
            std::vector<int*> leaving, expected;
            for (int i : c.leaving) leaving.push_back(rest[static_cast<std::size_t>(i)]);
            for (int i : c.kept) expected.push_back(rest[static_cast<std::size_t>(i)]);
            expected.insert(expected.end(), rest.begin() + 8, rest.end());
            list.eraseSorted(std::span<int* const>(leaving), valueKey);
            EXPECT_EQ(itemsOf(list), expected) << c.what << ", " << alreadyLeft << " left before";
        }
    }
}

TEST(OrderedList, PassesOverAnItemThatIsNotInTheList) {
    int a = 1, b = 2, c = 3, stranger = 2;  // the stranger shares b's key
    OrderedList<int> list;
    for (int* p : {&a, &b, &c}) list.push_back(p);
    const std::vector<int*> leaving{&stranger, &c};
    list.eraseSorted(std::span<int* const>(leaving), valueKey);
    EXPECT_EQ(itemsOf(list), (std::vector<int*>{&a, &b}));
}

// Random pushes, removals (from the front, the back, or anywhere) and
// returns of removed items to their places, against a plain vector: the
// room left in front is reused or given back without losing, doubling or
// reordering an item.
TEST(OrderedList, StaysEqualToAPlainListThroughManyPushesAndRemovals) {
    std::vector<int> keys(6000);
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<int>(i);
    std::mt19937 random(7);
    OrderedList<int> list;
    std::vector<int*> model;
    std::size_t next = 0;
    std::vector<int*> leaving, gone;
    while (next < keys.size()) {
        const int pushes = std::uniform_int_distribution<int>(0, 12)(random);
        for (int i = 0; i < pushes && next < keys.size(); ++i) {
            list.push_back(&keys[next]);
            model.push_back(&keys[next++]);
        }
        leaving.clear();
        const int kind = std::uniform_int_distribution<int>(0, 2)(random);
        const std::size_t count = std::min<std::size_t>(model.size(), std::uniform_int_distribution<std::size_t>(0, 8)(random));
        if (kind == 0) leaving.assign(model.begin(), model.begin() + static_cast<std::ptrdiff_t>(count));
        else if (kind == 1) leaving.assign(model.end() - static_cast<std::ptrdiff_t>(count), model.end());
        else
            for (int* p : model)
                if (std::uniform_int_distribution<int>(0, 9)(random) == 0) leaving.push_back(p);
        list.eraseSorted(std::span<int* const>(leaving), valueKey);
        std::erase_if(model, [&](int* p) { return std::binary_search(leaving.begin(), leaving.end(), p); });
        gone.insert(gone.end(), leaving.begin(), leaving.end());
        if (!gone.empty() && std::uniform_int_distribution<int>(0, 3)(random) == 0) {
            const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, gone.size() - 1)(random);
            int* back = gone[pick];
            gone.erase(gone.begin() + static_cast<std::ptrdiff_t>(pick));
            list.insertSorted(back, valueKey);
            model.insert(std::lower_bound(model.begin(), model.end(), back), back);
        }
        ASSERT_EQ(itemsOf(list), model) << "after " << next << " pushes";
    }
}

// A list whose items come and go at the same rate (the oldest leaves, a new
// one comes) settles into a buffer it never outgrows, however full the
// buffer was when the list was built.
TEST(OrderedList, ItemsComingAndGoingAtTheSameRateAllocateNothing) {
    for (const std::size_t size : {100u, 1000u, 1023u, 1024u, 1025u}) {
        SCOPED_TRACE(size);
        std::vector<int> keys(size * 12);
        std::iota(keys.begin(), keys.end(), 0);
        OrderedList<int> list;
        std::size_t next = 0;
        for (; next < size; ++next) list.push_back(&keys[next]);
        const std::uint64_t before = tw::AllocationCounter::count();
        for (; next < keys.size(); ++next) {
            int* const oldest = list[0];
            list.eraseSorted(std::span<int* const>(&oldest, 1), valueKey);
            list.push_back(&keys[next]);
        }
        EXPECT_EQ(tw::AllocationCounter::count() - before, 0u);
        ASSERT_EQ(list.size(), size);
        EXPECT_EQ(list[0], &keys[keys.size() - size]);
    }
}

}  // namespace
