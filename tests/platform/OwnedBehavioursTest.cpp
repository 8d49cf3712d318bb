#include "platform/object/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

// A behaviour that notes its number when it is deleted.
class Numbered : public Behaviour {
public:
    Numbered(int number, std::vector<int>& deleted) : number(number), deleted_(deleted) {}
    ~Numbered() override { deleted_.push_back(number); }
    int number;

private:
    std::vector<int>& deleted_;
};

std::vector<int> numbersIn(const OwnedBehaviours& list) {
    std::vector<int> numbers;
    for (const auto& b : list) numbers.push_back(static_cast<const Numbered&>(*b).number);
    return numbers;
}

// Growing moves the behaviours without deleting any; erasing deletes just
// the one erased and keeps the order of the rest; the list deletes what is
// left when it goes.
TEST(OwnedBehaviours, KeepsAttachOrderAndDeletesEachBehaviourOnce) {
    std::vector<int> deleted;
    {
        OwnedBehaviours list;
        list.reserve(2);
        for (int i = 1; i <= 5; ++i) list.push_back(std::make_unique<Numbered>(i, deleted));
        EXPECT_TRUE(deleted.empty());
        ASSERT_EQ(list.size(), 5u);
        const Behaviour& third = *list[2];
        list.erase(*list[1]);
        list.erase(*list[3]);  // the last one
        EXPECT_EQ(deleted, (std::vector<int>{2, 5}));
        EXPECT_EQ(numbersIn(list), (std::vector<int>{1, 3, 4}));
        EXPECT_EQ(list[1].get(), &third);
        list.erase(*list[0]);
        list.erase(*list[0]);
        list.erase(*list[0]);
        EXPECT_TRUE(list.empty());
        list.push_back(std::make_unique<Numbered>(6, deleted));
    }
    EXPECT_EQ(deleted, (std::vector<int>{2, 5, 1, 3, 4, 6}));
}

}  // namespace
}  // namespace tw
