// A paged vector grows a page at a time and never moves what it holds.

#include "platform/physics/PagedVector.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

TEST(PagedVector, GrowingAcrossPagesKeepsValuesAndTheirPlaces) {
    PagedVector<int, 2> v;  // pages of four
    for (int i = 0; i < 10; ++i) v.push_back(i * 10);
    int* third = &v[2];
    for (int i = 10; i < 30; ++i) v.push_back(i * 10);
    EXPECT_EQ(third, &v[2]) << "a growth moved an element";
    ASSERT_EQ(v.size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], i * 10);

    v.pop_back();
    v.pop_back();
    EXPECT_EQ(v.size(), 28u);
    EXPECT_EQ(v.back(), 270);
    v.growTo(31);  // new elements are made afresh, also where popped ones stood
    EXPECT_EQ(v[28], 0);
    EXPECT_EQ(v[30], 0);
    v.growTo(5);  // never shrinks
    EXPECT_EQ(v.size(), 31u);

    v.clear();
    EXPECT_TRUE(v.empty());
    v.push_back(7);
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(&v[0], third - 2) << "a cleared vector reuses its pages";
}

}  // namespace
}  // namespace tw::test
